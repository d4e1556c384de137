# Settings of the Windows build. The program is meant to be one small file that runs on a
# bare Windows machine, so it is optimised for size in every configuration: the libraries
# it is made of are the same ones the tests link, and building them twice would double the
# time of every build.
enable_language(RC)

# The link settings of a Windows GUI program: the windows subsystem entered at wWinMain, no
# DLLs of the compiler's own, unused sections dropped and the symbols stripped.
if(MSVC)
    add_compile_options(/O1 /Gy /Gw)
    set(CMAKE_MSVC_RUNTIME_LIBRARY MultiThreaded)
    set(TARNWICK_WINDOWS_PROGRAM_LINK_OPTIONS /OPT:REF /OPT:ICF)
else()
    add_compile_options(-Os -ffunction-sections -fdata-sections)
    set(TARNWICK_WINDOWS_PROGRAM_LINK_OPTIONS
        -municode -static -static-libgcc -static-libstdc++ -Wl,--gc-sections -s)
endif()

# tarnwick_windows_program(<target>): makes <target> a size-optimised, static GUI program.
function(tarnwick_windows_program target)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    target_link_options(${target} PRIVATE ${TARNWICK_WINDOWS_PROGRAM_LINK_OPTIONS})
endfunction()
