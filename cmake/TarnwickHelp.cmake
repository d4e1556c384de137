# The help document: one HTML file, in the same words on both systems, beside the program in
# the build tree as in an installation. On Linux the machine-wide defaults that register it
# as the program's help lie beside it, as an installer registers it on Windows.
set(TARNWICK_HELP_DOCUMENT tarnwick-help.html)
set(TARNWICK_MACHINE_DEFAULTS machine-defaults.reg)

string(REPLACE "&" "&amp;" TARNWICK_HELP_WEBSITE "${TARNWICK_WEBSITE}")
string(REPLACE "\"" "&quot;" TARNWICK_HELP_WEBSITE "${TARNWICK_HELP_WEBSITE}")
string(REPLACE "<" "&lt;" TARNWICK_HELP_WEBSITE "${TARNWICK_HELP_WEBSITE}")
configure_file(${PROJECT_SOURCE_DIR}/data/tarnwick-help.html.in
               ${TARNWICK_MODULE_DIR}/${TARNWICK_HELP_DOCUMENT} @ONLY)

if(NOT WIN32)
    configure_file(${PROJECT_SOURCE_DIR}/data/machine-defaults.reg.in
                   ${TARNWICK_MODULE_DIR}/${TARNWICK_MACHINE_DEFAULTS} @ONLY)
endif()
