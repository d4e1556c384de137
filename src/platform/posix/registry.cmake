# The registry functions on SQLite: one store file for the machine hives, one for the user's.
target_sources(platform_posix PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FilePermission.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyHandleTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NameFolding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PosixRegistry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegFileReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistryDatabase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistryDefaults.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistryFolder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteStatement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteTransaction.cpp
)
