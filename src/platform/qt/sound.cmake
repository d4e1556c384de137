# The wave player on Qt Multimedia. Qt Multimedia drags in a whole audio stack, so the program
# does not link it: it loads the player as a module beside the executable on the first sound.
add_library(platform_qt_sound STATIC ${CMAKE_CURRENT_LIST_DIR}/QtSound.cpp)
target_link_libraries(platform_qt_sound PUBLIC tarnwick_contract Qt6::Multimedia)
tarnwick_include_tree(platform_qt_sound platform/qt)
set_target_properties(platform_qt_sound PROPERTIES POSITION_INDEPENDENT_CODE ON)

add_library(tarnwick_sound MODULE ${CMAKE_CURRENT_LIST_DIR}/QtSoundModule.cpp)
target_link_libraries(tarnwick_sound PRIVATE platform_qt_sound)
set_target_properties(tarnwick_sound PROPERTIES
    PREFIX "lib"
    LIBRARY_OUTPUT_DIRECTORY ${TARNWICK_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden)
