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
    # Objects compiled for link-time optimisation (see tarnwick_link_time_optimized) carry
    # machine code as well; every other link takes that as it is, without the whole-program
    # pass, which the compiler's plug-in would otherwise run on them unasked.
    add_link_options(-fno-lto)
endif()

# tarnwick_windows_program(<target>): makes <target> a size-optimised, static GUI program.
function(tarnwick_windows_program target)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    target_link_options(${target} PRIVATE ${TARNWICK_WINDOWS_PROGRAM_LINK_OPTIONS})
endfunction()

# tarnwick_link_time_optimized(<program> <libraries...>): compiles <program> and the libraries
# it is made of for link-time optimisation, and links <program> with it. The linker cannot
# drop an unused function from a Windows program, since its unwind data is kept whatever
# refers to it; optimised as a whole, the program never holds one. The libraries keep their
# machine code beside the compiler's intermediate code ("fat" objects), so that the tests
# link the same libraries without the whole-program pass.
function(tarnwick_link_time_optimized program)
    if(NOT MINGW)
        return()
    endif()
    foreach(target IN ITEMS ${program} ${ARGN})
        target_compile_options(${target} PRIVATE -flto -ffat-lto-objects)
    endforeach()
    # One partition: split into several, the program stops GCC 12 with an internal error (in
    # binds_to_current_def_p, during dead store elimination in readHelpPath and elsewhere).
    target_link_options(${program} PRIVATE -flto -flto-partition=one)
endfunction()
