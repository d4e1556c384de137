tarnwick_add_test(WindowsCommandLineTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowsCommandLineTest.cpp
    LIBS platform_posix)
tarnwick_add_test(PosixShellTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PosixShellTest.cpp
    LIBS platform_posix)
add_dependencies(PosixShellTest tarnwick_desktop)
