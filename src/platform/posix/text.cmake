# Case mapping and the 8-bit code page for the runtime's texts.
target_sources(platform_posix PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/GlibCaseMapping.cpp
)
