tarnwick_add_test(PosixProfileTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PosixProfileTest.cpp
    LIBS platform_posix)
tarnwick_add_test(IniFileUpdateTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/IniFileUpdateTest.cpp
    LIBS platform_posix)
