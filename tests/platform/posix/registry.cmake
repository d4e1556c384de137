tarnwick_add_test(PosixRegistryTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PosixRegistryTest.cpp
    LIBS platform_posix)

# The reliability test looks into the store file itself to check its integrity.
find_package(SQLite3 REQUIRED)
tarnwick_add_test(RegistryReliabilityTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegistryReliabilityTest.cpp
    LIBS platform_posix SQLite::SQLite3)
tarnwick_add_test(RegistryStoreTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegistryStoreTest.cpp
    LIBS platform_posix SQLite::SQLite3)
tarnwick_add_test(RegFileReaderTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegFileReaderTest.cpp
    LIBS platform_posix)
tarnwick_add_test(RegistryDefaultsTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegistryDefaultsTest.cpp
    LIBS platform_posix)
