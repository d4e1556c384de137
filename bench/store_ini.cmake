# Adds the INI read benchmark to a build of the project. Included at the end of the
# project's own project() call, so targets it names are defined later in that build.
add_executable(store_ini ${CMAKE_CURRENT_LIST_DIR}/store_ini.cpp)
target_compile_features(store_ini PRIVATE cxx_std_20)
target_link_libraries(store_ini PRIVATE platform_posix)
set_target_properties(store_ini PROPERTIES EXCLUDE_FROM_ALL ON)
