tarnwick_add_test(PosixProfileTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PosixProfileTest.cpp
    LIBS platform_posix)
