find_package(Qt6 REQUIRED COMPONENTS Test)

# The forms runtime's widget tests share one small form and one application object.
add_library(qt_forms_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/TestForm.cpp)
target_link_libraries(qt_forms_test_support PUBLIC platform_qt Qt6::Test GTest::gtest GTest::gmock)

foreach(test QtFormViewTest QtGdiTest QtPopupMenuTest QtFormsHostTest QtFontTest)
    tarnwick_add_test(${test}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp
        LIBS qt_forms_test_support)
endforeach()

foreach(test QtInputCodesTest PopupPlacementTest)
    tarnwick_add_test(${test}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp
        LIBS platform_qt)
endforeach()
