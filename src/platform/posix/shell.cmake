# Launching: programs through posix_spawn, everything else through the desktop's GIO.
pkg_check_modules(GIO_UNIX REQUIRED IMPORTED_TARGET gio-unix-2.0)
find_package(Threads REQUIRED)

target_sources(platform_posix PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DesktopOpener.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PosixShell.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgramLauncher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgramLookup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShellTarget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowsCommandLine.cpp
)
target_link_libraries(platform_posix PRIVATE PkgConfig::GIO_UNIX Threads::Threads)
