# The INI file functions on POSIX files, written by atomic replacement.
target_sources(platform_posix PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AtomicFileWriter.cpp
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
)
