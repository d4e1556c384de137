#include "platform/posix/RegistryFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace tarnwick::testing {
namespace {

using namespace std::string_literals;
using Registry = RegistryFixture;

TEST_F(Registry, KeepsEveryValueAsItsExactBytesAndTypeAcrossRuns)
{
    struct Case {
        const char* name;
        win::DWORD type;
        std::string bytes;
    };
    const std::vector<Case> cases {
        { "Text", win::REG_SZ, "abc\0"s },
        { "Empty", win::REG_SZ, ""s },
        { "NullOnly", win::REG_SZ, "\0"s },
        { "NoNull", win::REG_EXPAND_SZ, "%SystemRoot%\\x"s },
        { "List", win::REG_MULTI_SZ, "a\0b\0\0"s },
        { "Binary", win::REG_BINARY, "\xff\x00\x7f\x80"s },
        { "Dword", win::REG_DWORD, "\xff\xff\xff\xff"s },
        { "Qword", win::REG_QWORD, "\x05\0\0\0\0\0\0\0"s },
        { "OddType", 0x12345678, "\x01"s },
        { "Large", win::REG_BINARY, std::string(1 << 20, '\xA5') },
    };
    const win::HKEY key = create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
    for (const Case& c : cases) {
        EXPECT_EQ(set(key, c.name, c.type, c.bytes), 0) << c.name;
    }
    EXPECT_EQ(m_registry->RegCloseKey(key), 0);

    reopen();
    for (const Case& c : cases) {
        const Read read = queryAt("Software\\Tarnwick", c.name);
        EXPECT_EQ(read.answer, 0) << c.name;
        EXPECT_EQ(read.type, c.type) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
    }
}

TEST_F(Registry, QueryAnswersWithTheNeededSizeWhenTheBufferIsShort)
{
    const win::HKEY key = create(win::HKEY_LOCAL_MACHINE, "Sizes");
    ASSERT_EQ(set(key, "abc", win::REG_SZ, "abc\0"s), 0);
    ASSERT_EQ(set(key, "none", win::REG_BINARY, ""), 0);

    struct Case {
        const char* name;
        bool withData;
        win::DWORD size;
        win::LONG answer;
        win::DWORD sizeAfter;
        std::string dataAfter; // the first 4 bytes of a buffer filled with 'x'
    };
    const std::vector<Case> cases {
        { "abc", true, 0, win::ERROR_MORE_DATA, 4, "xxxx" },
        { "abc", true, 3, win::ERROR_MORE_DATA, 4, "xxxx" },
        { "abc", true, 4, 0, 4, "abc\0"s },
        { "abc", true, 10, 0, 4, "abc\0"s },
        { "abc", false, 0, 0, 4, "xxxx" },
        { "none", true, 0, 0, 0, "xxxx" },
        { "none", false, 0, 0, 0, "xxxx" },
    };
    for (const Case& c : cases) {
        std::string buffer(10, 'x');
        win::DWORD size = c.size;
        win::DWORD type = 99;
        const win::LONG answer = m_registry->RegQueryValueExA(key, c.name, nullptr, &type,
            c.withData ? reinterpret_cast<win::BYTE*>(buffer.data()) : nullptr, &size);
        EXPECT_EQ(answer, c.answer) << c.name << " size " << c.size;
        EXPECT_EQ(size, c.sizeAfter) << c.name << " size " << c.size;
        EXPECT_EQ(buffer.substr(0, 4), c.dataAfter) << c.name << " size " << c.size;
        EXPECT_EQ(type, std::string(c.name) == "abc" ? win::REG_SZ : win::REG_BINARY);
    }
    // Neither a size nor data: the answer alone says the value exists.
    EXPECT_EQ(m_registry->RegQueryValueExA(key, "abc", nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(Registry, MissingStoreKeyOrValueAnswers2AndCreatesNothing)
{
    win::HKEY key = 0;
    EXPECT_EQ(m_registry->RegOpenKeyExA(
                  win::HKEY_LOCAL_MACHINE, "Software", 0, win::KEY_QUERY_VALUE, &key),
        win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, 0u);
    EXPECT_EQ(query(win::HKEY_LOCAL_MACHINE, "Value").answer, win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(
        m_registry->RegDeleteValueA(win::HKEY_CURRENT_USER, "Value"), win::ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(std::filesystem::exists(machineFile()));
    EXPECT_FALSE(std::filesystem::exists(userFile()));

    const win::HKEY made = create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
    EXPECT_EQ(queryAt("Software\\Elsewhere", "Value").answer, win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(queryAt("Software\\Tarnwick", "Value").answer, win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(m_registry->RegDeleteValueA(made, "Value"), win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, ComparesKeyAndValueNamesWithoutRegardToCase)
{
    const win::HKEY key = create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick\\\xC3\x84pfel");
    ASSERT_EQ(set(key, "HelpFileName", win::REG_SZ, "first\0"s), 0);
    ASSERT_EQ(set(key, "\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87", win::REG_SZ, "cyrillic\0"s), 0); // Ключ
    ASSERT_EQ(set(key, "a_b", win::REG_SZ, "underscore\0"s), 0);
    // Same name in another case: the value is replaced, not added.
    ASSERT_EQ(set(key, "HELPFILENAME", win::REG_SZ, "second\0"s), 0);

    const char* path = "SOFTWARE\\tarnwick\\\xC3\xA4PFEL";
    EXPECT_EQ(queryAt(path, "helpfilename").bytes, "second\0"s);
    EXPECT_EQ(queryAt(path, "\xD0\x9A\xD0\x9B\xD0\xAE\xD0\xA7").bytes, "cyrillic\0"s); // КЛЮЧ
    EXPECT_EQ(queryAt(path, "A_B").bytes, "underscore\0"s);
    EXPECT_EQ(queryAt(path, "a-b").answer, win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, CreatesEveryMissingLevelInOneCall)
{
    win::HKEY key = 0;
    win::DWORD disposition = 0;
    ASSERT_EQ(m_registry->RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, "One\\Two\\Three\\", 0, nullptr,
                  0, win::KEY_SET_VALUE, nullptr, &key, &disposition),
        0);
    EXPECT_EQ(disposition, win::REG_CREATED_NEW_KEY);
    EXPECT_EQ(set(key, "Deep", win::REG_DWORD, "\x01\0\0\0"s), 0);
    EXPECT_EQ(queryAt("One\\Two\\Three", "Deep").answer, 0);
    EXPECT_EQ(queryAt("One\\Two", "Deep").answer, win::ERROR_FILE_NOT_FOUND);

    win::HKEY again = 0;
    ASSERT_EQ(m_registry->RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, "ONE\\two\\Three", 0, nullptr, 0,
                  win::KEY_SET_VALUE, nullptr, &again, &disposition),
        0);
    EXPECT_EQ(disposition, win::REG_OPENED_EXISTING_KEY);
}

TEST_F(Registry, EmptyOrNullSubKeyOpensTheParentItself)
{
    const win::HKEY parent = create(win::HKEY_LOCAL_MACHINE, "Parent");
    ASSERT_EQ(set(parent, "Here", win::REG_SZ, "yes\0"s), 0);
    for (const char* subKey : { "", static_cast<const char*>(nullptr) }) {
        win::HKEY same = 0;
        ASSERT_EQ(m_registry->RegOpenKeyExA(parent, subKey, 0, win::KEY_QUERY_VALUE, &same), 0);
        EXPECT_NE(same, parent); // a handle of its own, closed on its own
        EXPECT_EQ(query(same, "Here").bytes, "yes\0"s);
        EXPECT_EQ(m_registry->RegCloseKey(same), 0);
    }
    EXPECT_EQ(query(parent, "Here").answer, 0);
}

TEST_F(Registry, RefusesHandlesThatAreNotOpenKeys)
{
    const win::HKEY key = create(win::HKEY_LOCAL_MACHINE, "Handles");
    EXPECT_EQ(m_registry->RegCloseKey(key), 0);
    EXPECT_EQ(m_registry->RegCloseKey(key), win::ERROR_INVALID_HANDLE);
    EXPECT_EQ(set(key, "x", win::REG_SZ, "\0"s), win::ERROR_INVALID_HANDLE);

    win::HKEY result = 0;
    for (const win::HKEY bad :
        { win::HKEY(0), win::HKEY(0x1234), win::HKEY_PERFORMANCE_DATA, win::HKEY(0x80000007) }) {
        EXPECT_EQ(m_registry->RegOpenKeyExA(bad, "x", 0, win::KEY_QUERY_VALUE, &result),
            win::ERROR_INVALID_HANDLE)
            << bad;
        EXPECT_EQ(query(bad, "x").answer, win::ERROR_INVALID_HANDLE) << bad;
    }
    EXPECT_EQ(m_registry->RegCloseKey(win::HKEY_LOCAL_MACHINE), 0); // roots are never closed
    EXPECT_EQ(create(win::HKEY_LOCAL_MACHINE, "After") != 0, true);
}

TEST_F(Registry, HonoursTheAccessAskedForAtOpen)
{
    const win::HKEY made = create(win::HKEY_LOCAL_MACHINE, "Access");
    ASSERT_EQ(set(made, "v", win::REG_SZ, "1\0"s), 0);

    win::HKEY reader = 0;
    win::HKEY writer = 0;
    win::HKEY nothing = 0;
    ASSERT_EQ(m_registry->RegOpenKeyExA(
                  win::HKEY_LOCAL_MACHINE, "Access", 0, win::KEY_QUERY_VALUE, &reader),
        0);
    ASSERT_EQ(m_registry->RegOpenKeyExA(
                  win::HKEY_LOCAL_MACHINE, "Access", 0, win::KEY_SET_VALUE, &writer),
        0);
    ASSERT_EQ(m_registry->RegOpenKeyExA(win::HKEY_LOCAL_MACHINE, "Access", 0, 0, &nothing), 0);

    EXPECT_EQ(set(reader, "v", win::REG_SZ, "2\0"s), win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(m_registry->RegDeleteValueA(reader, "v"), win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(query(writer, "v").answer, win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(query(nothing, "v").answer, win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(query(reader, "v").bytes, "1\0"s);
    EXPECT_EQ(m_registry->RegDeleteValueA(writer, "v"), 0);
}

TEST_F(Registry, RefusesBadArgumentsWithoutTouchingTheStore)
{
    const std::string longLevel(256, 'k');
    std::string deepPath = "k";
    for (int i = 0; i < 512; ++i) {
        deepPath += "\\k";
    }
    const std::string longName(16384, 'n');
    win::HKEY key = 0;
    win::DWORD reserved = 0;
    win::DWORD size = 4;
    const auto createAt = [&](const char* path, win::DWORD options = 0) {
        return m_registry->RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, path, 0, nullptr, options,
            win::KEY_ALL_ACCESS, nullptr, &key, nullptr);
    };
    const std::vector<std::pair<const char*, std::function<win::LONG()>>> calls {
        { "null result",
            [&] {
                return m_registry->RegOpenKeyExA(win::HKEY_LOCAL_MACHINE, "a", 0, 1, nullptr);
            } },
        { "null create result",
            [&] {
                return m_registry->RegCreateKeyExA(
                    win::HKEY_LOCAL_MACHINE, "a", 0, nullptr, 0, 6, nullptr, nullptr, nullptr);
            } },
        { "reserved create",
            [&] {
                return m_registry->RegCreateKeyExA(
                    win::HKEY_LOCAL_MACHINE, "a", 1, nullptr, 0, 6, nullptr, &key, nullptr);
            } },
        { "volatile", [&] { return createAt("a", 1); } },
        { "open options",
            [&] { return m_registry->RegOpenKeyExA(win::HKEY_LOCAL_MACHINE, "a", 4, 1, &key); } },
        { "backslash run", [&] { return createAt("a\\\\b"); } },
        { "two trailing", [&] { return createAt("a\\\\"); } },
        { "long level", [&] { return createAt(longLevel.c_str()); } },
        { "too deep", [&] { return createAt(deepPath.c_str()); } },
        { "reserved query",
            [&] {
                return m_registry->RegQueryValueExA(
                    win::HKEY_LOCAL_MACHINE, "v", &reserved, nullptr, nullptr, nullptr);
            } },
        { "data without size",
            [&] {
                win::BYTE b[4];
                return m_registry->RegQueryValueExA(
                    win::HKEY_LOCAL_MACHINE, "v", nullptr, nullptr, b, nullptr);
            } },
        { "reserved set",
            [&] {
                return m_registry->RegSetValueExA(win::HKEY_LOCAL_MACHINE, "v", 1, 1, nullptr, 0);
            } },
        { "size without data",
            [&] {
                return m_registry->RegSetValueExA(
                    win::HKEY_LOCAL_MACHINE, "v", 0, 1, nullptr, size);
            } },
        { "long value name",
            [&] {
                return m_registry->RegSetValueExA(
                    win::HKEY_LOCAL_MACHINE, longName.c_str(), 0, 1, nullptr, 0);
            } },
    };
    for (const auto& [what, call] : calls) {
        EXPECT_EQ(call(), win::ERROR_INVALID_PARAMETER) << what;
    }
    // A leading backslash is a bad path name to Windows, not a bad argument.
    EXPECT_EQ(createAt("\\a"), win::ERROR_BAD_PATHNAME);
    EXPECT_EQ(createAt("\\"), win::ERROR_BAD_PATHNAME);
    EXPECT_FALSE(std::filesystem::exists(machineFile()));
    // A level of exactly 255 characters and a path 512 levels deep are still fine.
    EXPECT_EQ(createAt(std::string(255, 'k').c_str()), 0);
    deepPath.resize(deepPath.size() - 2);
    EXPECT_EQ(createAt(deepPath.c_str()), 0);
}

TEST_F(Registry, KeepsTheUserHiveApartFromTheMachineHives)
{
    const win::HKEY machine = create(win::HKEY_LOCAL_MACHINE, "Same");
    const win::HKEY users = create(win::HKEY_USERS, "Same");
    ASSERT_EQ(set(machine, "v", win::REG_SZ, "machine\0"s), 0);
    ASSERT_EQ(set(users, "v", win::REG_SZ, "users\0"s), 0);
    EXPECT_FALSE(std::filesystem::exists(userFile())); // made on the first write only

    const win::HKEY user = create(win::HKEY_CURRENT_USER, "Same");
    ASSERT_EQ(set(user, "v", win::REG_SZ, "user\0"s), 0);
    EXPECT_TRUE(std::filesystem::exists(userFile()));

    EXPECT_EQ(queryAt("Same", "v").bytes, "machine\0"s);
    win::HKEY key = 0;
    ASSERT_EQ(m_registry->RegOpenKeyExA(win::HKEY_USERS, "same", 0, win::KEY_READ, &key), 0);
    EXPECT_EQ(query(key, "v").bytes, "users\0"s);
    ASSERT_EQ(m_registry->RegOpenKeyExA(win::HKEY_CURRENT_USER, "same", 0, win::KEY_READ, &key), 0);
    EXPECT_EQ(query(key, "v").bytes, "user\0"s);
    EXPECT_EQ(query(win::HKEY_CLASSES_ROOT, "v").answer, win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, ReadOnlyStoreAnswers5ToWritesAndChangesNothing)
{
    const win::HKEY made = create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
    ASSERT_EQ(set(made, "HelpFileName", win::REG_SZ, "/help.doc\0"s), 0);
    ASSERT_EQ(chmod(machineFile().c_str(), 0444), 0);
    const std::string before = TempFolder::read(machineFile());
    // A handle opened while the file was writable loses its writes with the permission.
    EXPECT_EQ(set(made, "HelpFileName", win::REG_SZ, "changed\0"s), win::ERROR_ACCESS_DENIED);
    reopen();

    win::HKEY key = 0;
    EXPECT_EQ(m_registry->RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick", 0, nullptr,
                  0, win::KEY_CREATE_SUB_KEY | win::KEY_SET_VALUE, nullptr, &key, nullptr),
        win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(m_registry->RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, "New", 0, nullptr, 0,
                  win::KEY_QUERY_VALUE, nullptr, &key, nullptr),
        win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(m_registry->RegOpenKeyExA(
                  win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick", 0, win::KEY_SET_VALUE, &key),
        win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(set(win::HKEY_LOCAL_MACHINE, "v", win::REG_SZ, "x\0"s), win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(m_registry->RegDeleteValueA(win::HKEY_LOCAL_MACHINE, "v"), win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(queryAt("Software\\Tarnwick", "HelpFileName").bytes, "/help.doc\0"s);
    EXPECT_EQ(TempFolder::read(machineFile()), before);
    // The user's own hive is a file of its own and stays writable.
    EXPECT_EQ(set(win::HKEY_CURRENT_USER, "v", win::REG_SZ, "x\0"s), 0);
}

TEST_F(Registry, FolderThatCannotBeMadeAnswersWithoutAStore)
{
    TempFolder::write(m_folder.file("plain"), "not a folder");
    setenv(posix::RegistryFolder::kVariable, m_folder.file("plain/sub").c_str(), 1);
    reopen();
    win::HKEY key = 0;
    EXPECT_EQ(m_registry->RegCreateKeyExA(
                  win::HKEY_LOCAL_MACHINE, "a", 0, nullptr, 0, 6, nullptr, &key, nullptr),
        win::ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(query(win::HKEY_LOCAL_MACHINE, "v").answer, win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, StoreFolderFollowsTheEnvironment)
{
    struct Case {
        const char* folder;
        const char* dataHome;
        const char* home;
        std::string expected;
    };
    const std::vector<Case> cases {
        { "/stores", "/data", "/home/u", "/stores" },
        { nullptr, "/data", "/home/u", "/data/tarnwick" },
        { "", "/data", "/home/u", "/data/tarnwick" },
        { nullptr, nullptr, "/home/u", "/home/u/.local/share/tarnwick" },
        { nullptr, "relative", "/home/u", "/home/u/.local/share/tarnwick" },
    };
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto savedHome = saved("HOME");
    const auto savedDataHome = saved("XDG_DATA_HOME");
    const auto put = [](const char* name, const char* value) {
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    };
    for (const Case& c : cases) {
        put(posix::RegistryFolder::kVariable, c.folder);
        put("XDG_DATA_HOME", c.dataHome);
        put("HOME", c.home);
        EXPECT_EQ(posix::RegistryFolder::fromEnvironment(), c.expected);
    }
    put("HOME", savedHome ? savedHome->c_str() : nullptr);
    put("XDG_DATA_HOME", savedDataHome ? savedDataHome->c_str() : nullptr);
}

TEST_F(Registry, HostileNamesGetAClearAnswerAndChangeNothingElse)
{
    const win::HKEY key = create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
    ASSERT_EQ(set(key, "HelpFileName", win::REG_SZ, "keep\0"s), 0);
    const std::string before = TempFolder::read(machineFile());

    const std::string megabyte(1 << 20, 'x');
    win::HKEY refused = 0;
    EXPECT_EQ(m_registry->RegCreateKeyExA(
                  key, megabyte.c_str(), 0, nullptr, 0, 6, nullptr, &refused, nullptr),
        win::ERROR_INVALID_PARAMETER);
    EXPECT_EQ(
        m_registry->RegCreateKeyExA(key, "a\\\\\\b", 0, nullptr, 0, 6, nullptr, &refused, nullptr),
        win::ERROR_INVALID_PARAMETER);
    EXPECT_EQ(set(key, megabyte.c_str(), win::REG_SZ, "x\0"s), win::ERROR_INVALID_PARAMETER);
    EXPECT_EQ(query(key, megabyte.c_str()).answer, win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(m_registry->RegDeleteValueA(key, megabyte.c_str()), win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(TempFolder::read(machineFile()), before);

    // Names that look like SQL, quotes or patterns are names like any other.
    const std::vector<std::string> names { "'; DROP TABLE vals; --", "\" OR 1=1 --",
        "Robert'); DELETE FROM keys;--", "%", "_", "*?", "quote\"in'side" };
    for (const std::string& name : names) {
        const win::HKEY sub = create(key, name.c_str());
        EXPECT_EQ(set(sub, name.c_str(), win::REG_SZ, name + '\0'), 0) << name;
    }
    for (const std::string& name : names) {
        const std::string path = "Software\\Tarnwick\\" + name;
        EXPECT_EQ(queryAt(path.c_str(), name.c_str()).bytes, name + '\0') << name;
        EXPECT_EQ(queryAt("Software\\Tarnwick", name.c_str()).answer, win::ERROR_FILE_NOT_FOUND);
    }
    EXPECT_EQ(queryAt("Software\\Tarnwick", "HelpFileName").bytes, "keep\0"s);
}

} // namespace
} // namespace tarnwick::testing
