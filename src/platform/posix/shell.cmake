# Launching: programs through posix_spawn, everything else through the desktop's GIO. GIO
# lives in a module of its own, loaded on the first document or link, so that starting the
# program does not load it.
pkg_check_modules(GIO_UNIX REQUIRED IMPORTED_TARGET gio-unix-2.0)
find_package(Threads REQUIRED)

target_sources(platform_posix PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DesktopModule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PosixShell.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgramLauncher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShellTarget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowsCommandLine.cpp
)
target_link_libraries(platform_posix PRIVATE Threads::Threads tarnwick_program_lookup)

# The lookup of a bare program name, shared with the System32 programs that start one, so that
# they too never run a program from the current folder.
add_library(tarnwick_program_lookup STATIC ${CMAKE_CURRENT_LIST_DIR}/ProgramLookup.cpp)
tarnwick_include_tree(tarnwick_program_lookup
    platform/posix/ProgramLookup.h platform/posix/AsciiCase.h)

add_library(tarnwick_desktop MODULE
    ${CMAKE_CURRENT_LIST_DIR}/DesktopModuleEntry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesktopOpener.cpp
)
target_link_libraries(tarnwick_desktop PRIVATE tarnwick_contract PkgConfig::GIO_UNIX)
tarnwick_include_tree(tarnwick_desktop platform/posix)
set_target_properties(tarnwick_desktop PROPERTIES
    PREFIX "lib"
    LIBRARY_OUTPUT_DIRECTORY ${TARNWICK_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden)
