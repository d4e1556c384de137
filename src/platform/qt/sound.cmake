# The wave player on Qt Multimedia.
target_sources(platform_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/QtSound.cpp
)
