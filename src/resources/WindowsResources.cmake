# The Windows program's resources: icon, manifest, string table and version information,
# all generated from the one version source in the top-level CMakeLists.txt.

# Resource scripts take a doubled quote for a quote, and a backslash starts an escape.
function(tarnwick_rc_text out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\"\"" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

tarnwick_rc_text(TARNWICK_RC_FILE_DESCRIPTION "${TARNWICK_FILE_DESCRIPTION}")
tarnwick_rc_text(TARNWICK_RC_COPYRIGHT "${TARNWICK_COPYRIGHT}")
tarnwick_rc_text(TARNWICK_RC_WEBSITE "${TARNWICK_WEBSITE}")
tarnwick_rc_text(TARNWICK_RC_EMAIL "${TARNWICK_EMAIL}")
set(TARNWICK_RC_FILEVERSION
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(TARNWICK_RC_FILEVERSION_DOTS
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")

configure_file(tarnwick.manifest.in ${CMAKE_CURRENT_BINARY_DIR}/tarnwick.manifest @ONLY)
configure_file(tarnwick.rc.in ${CMAKE_CURRENT_BINARY_DIR}/tarnwick.rc @ONLY)

# Linked into the program (and into the test that reads the version information back), so
# that the resources land in the executable itself.
add_library(tarnwick_resources_rc OBJECT ${CMAKE_CURRENT_BINARY_DIR}/tarnwick.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tarnwick.rc PROPERTIES
    OBJECT_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tarnwick.ico;${CMAKE_CURRENT_BINARY_DIR}/tarnwick.manifest;${CMAKE_CURRENT_SOURCE_DIR}/ResourceIds.h")
