# Install rules of the Linux program: the program in bin/, everything private to it under
# lib/tarnwick/ and share/tarnwick/, and the desktop's entry, icons and AppStream data in their
# freedesktop places. The program finds its own pieces from its executable, so the same tree
# works under any prefix and in a package.
include(GNUInstallDirs)

# The private folders, fixed rather than the platform's library folder: the program looks for
# them at <exe>/../lib/tarnwick, whatever the distribution's multiarch layout.
set(TARNWICK_INSTALL_PRIVATE_DIR lib/tarnwick)
set(TARNWICK_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATAROOTDIR}/tarnwick)

# Every target defined under a source folder, so that modules and programs added later are
# installed without another list to keep in step.
function(tarnwick_targets_under directory out)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        tarnwick_targets_under(${child} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

set(tarnwick_modules)
set(tarnwick_system_programs)
set(tarnwick_sources ${PROJECT_SOURCE_DIR}/src)
get_property(tarnwick_top_folders DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
foreach(folder IN LISTS tarnwick_top_folders)
    cmake_path(IS_PREFIX tarnwick_sources "${folder}" NORMALIZE is_ours)
    if(NOT is_ours)
        continue()
    endif()
    tarnwick_targets_under(${folder} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(library_dir ${target} LIBRARY_OUTPUT_DIRECTORY)
        get_target_property(runtime_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
        if(type STREQUAL "MODULE_LIBRARY" AND library_dir STREQUAL TARNWICK_MODULE_DIR)
            list(APPEND tarnwick_modules ${target})
        elseif(type STREQUAL "EXECUTABLE" AND runtime_dir MATCHES "/windows/System32$")
            list(APPEND tarnwick_system_programs ${target})
        endif()
    endforeach()
endforeach()

install(TARGETS tarnwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${tarnwick_modules} LIBRARY DESTINATION ${TARNWICK_INSTALL_PRIVATE_DIR})
if(tarnwick_system_programs)
    install(TARGETS ${tarnwick_system_programs}
            RUNTIME DESTINATION ${TARNWICK_INSTALL_PRIVATE_DIR}/windows/System32)
endif()

# The Windows folder: its programs are private, its media are data. SystemRoot is
# lib/tarnwick/windows, so a relative link there leads to the media wherever the prefix lies.
if(TARGET tarnwick_media AND DEFINED TARNWICK_WINDOWS_DIR)
    install(DIRECTORY ${TARNWICK_WINDOWS_DIR}/Media/
            DESTINATION ${TARNWICK_INSTALL_DATA_DIR}/windows/Media)
    set(media_link ${PROJECT_BINARY_DIR}/install/Media)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
    file(CREATE_LINK ../../../${TARNWICK_INSTALL_DATA_DIR}/windows/Media ${media_link} SYMBOLIC)
    install(FILES ${media_link} DESTINATION ${TARNWICK_INSTALL_PRIVATE_DIR}/windows)
endif()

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
