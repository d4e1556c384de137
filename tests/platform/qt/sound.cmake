find_package(Qt6 REQUIRED COMPONENTS Multimedia)

tarnwick_add_test(QtSoundTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/QtSoundTest.cpp
    LIBS platform_qt_sound platform_qt)
# A player waiting for a device that is not there must fail the run, not stall it.
set_tests_properties(QtSoundTest PROPERTIES TIMEOUT 60)
