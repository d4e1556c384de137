# The Windows installer: an MSI made by msitools' wixl from data/tarnwick.wxs, holding the
# program and the help document. `cmake --build --preset windows --target msi` writes
# Tarnwick-<version>-x64.msi in the build folder.
find_program(TARNWICK_WIXL wixl)
set(TARNWICK_MSI ${PROJECT_BINARY_DIR}/${TARNWICK_PRODUCT_NAME}-${PROJECT_VERSION}-x64.msi)

# tarnwick_msi(<output> <version> <help document>): the rule that makes a package of the
# program built here, under the version given; the tests make one of a lower version to
# upgrade from.
function(tarnwick_msi output version help)
    set(wxs ${PROJECT_SOURCE_DIR}/data/tarnwick.wxs)
    set(icon ${PROJECT_SOURCE_DIR}/src/resources/tarnwick.ico)
    # wixl looks for its sources from the folder it runs in, by relative names only: the
    # package's files are gathered in a folder of their own.
    set(staging ${output}.files)
    file(MAKE_DIRECTORY ${staging})
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tarnwick> ${staging}/tarnwick.exe
        COMMAND ${CMAKE_COMMAND} -E copy ${help} ${staging}/${TARNWICK_HELP_DOCUMENT}
        COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${staging}/tarnwick.ico
        COMMAND ${TARNWICK_WIXL} --arch x64 --output ${output}
                -D ProductName=${TARNWICK_PRODUCT_NAME}
                -D "Manufacturer=The ${TARNWICK_PRODUCT_NAME} developers"
                -D Version=${version}
                -D "Description=${TARNWICK_FILE_DESCRIPTION}"
                -D Website=${TARNWICK_HELP_WEBSITE}
                -D ProgramFile=tarnwick.exe
                -D HelpFile=${TARNWICK_HELP_DOCUMENT}
                -D IconFile=tarnwick.ico
                ${wxs}
        WORKING_DIRECTORY ${staging}
        DEPENDS tarnwick ${wxs} ${help} ${icon}
        COMMENT "Building the installer ${output}"
        VERBATIM)
endfunction()

if(TARNWICK_WIXL)
    tarnwick_msi(${TARNWICK_MSI} ${PROJECT_VERSION} ${TARNWICK_MODULE_DIR}/${TARNWICK_HELP_DOCUMENT})
    add_custom_target(msi DEPENDS ${TARNWICK_MSI})
else()
    add_custom_target(msi
        COMMAND ${CMAKE_COMMAND} -E echo "The installer needs msitools' wixl (Debian: wixl)."
        COMMAND ${CMAKE_COMMAND} -E false)
endif()
