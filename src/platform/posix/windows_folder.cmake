# The Windows folder's media: every cue and tune the program names, synthesised by a script
# of ours at build time. Generating them keeps binary files out of the repository, and the
# script's output depends on nothing but the script.
find_program(TARNWICK_PYTHON3 python3 HINTS /usr/bin REQUIRED)
set(media_files
    Alarm01.wav Alarm06.wav Alarm09.wav Ring10.wav
    "Windows Proximity Notification.wav" "Windows Unlock.wav"
    onestop.mid Town.mid flourish.mid
    ringout.wav chimes.wav chord.wav "Windows Default.wav" "Windows Exclamation.wav"
    "Windows Proximity Connection.wav" "Windows Background.wav")
list(TRANSFORM media_files PREPEND ${TARNWICK_WINDOWS_DIR}/Media/ OUTPUT_VARIABLE media_paths)
add_custom_command(
    OUTPUT ${media_paths}
    COMMAND ${TARNWICK_PYTHON3} ${PROJECT_SOURCE_DIR}/scripts/make-media.py
            ${TARNWICK_WINDOWS_DIR}/Media
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-media.py
    COMMENT "Synthesising the Windows folder's media"
    VERBATIM)
add_custom_target(tarnwick_media DEPENDS ${media_paths})
