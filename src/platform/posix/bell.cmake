# The sound theme's bell through libcanberra, in a module of its own, loaded on the first
# beep: the sound library and its drivers cost start-up time that most runs never need.
pkg_check_modules(CANBERRA REQUIRED IMPORTED_TARGET libcanberra)

target_sources(platform_posix PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SoundThemeBell.cpp)

add_library(tarnwick_bell MODULE
    ${CMAKE_CURRENT_LIST_DIR}/BellModuleEntry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BellWorker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanberraBell.cpp
)
target_include_directories(tarnwick_bell PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tarnwick_bell PRIVATE PkgConfig::CANBERRA Threads::Threads)
set_target_properties(tarnwick_bell PROPERTIES
    PREFIX "lib"
    LIBRARY_OUTPUT_DIRECTORY ${TARNWICK_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden)
