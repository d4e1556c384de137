/*
 * Checks how the registry functions answer, run against a RegistrySandbox whose registry the
 * fixture's RegistryCalls helper also uses. Each test works below HKEY_LOCAL_MACHINE at paths
 * passed through the sandbox's keyPath, so create and queryAt name keys relative to that place.
 * Values are mostly written through one handle and read back by a fresh query at the path after
 * that handle is closed, so the answers come from the store and not from the open handle. Besides
 * storage, the tests cover size negotiation, not-found answers, case-insensitive names, nested
 * creation, access fixed at open and closed handles.
 */
#include "platform/runtime/CodePage.h"
#include "support/Backends.h"
#include "support/RegistryCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The registry functions' answers, on the build's own registry: the POSIX layer's store in
// a temporary folder on Linux, Windows' own registry under Wine.
namespace tarnwick::testing {
namespace {

using namespace std::string_literals;

class Registry : public ::testing::Test {
protected:
    win::HKEY create(const std::string& path)
    {
        return m_calls.create(win::HKEY_LOCAL_MACHINE, m_sandbox.keyPath(path));
    }
    RegistryCalls::Read queryAt(const std::string& path, const char* name)
    {
        return m_calls.queryAt(win::HKEY_LOCAL_MACHINE, m_sandbox.keyPath(path), name);
    }

    BackendTexts m_texts;
    RegistrySandbox m_sandbox;
    // Members initialise in declaration order, so this reference must follow m_sandbox, which it
    // is taken from, and come before m_calls, which is built on it.
    win::Registry& m_registry = m_sandbox.registry();
    RegistryCalls m_calls { m_registry };
};

TEST_F(Registry, KeepsEveryValueAsItsExactBytesAndType)
{
    struct Case {
        const char* name;
        win::DWORD type;
        std::string bytes;
    };
    // The cases cover an empty value, a lone null, a multi-string ending in two nulls, bytes above
    // 0x7f, a type number outside the named ones, and a value of 1 << 20 = 1048576 bytes.
    const std::vector<Case> cases {
        { "Text", win::REG_SZ, "abc\0"s },
        { "Empty", win::REG_SZ, ""s },
        { "NullOnly", win::REG_SZ, "\0"s },
        // A text without its null is left to the POSIX table: Windows' RegSetValueExA counts a
        // null that follows the given bytes in the caller's memory.
        { "Expand", win::REG_EXPAND_SZ, "%SystemRoot%\\x\0"s },
        { "List", win::REG_MULTI_SZ, "a\0b\0\0"s },
        { "Binary", win::REG_BINARY, "\xff\x00\x7f\x80"s },
        { "Dword", win::REG_DWORD, "\xff\xff\xff\xff"s },
        { "Qword", win::REG_QWORD, "\x05\0\0\0\0\0\0\0"s },
        { "OddType", 0x12345678, "\x01"s },
        { "Large", win::REG_BINARY, std::string(1 << 20, '\xA5') },
    };
    const win::HKEY key = create("Software\\Tarnwick");
    for (const Case& c : cases)
        EXPECT_EQ(m_calls.set(key, c.name, c.type, c.bytes), 0) << c.name;
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);

    for (const Case& c : cases) {
        const RegistryCalls::Read read = queryAt("Software\\Tarnwick", c.name);
        EXPECT_EQ(read.answer, 0) << c.name;
        EXPECT_EQ(read.type, c.type) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
    }
}

TEST_F(Registry, QueryAnswers234WithTheNeededSizeWhenTheBufferIsShort)
{
    const win::HKEY key = create("Sizes");
    ASSERT_EQ(m_calls.set(key, "abc", win::REG_SZ, "abc\0"s), 0);
    ASSERT_EQ(m_calls.set(key, "none", win::REG_BINARY, ""), 0);

    struct Case {
        const char* name;
        bool withData;
        win::DWORD size;
        win::LONG answer;
        win::DWORD sizeAfter;
    };
    // The stored "abc" takes four bytes with its null. Sizes 0 and 3 are too small, so the answer
    // is ERROR_MORE_DATA with the size set to 4, while 4 and 10 succeed and also leave 4. A null
    // data pointer asks only for the size and succeeds. The empty binary value needs 0 bytes, so
    // size 0 is enough, and a missing value leaves the size at 10.
    const std::vector<Case> cases {
        { "abc", true, 0, win::ERROR_MORE_DATA, 4 },
        { "abc", true, 3, win::ERROR_MORE_DATA, 4 },
        { "abc", true, 4, 0, 4 },
        { "abc", true, 10, 0, 4 },
        { "abc", false, 0, 0, 4 },
        { "none", true, 0, 0, 0 },
        { "none", false, 0, 0, 0 },
        { "missing", true, 10, win::ERROR_FILE_NOT_FOUND, 10 },
    };
    for (const Case& c : cases) {
        // Ten bytes, as large as the largest size any case passes, so no call is told of room the
        // buffer lacks.
        std::string buffer(10, 'x');
        win::DWORD size = c.size;
        win::DWORD type = 99;
        const win::LONG answer = m_registry.RegQueryValueExA(key, c.name, nullptr, &type,
            c.withData ? reinterpret_cast<win::BYTE*>(buffer.data()) : nullptr, &size);
        EXPECT_EQ(answer, c.answer) << c.name << " size " << c.size;
        EXPECT_EQ(size, c.sizeAfter) << c.name << " size " << c.size;
        // Only "abc" has content to compare after a successful read, and its four bytes include
        // the null.
        if (c.answer == 0 && c.withData && std::string(c.name) == "abc") {
            EXPECT_EQ(buffer.substr(0, 4), "abc\0"s);
        }
    }
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);
}

