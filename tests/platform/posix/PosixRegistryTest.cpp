/*
 * Tests for a file-backed layer that answers Windows registry calls on POSIX. RegistryFixture
 * supplies the registry (m_registry), a helper (m_calls) that wraps create, set and query, and the
 * paths of the machine and user hive files. Tests that change file permissions or the store-folder
 * variable call reopen() before the calls that must see the change. Each test checks the call's
 * answer and also that refused or read-only calls leave the hive files absent or byte-for-byte the
 * same.
 */
#include "platform/posix/RegistryFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tarnwick::testing {
namespace {

using namespace std::string_literals;
using Registry = RegistryFixture;

TEST_F(Registry, MissingStoreKeyOrValueAnswers2AndCreatesNothing)
{
    // Starts at 0 so the check below shows that a failed open leaves the result untouched.
    win::HKEY key = 0;
    EXPECT_EQ(m_registry->RegOpenKeyExA(
                  win::HKEY_LOCAL_MACHINE, "Software", 0, win::KEY_QUERY_VALUE, &key),
        win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, 0u);
    EXPECT_EQ(m_calls->query(win::HKEY_LOCAL_MACHINE, "Value").answer, win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(
        m_registry->RegDeleteValueA(win::HKEY_CURRENT_USER, "Value"), win::ERROR_FILE_NOT_FOUND);
    // Reads and deletes against an empty store must not create either hive file.
    EXPECT_FALSE(std::filesystem::exists(machineFile()));
    EXPECT_FALSE(std::filesystem::exists(userFile()));

    // Creating a key makes the store exist; a sibling path and a value never set still answer 2.
    const win::HKEY made = m_calls->create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
    EXPECT_EQ(queryAt("Software\\Elsewhere", "Value").answer, win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(queryAt("Software\\Tarnwick", "Value").answer, win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(m_registry->RegDeleteValueA(made, "Value"), win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, RefusesHandlesThatAreNotOpenKeys)
{
    // Windows has a performance-data root; this layer has none, and no forged handle works.
    win::HKEY result = 0;
    // Null, an arbitrary number, the performance-data root and one more unknown root value are
    // each refused for both open and query.
    for (const win::HKEY bad :
        { win::HKEY(0), win::HKEY(0x1234), win::HKEY_PERFORMANCE_DATA, win::HKEY(0x80000007) }) {
        EXPECT_EQ(m_registry->RegOpenKeyExA(bad, "x", 0, win::KEY_QUERY_VALUE, &result),
            win::ERROR_INVALID_HANDLE)
            << bad;
        EXPECT_EQ(m_calls->query(bad, "x").answer, win::ERROR_INVALID_HANDLE) << bad;
    }
    // After all the refusals a real create still succeeds, so no refusal left the layer unusable.
    EXPECT_EQ(m_calls->create(win::HKEY_LOCAL_MACHINE, "After") != 0, true);
}

// Windows' documented argument rules. The 255-character limit on a level is kept on purpose
// though Wine takes longer levels, and a path deeper than 512 levels is refused in one call.
TEST_F(Registry, RefusesBadArgumentsWithoutTouchingTheStore)
{
    // 256 characters is one over the 255-character limit on a single level.
    const std::string longLevel(256, 'k');
    // "k" plus 512 more "\k" levels gives 513 levels, one over the 512 limit.
    std::string deepPath = "k";
    for (int i = 0; i < 512; ++i) {
        deepPath += "\\k";
    }
    win::HKEY key = 0;
    win::DWORD reserved = 0;
    win::DWORD size = 4;
    // The create behind the "volatile", "long level" and "too deep" cases and the two passing
    // calls at the end; options 1 is what the "volatile" case passes.
    const auto createAt = [&](const char* path, win::DWORD options = 0) {
        return m_registry->RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, path, 0, nullptr, options,
            win::KEY_ALL_ACCESS, nullptr, &key, nullptr);
    };
    // Each entry pairs a label with a call that must answer ERROR_INVALID_PARAMETER.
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
        { "long level", [&] { return createAt(longLevel.c_str()); } },
        { "too deep", [&] { return createAt(deepPath.c_str()); } },
        { "reserved query",
            [&] {
                return m_registry->RegQueryValueExA(
                    win::HKEY_LOCAL_MACHINE, "v", &reserved, nullptr, nullptr, nullptr);
            } },
        { "data without size",
            [&] {
                // A data buffer is given but no size pointer to say how large it is.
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
                // A size of 4 is given with no data pointer.
                return m_registry->RegSetValueExA(
                    win::HKEY_LOCAL_MACHINE, "v", 0, 1, nullptr, size);
            } },
    };
    for (const auto& [what, call] : calls) {
        EXPECT_EQ(call(), win::ERROR_INVALID_PARAMETER) << what;
    }
    // No refused call may have reached the store, so the machine hive file must still not exist.
    EXPECT_FALSE(std::filesystem::exists(machineFile()));
    // A level of exactly 255 characters and a path 512 levels deep are still fine.
    EXPECT_EQ(createAt(std::string(255, 'k').c_str()), 0);
    // Dropping the last "\k" leaves exactly 512 levels, the deepest path allowed.
    deepPath.resize(deepPath.size() - 2);
    EXPECT_EQ(createAt(deepPath.c_str()), 0);
}

TEST_F(Registry, KeepsTheUserHiveApartFromTheMachineHives)
{
    // HKEY_LOCAL_MACHINE and HKEY_USERS each get their own "Same" key and value.
    const win::HKEY machine = m_calls->create(win::HKEY_LOCAL_MACHINE, "Same");
    const win::HKEY users = m_calls->create(win::HKEY_USERS, "Same");
    ASSERT_EQ(m_calls->set(machine, "v", win::REG_SZ, "machine\0"s), 0);
    ASSERT_EQ(m_calls->set(users, "v", win::REG_SZ, "users\0"s), 0);
    // Writes to the two machine roots leave the user hive file uncreated.
    EXPECT_FALSE(std::filesystem::exists(userFile())); // made on the first write only

    // The first write through HKEY_CURRENT_USER is what creates the user hive file.
    const win::HKEY user = m_calls->create(win::HKEY_CURRENT_USER, "Same");
    ASSERT_EQ(m_calls->set(user, "v", win::REG_SZ, "user\0"s), 0);
    EXPECT_TRUE(std::filesystem::exists(userFile()));

    // The machine copy of "v" is untouched by the writes under the other two roots.
    EXPECT_EQ(queryAt("Same", "v").bytes, "machine\0"s);
    win::HKEY key = 0;
    // Opening "same" finds the key made as "Same", so key lookups ignore case.
    ASSERT_EQ(m_registry->RegOpenKeyExA(win::HKEY_USERS, "same", 0, win::KEY_READ, &key), 0);
    EXPECT_EQ(m_calls->query(key, "v").bytes, "users\0"s);
    ASSERT_EQ(m_registry->RegOpenKeyExA(win::HKEY_CURRENT_USER, "same", 0, win::KEY_READ, &key), 0);
    EXPECT_EQ(m_calls->query(key, "v").bytes, "user\0"s);
    EXPECT_EQ(m_calls->query(win::HKEY_CLASSES_ROOT, "v").answer, win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, ReadOnlyStoreAnswers5ToWritesAndChangesNothing)
{
    // This handle is opened while the machine file is still writable.
    const win::HKEY made = m_calls->create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
    ASSERT_EQ(m_calls->set(made, "HelpFileName", win::REG_SZ, "/help.doc\0"s), 0);
    // Makes the machine hive file read-only; the bytes are saved to show later that nothing
    // changed.
    ASSERT_EQ(chmod(machineFile().c_str(), 0444), 0);
    const std::string before = TempFolder::read(machineFile());
    // A handle opened while the file was writable loses its writes with the permission.
    EXPECT_EQ(
        m_calls->set(made, "HelpFileName", win::REG_SZ, "changed\0"s), win::ERROR_ACCESS_DENIED);
    // Reopens the registry so the calls below start after the permission change.
    reopen();

    win::HKEY key = 0;
    EXPECT_EQ(m_registry->RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick", 0, nullptr,
                  0, win::KEY_CREATE_SUB_KEY | win::KEY_SET_VALUE, nullptr, &key, nullptr),
        win::ERROR_ACCESS_DENIED);
    // Creating a new key is refused even when only query access is asked for.
    EXPECT_EQ(m_registry->RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, "New", 0, nullptr, 0,
                  win::KEY_QUERY_VALUE, nullptr, &key, nullptr),
        win::ERROR_ACCESS_DENIED);
    // Opening an existing key for writing is refused, not only writing through it.
    EXPECT_EQ(m_registry->RegOpenKeyExA(
                  win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick", 0, win::KEY_SET_VALUE, &key),
        win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(
        m_calls->set(win::HKEY_LOCAL_MACHINE, "v", win::REG_SZ, "x\0"s), win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(m_registry->RegDeleteValueA(win::HKEY_LOCAL_MACHINE, "v"), win::ERROR_ACCESS_DENIED);
    // The value written before the chmod still reads back, and the file bytes are unchanged.
    EXPECT_EQ(queryAt("Software\\Tarnwick", "HelpFileName").bytes, "/help.doc\0"s);
    EXPECT_EQ(TempFolder::read(machineFile()), before);
    // The user's own hive is a file of its own and stays writable.
    EXPECT_EQ(m_calls->set(win::HKEY_CURRENT_USER, "v", win::REG_SZ, "x\0"s), 0);
}

TEST_F(Registry, FolderThatCannotBeMadeAnswersWithoutAStore)
{
    // A plain file named "plain" stands where the store's parent folder would go, so "plain/sub"
    // cannot be made.
    TempFolder::write(m_folder.file("plain"), "not a folder");
    setenv(posix::RegistryFolder::kVariable, m_folder.file("plain/sub").c_str(), 1);
    reopen();
    win::HKEY key = 0;
    // Create answers 3 (path not found) while a query answers 2, as if the store were simply
    // empty.
    EXPECT_EQ(m_registry->RegCreateKeyExA(
                  win::HKEY_LOCAL_MACHINE, "a", 0, nullptr, 0, 6, nullptr, &key, nullptr),
        win::ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(m_calls->query(win::HKEY_LOCAL_MACHINE, "v").answer, win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, StoreFolderFollowsTheEnvironment)
{
    struct Case {
        const char* folder;
        const char* dataHome;
        const char* home;
        std::string expected;
    };
    // A home that is empty or relative is no home: the user's entry in the system's
    // database of users names it instead.
    const passwd* user = getpwuid(getuid());
    // The account's home directory from the user database is the last fallback in the cases below.
    ASSERT_NE(user, nullptr);
    const std::string ownData = std::string(user->pw_dir) + "/.local/share/tarnwick";
    // Order traced by the cases: a non-empty store variable wins; otherwise an absolute
    // XDG_DATA_HOME plus "/tarnwick"; otherwise an absolute HOME plus "/.local/share/tarnwick";
    // otherwise the account's home. For example, an empty variable with XDG_DATA_HOME "/data"
    // gives "/data/tarnwick".
    const std::vector<Case> cases {
        { "/stores", "/data", "/home/u", "/stores" },
        { nullptr, "/data", "/home/u", "/data/tarnwick" },
        { "", "/data", "/home/u", "/data/tarnwick" },
        { nullptr, nullptr, "/home/u", "/home/u/.local/share/tarnwick" },
        { nullptr, "relative", "/home/u", "/home/u/.local/share/tarnwick" },
        { nullptr, nullptr, "", ownData },
        { nullptr, "", "relative/home", ownData },
        { nullptr, "relative", "", ownData },
        { nullptr, nullptr, nullptr, ownData },
    };
    // A null value unsets the variable, so "not set" and "set but empty" are tested apart.
    const auto put = [](const char* name, const char* value) {
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    };
    // GLib reads the user's folders once per process, so each case runs in a process of its own.
    for (const Case& c : cases) {
        // The child sends its answer back through this pipe.
        int answer[2];
        ASSERT_EQ(pipe(answer), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child changes only its own environment, so the test process's environment stays as
        // it was.
        if (child == 0) {
            put(posix::RegistryFolder::kVariable, c.folder);
            put("XDG_DATA_HOME", c.dataHome);
            put("HOME", c.home);
            const std::string folder = posix::RegistryFolder::fromEnvironment();
            [[maybe_unused]] const ssize_t told = write(answer[1], folder.data(), folder.size());
            // _exit skips atexit handlers and static destructors, so the child does not run the
            // parent's test teardown.
            _exit(0);
        }
        // Closing the parent's write end lets read see end-of-file once the child exits.
        close(answer[1]);
        std::string folder;
        char chunk[256];
        for (ssize_t got = 0; (got = read(answer[0], chunk, sizeof chunk)) > 0;)
            folder.append(chunk, static_cast<std::size_t>(got));
        close(answer[0]);
        // Reaps the child so no zombie process is left between cases.
        waitpid(child, nullptr, 0);
        EXPECT_EQ(folder, c.expected) << (c.home != nullptr ? c.home : "(no HOME)");
    }
}

TEST_F(Registry, HostileNamesGetAClearAnswerAndChangeNothingElse)
{
    const win::HKEY key = m_calls->create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
    ASSERT_EQ(m_calls->set(key, "HelpFileName", win::REG_SZ, "keep\0"s), 0);
    const std::string before = TempFolder::read(machineFile());

    // 1 << 20 is 1,048,576 characters, far over any name limit.
    const std::string megabyte(1 << 20, 'x');
    win::HKEY refused = 0;
    // Create, set, query and delete each answer ERROR_INVALID_PARAMETER for the oversized name.
    EXPECT_EQ(m_registry->RegCreateKeyExA(
                  key, megabyte.c_str(), 0, nullptr, 0, 6, nullptr, &refused, nullptr),
        win::ERROR_INVALID_PARAMETER);
    EXPECT_EQ(
        m_calls->set(key, megabyte.c_str(), win::REG_SZ, "x\0"s), win::ERROR_INVALID_PARAMETER);
    // Windows cannot convert such a name for the call; Wine wraps its length at 65,536.
    EXPECT_EQ(m_calls->query(key, megabyte.c_str()).answer, win::ERROR_INVALID_PARAMETER);
    EXPECT_EQ(m_registry->RegDeleteValueA(key, megabyte.c_str()), win::ERROR_INVALID_PARAMETER);
    // None of the refused calls changed the machine hive file.
    EXPECT_EQ(TempFolder::read(machineFile()), before);

    EXPECT_EQ(queryAt("Software\\Tarnwick", "HelpFileName").bytes, "keep\0"s);
}

} // namespace
} // namespace tarnwick::testing
