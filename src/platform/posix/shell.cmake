# Launching: programs through posix_spawn, everything else through the desktop's GIO, which
# lives in a module of its own (desktop/).
find_package(Threads REQUIRED)

target_sources(platform_posix PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DesktopModule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PosixShell.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgramLauncher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShellTarget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowsCommandLine.cpp
)
target_link_libraries(platform_posix PRIVATE Threads::Threads tarnwick_program_lookup)