TEST_F(Registry, MissingKeyOrValueAnswers2)
{
    win::HKEY key = 0;
    // A key that does not exist fails with the same code as a missing value, which the query and
    // delete below check.
    EXPECT_EQ(m_registry.RegOpenKeyExA(win::HKEY_LOCAL_MACHINE,
                  m_sandbox.keyPath("Nowhere").c_str(), 0, win::KEY_QUERY_VALUE, &key),
        win::ERROR_FILE_NOT_FOUND);
    const win::HKEY made = create("Software\\Tarnwick");
    EXPECT_EQ(queryAt("Software\\Tarnwick", "Value").answer, win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(m_registry.RegDeleteValueA(made, "Value"), win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(m_registry.RegCloseKey(made), 0);
}

TEST_F(Registry, ComparesKeyAndValueNamesWithoutRegardToCase)
{
    // Names cross in the system's code page, so they are made the way the program makes them.
    const std::string apple = rt::toAnsi(u"\u00c4pfel");
    // The last level holds a non-ASCII letter, so the case-insensitive match is tested beyond
    // ASCII: it is written in upper case and read in lower case.
    const win::HKEY key = create("Software\\Tarnwick\\" + apple);
    ASSERT_EQ(m_calls.set(key, "HelpFileName", win::REG_SZ, "first\0"s), 0);
    ASSERT_EQ(m_calls.set(key, "a_b", win::REG_SZ, "underscore\0"s), 0);
    ASSERT_EQ(m_calls.set(key, "HELPFILENAME", win::REG_SZ, "second\0"s), 0); // replaced
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);

    // Every part of the path and of the names differs in case from how it was written, yet "a-b"
    // must still miss, so only case is folded.
    const std::string path = "SOFTWARE\\tarnwick\\" + rt::toAnsi(u"\u00e4PFEL");
    EXPECT_EQ(queryAt(path, "helpfilename").bytes, "second\0"s);
    EXPECT_EQ(queryAt(path, "A_B").bytes, "underscore\0"s);
    EXPECT_EQ(queryAt(path, "a-b").answer, win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, CreatesEveryMissingLevelInOneCall)
{
    win::HKEY key = 0;
    win::DWORD disposition = 0;
    // The trailing separator is accepted, and one call makes all three levels, reported as
    // REG_CREATED_NEW_KEY.
    ASSERT_EQ(m_registry.RegCreateKeyExA(win::HKEY_LOCAL_MACHINE,
                  m_sandbox.keyPath("One\\Two\\Three\\").c_str(), 0, nullptr, 0, win::KEY_SET_VALUE,
                  nullptr, &key, &disposition),
        0);
    EXPECT_EQ(disposition, win::REG_CREATED_NEW_KEY);
    EXPECT_EQ(m_calls.set(key, "Deep", win::REG_DWORD, "\x01\0\0\0"s), 0);
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);
    EXPECT_EQ(queryAt("One\\Two\\Three", "Deep").answer, 0);
    EXPECT_EQ(queryAt("One\\Two", "Deep").answer, win::ERROR_FILE_NOT_FOUND);

    // A second create, with other case, finds the same key and reports it as opened, not made.
    ASSERT_EQ(m_registry.RegCreateKeyExA(win::HKEY_LOCAL_MACHINE,
                  m_sandbox.keyPath("ONE\\two\\Three").c_str(), 0, nullptr, 0, win::KEY_SET_VALUE,
                  nullptr, &key, &disposition),
        0);
    EXPECT_EQ(disposition, win::REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);
}

TEST_F(Registry, HonoursTheAccessAskedForAtOpen)
{
    const win::HKEY made = create("Access");
    ASSERT_EQ(m_calls.set(made, "v", win::REG_SZ, "1\0"s), 0);
    EXPECT_EQ(m_registry.RegCloseKey(made), 0);
    const std::string path = m_sandbox.keyPath("Access");
    win::HKEY reader = 0;
    win::HKEY writer = 0;
    // One handle may only read values and the other may only write them, and each is refused the
    // other's operations.
    ASSERT_EQ(m_registry.RegOpenKeyExA(
                  win::HKEY_LOCAL_MACHINE, path.c_str(), 0, win::KEY_QUERY_VALUE, &reader),
        0);
    ASSERT_EQ(m_registry.RegOpenKeyExA(
                  win::HKEY_LOCAL_MACHINE, path.c_str(), 0, win::KEY_SET_VALUE, &writer),
        0);
    EXPECT_EQ(m_calls.set(reader, "v", win::REG_SZ, "2\0"s), win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(m_registry.RegDeleteValueA(reader, "v"), win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(m_calls.query(writer, "v").answer, win::ERROR_ACCESS_DENIED);
    // The refused write and delete left the value as it was, so the reader still sees "1".
    EXPECT_EQ(m_calls.query(reader, "v").bytes, "1\0"s);
    EXPECT_EQ(m_registry.RegDeleteValueA(writer, "v"), 0);
    EXPECT_EQ(m_registry.RegCloseKey(reader), 0);
    EXPECT_EQ(m_registry.RegCloseKey(writer), 0);
}

TEST_F(Registry, AClosedKeyIsABadHandle)
{
    const win::HKEY key = create("Handles");
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);
    EXPECT_EQ(m_registry.RegCloseKey(key), win::ERROR_INVALID_HANDLE);
    EXPECT_EQ(m_calls.set(key, "x", win::REG_SZ, "\0"s), win::ERROR_INVALID_HANDLE);
    EXPECT_EQ(m_registry.RegCloseKey(win::HKEY_LOCAL_MACHINE), 0); // roots are never closed
}

} // namespace
} // namespace tarnwick::testing
