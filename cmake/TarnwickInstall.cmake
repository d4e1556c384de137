# Install places of the Linux program: the program in bin/, everything private to it under
# lib/tarnwick/ and share/tarnwick/, and the desktop's entry, icons and AppStream data in their
# freedesktop places. The program finds its own pieces from its executable, so the same tree
# works under any prefix and in a package. Each program, module and the Windows folder's media
# are installed where they are defined; the files that are no target's are installed here.
include(GNUInstallDirs)

# The private folders, fixed rather than the platform's library folder: the program looks for
# them at <exe>/../lib/tarnwick, whatever the distribution's multiarch layout.
set(TARNWICK_INSTALL_PRIVATE_DIR lib/tarnwick)
set(TARNWICK_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATAROOTDIR}/tarnwick)

# The help document and the machine-wide defaults that register it as the program's help.
# The program finds the defaults at <exe>/../share/tarnwick, and the defaults name the document
# beside them, so both stay together under any prefix. Not under share/doc: installations that
# leave out documentation would leave the registered help behind.
install(FILES ${TARNWICK_MODULE_DIR}/${TARNWICK_HELP_DOCUMENT}
              ${TARNWICK_MODULE_DIR}/${TARNWICK_MACHINE_DEFAULTS}
        DESTINATION ${TARNWICK_INSTALL_DATA_DIR})

# Desktop integration.
set(TARNWICK_RELEASE_DATE 2026-12-13)
set(TARNWICK_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the program")
set(tarnwick_data ${PROJECT_SOURCE_DIR}/data)
configure_file(${tarnwick_data}/tarnwick.desktop.in
               ${PROJECT_BINARY_DIR}/data/${TARNWICK_APP_ID}.desktop @ONLY)
configure_file(${tarnwick_data}/tarnwick.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${TARNWICK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/${TARNWICK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/data/${TARNWICK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES ${tarnwick_data}/icons/hicolor/${size}x${size}/apps/tarnwick.png
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TARNWICK_APP_ID}.png)
endforeach()
install(FILES ${tarnwick_data}/icons/hicolor/scalable/apps/tarnwick.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME ${TARNWICK_APP_ID}.svg)
