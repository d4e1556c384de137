# The INI file functions on POSIX files, written by atomic replacement.
target_sources(platform_posix PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AtomicFileWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileLocation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileLock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FilePermission.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IniDocument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IniEncoding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IniFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IniFileError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IniFileUpdate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IniLineCursor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InPlaceFileWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NameFolding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PosixProfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileNumber.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RewriteRecord.cpp
)
# The line scan is the inner loop of every INI call, over files of up to 128 MB: it is
# optimised in every build, so that a debug build's tests time the code, not the build.
set_source_files_properties(
    ${CMAKE_CURRENT_LIST_DIR}/IniLineCursor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IniDocument.cpp
    PROPERTIES COMPILE_OPTIONS -O2)
