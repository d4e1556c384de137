# The Debian package: what `cmake --install` puts under /usr, with its dependencies read from
# the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The ${TARNWICK_PRODUCT_NAME} developers")
set(CPACK_PACKAGE_CONTACT "The ${TARNWICK_PRODUCT_NAME} developers <${TARNWICK_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TARNWICK_WEBSITE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gets a silent sound output going again")
set(CPACK_PACKAGE_DESCRIPTION
    "${TARNWICK_FILE_DESCRIPTION}\nOne small window with five buttons: stop and start the audio service, test the sound output, open the device manager and restart the computer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Useful, not needed: the mixer the device manager opens; the bell's sound and its way to
# PulseAudio or pipewire-pulse; a player registered for the MIDI tunes, the MIDI decoder of
# the desktops' GStreamer players, and the instruments both play with. The README says which
# is for what.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "pavucontrol, sound-theme-freedesktop, libcanberra-pulse, timidity, gstreamer1.0-plugins-bad, fluid-soundfont-gm")
include(CPack)
