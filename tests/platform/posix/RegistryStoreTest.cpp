/*
 * Drives the POSIX registry against store files changed from outside, checking the Windows error
 * code each situation gives and what the store still holds afterwards. RawStore gives a test its
 * own SQLite connection to a store file, used to rewrite tables and count rows. Tests that need
 * another process fork. The lock holder reports through a pipe, and the disk filler, which mounts
 * its own small file system, reports through its exit status.
 */
#include "platform/posix/RegistryFixture.h"
#include "support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// What the store files meet on disk: damage, another process's lock, a backup restored over
// them, a full disk, other users, and names folded by older case tables.
namespace tarnwick::testing {
namespace {

using namespace std::string_literals;
using Store = RegistryFixture;

/// A connection of its own to a store file, as another program would have.
class RawStore {
public:
    // A failed open is reported through EXPECT_EQ and does not stop the test.
    explicit RawStore(const std::string& file)
    {
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    }
    ~RawStore() { sqlite3_close(m_db); }
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    int run(const std::string& sql)
    {
        return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Runs a query expected to give one integer in its first column and returns it, or -1 when no
    // row comes back.
    std::int64_t count(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr);
        const std::int64_t result
            = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* m_db = nullptr;
};

// Each case builds a fresh machine store and damages it after the writing registry is replaced;
// reading either value and creating a new key must all answer ERROR_REGISTRY_CORRUPT, never a
// not-found code.
TEST_F(Store, DamagedStoreAnswers1015AndNotNotFound)
{
    struct Case {
        const char* what;
        std::function<void(const std::string&)> damage;
    };
    const std::vector<Case> cases {
        { "damaged header",
            [](const std::string& file) {
                std::string bytes = TempFolder::read(file);
                // The first 100 bytes of an SQLite file are its database header.
                bytes.replace(0, 100, std::string(100, '\x5A'));
                TempFolder::write(file, bytes);
            } },
        { "file cut short",
            [](const std::string& file) { std::filesystem::resize_file(file, 8192); } },
    };
    for (const Case& c : cases) {
        reopen();
        // Removing the file makes each case start from a new store rather than the one the
        // previous case damaged.
        std::filesystem::remove(machineFile());
        const win::HKEY key = m_calls->create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
        // 65,536 bytes make the file far larger than the 8,192 the second case keeps, so the cut
        // removes stored data.
        ASSERT_EQ(m_calls->set(key, "Large", win::REG_BINARY, std::string(1 << 16, 'L')), 0);
        ASSERT_EQ(m_calls->set(key, "HelpFileName", win::REG_SZ, "/help.doc\0"s), 0);
        m_registry->RegCloseKey(key);
        // The registry that wrote the file is replaced before the damage, so the damaged file is
        // read afresh.
        reopen();
        c.damage(machineFile());
        // Whichever page the damage reaches first, the answer is the damage.
        const win::LONG read = queryAt("Software\\Tarnwick", "HelpFileName").answer;
        EXPECT_EQ(read, win::ERROR_REGISTRY_CORRUPT) << c.what;
        EXPECT_EQ(queryAt("Software\\Tarnwick", "Large").answer, win::ERROR_REGISTRY_CORRUPT)
            << c.what;
        win::HKEY created = 0;
        EXPECT_EQ(m_registry->RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, "Software\\Other", 0,
                      nullptr, 0, win::KEY_SET_VALUE, nullptr, &created, nullptr),
            win::ERROR_REGISTRY_CORRUPT)
            << c.what;
    }
}

// A child holds an exclusive SQLite transaction on the machine store; query and set must each
// answer ERROR_BUSY after about two seconds, and both work again once the lock is released.
TEST_F(Store, LockHeldByAnotherProcessAnswers170WithinTwoSecondsAPerCall)
{
    const win::HKEY key = m_calls->create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
    ASSERT_EQ(m_calls->set(key, "HelpFileName", win::REG_SZ, "/help.doc\0"s), 0);
    int held[2];
    int release[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(release[1]);
        sqlite3* db = nullptr;
        sqlite3_open_v2(machineFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // The result code goes to the parent, which asserts SQLITE_OK before timing anything.
        const int locked = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        [[maybe_unused]] const ssize_t told = write(held[1], &locked, sizeof locked);
        char ignored = 0;
        // The lock is held until the parent closes release[1], which makes this read return end of
        // file.
        [[maybe_unused]] const ssize_t waited = read(release[0], &ignored, 1);
        _exit(0);
    }
    close(release[0]);
    close(held[1]);
    int locked = -1;
    ASSERT_EQ(read(held[0], &locked, sizeof locked), static_cast<ssize_t>(sizeof locked));
    ASSERT_EQ(locked, SQLITE_OK);

    const auto timed = [](const std::function<win::LONG()>& call) {
        const auto start = std::chrono::steady_clock::now();
        const win::LONG answer = call();
        return std::pair { answer, std::chrono::steady_clock::now() - start };
    };
    // A read opens the key and queries, each call with its own two seconds.
    const auto [query, queryTime]
        = timed([&] { return m_calls->query(key, "HelpFileName").answer; });
    const auto [write, writeTime]
        = timed([&] { return m_calls->set(key, "HelpFileName", win::REG_SZ, "/other\0"s); });
    EXPECT_EQ(query, win::ERROR_BUSY);
    EXPECT_EQ(write, win::ERROR_BUSY);
    for (const auto spent : { queryTime, writeTime }) {
        // At least 1,900 ms shows each call waited out its own bound rather than failing at once;
        // under 3,000 ms shows it did not wait far past it.
        EXPECT_GE(spent, std::chrono::milliseconds(1900));
        EXPECT_LT(spent, std::chrono::milliseconds(3000)); // room for a loaded machine
    }

    close(release[1]);
    int status = 0;
    // Once the holder has exited, the old value is still there, because the refused write changed
    // nothing.
    waitpid(holder, &status, 0);
    EXPECT_EQ(m_calls->query(key, "HelpFileName").bytes, "/help.doc\0"s);
    EXPECT_EQ(m_calls->set(key, "HelpFileName", win::REG_SZ, "/other\0"s), 0);
}

// A copy taken while HelpFileName was /old.doc replaces the live file. Reads must see the restored
// contents and the old handle must answer ERROR_KEY_DELETED. A key created again writes into the
// restored file, which the final reopen confirms.
TEST_F(Store, BackupRestoredOverTheOpenStoreIsReadAndWritten)
{
    const win::HKEY key = m_calls->create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
    ASSERT_EQ(m_calls->set(key, "HelpFileName", win::REG_SZ, "/old.doc\0"s), 0);
    const std::string backup = m_folder.file("backup.sqlite");
    std::filesystem::copy_file(machineFile(), backup);
    ASSERT_EQ(m_calls->set(key, "HelpFileName", win::REG_SZ, "/new.doc\0"s), 0);
    ASSERT_EQ(queryAt("Software\\Tarnwick", "HelpFileName").bytes, "/new.doc\0"s);

    // rename swaps the name to a different file in one step, so the next query returns /old.doc
    // only if the registry notices that the file under the name has changed.
    std::filesystem::rename(backup, machineFile());
    EXPECT_EQ(queryAt("Software\\Tarnwick", "HelpFileName").bytes, "/old.doc\0"s);
    // A key found in the file that is gone is gone with it, as a deleted key is.
    EXPECT_EQ(m_calls->set(key, "HelpFileName", win::REG_SZ, "/lost\0"s), win::ERROR_KEY_DELETED);
    const win::HKEY again = m_calls->create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
    EXPECT_EQ(m_calls->set(again, "HelpFileName", win::REG_SZ, "/newer.doc\0"s), 0);
    reopen();
    EXPECT_EQ(queryAt("Software\\Tarnwick", "HelpFileName").bytes, "/newer.doc\0"s);
}

// Under umask 022 new folders would be 0755 and files 0644; every folder created along the way
// must be 0700 and both store files 0600.
TEST_F(Store, StoresAreTheOwnersAloneFromTheStart)
{
    // umask is process-wide, so the previous mask is restored once the stores exist.
    const mode_t saved = umask(022);
    const std::string folder = m_folder.file("made/for/stores");
    setenv(posix::RegistryFolder::kVariable, folder.c_str(), 1);
    reopen();
    EXPECT_EQ(m_calls->set(win::HKEY_CURRENT_USER, "v", win::REG_SZ, "x\0"s), 0);
    EXPECT_EQ(m_calls->set(win::HKEY_LOCAL_MACHINE, "v", win::REG_SZ, "x\0"s), 0);
    umask(saved);
    const auto mode = [](const std::string& path) {
        // A failed stat leaves st_mode zero, which fails the comparison rather than passing it.
        struct stat info { };
        stat(path.c_str(), &info);
        return info.st_mode & 07777;
    };
    for (const char* part : { "made", "made/for", "made/for/stores" })
        EXPECT_EQ(mode(m_folder.file(part)), 0700u) << part;
    for (const char* file :
        { posix::RegistryFolder::kMachineFile, posix::RegistryFolder::kUserFile })
        EXPECT_EQ(mode(folder + "/" + file), 0600u) << file;
}

// Writes until the disk is full, in a child process with a small file system of its own.
// Exit status: 0 the full disk answered 112 and the store still read, 1 it did not, 2 no
// file system could be mounted here.
int fillDisk(const std::string& mountPoint)
{
    // A system that cannot mount the file system skips the test instead of failing it.
    if (!mountSmallFileSystem(mountPoint, "256k"))
        return 2;
    setenv(posix::RegistryFolder::kVariable, mountPoint.c_str(), 1);
    posix::PosixRegistry registry;
    RegistryCalls calls(registry);
    const win::HKEY key = calls.create(win::HKEY_LOCAL_MACHINE, "Software\\Tarnwick");
    if (calls.set(key, "HelpFileName", win::REG_SZ, "/help.doc\0"s) != 0)
        return 1;
    win::LONG answer = 0;
    // Up to 100 values of 16 KiB, 1,638,400 bytes in all, against a 256k file system, so the loop
    // ends on a non-zero answer before its bound; any answer other than ERROR_DISK_FULL fails
    // below.
    for (int i = 0; i < 100 && answer == 0; ++i)
        answer = calls.set(key, ("Fill" + std::to_string(i)).c_str(), win::REG_BINARY,
            std::string(16384, static_cast<char>(i)));
    // HelpFileName was committed before the disk filled, so the failed write must not have damaged
    // it.
    const bool kept = calls.query(key, "HelpFileName").bytes == "/help.doc\0"s;
    return answer == win::ERROR_DISK_FULL && kept ? 0 : 1;
}

TEST_F(Store, FullDiskAnswers112AndKeepsWhatWasThere)
{
    const std::string mountPoint = m_folder.file("small");
    std::filesystem::create_directory(mountPoint);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The mount and the folder variable stay in the child; its result travels as the exit status,
    // since assertions there would not reach the parent.
    if (child == 0)
        _exit(fillDisk(mountPoint));
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "no small file system can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Rewrites the store as an older one would look: the folding table is dropped, most folds are set
// to the raw name, and a third value is inserted directly. Opening must fold the names anew, so
// SOFTWARE and either spelling reach the same values while no row is deleted.
TEST_F(Store, NamesFoldedByOlderTablesAreFoldedAnewAndNothingIsLost)
{
    // Armenian letters had no fold in older stores: each spelling kept a fold of its own.
    const std::string capital = "\u0531"; // Ա
    const std::string small = "\u0561"; // ա
    const win::HKEY key = m_calls->create(win::HKEY_LOCAL_MACHINE, "Software\\" + capital);
    ASSERT_EQ(m_calls->set(key, capital.c_str(), win::REG_SZ, "capital\0"s), 0);
    ASSERT_EQ(m_calls->set(key, "Plain", win::REG_SZ, "plain\0"s), 0);
    m_registry->RegCloseKey(key);
    reopen();
    {
        RawStore raw(machineFile());
        // Root rows (no parent), Software and Plain keep their folds, so only the rows with the
        // Armenian names carry the outdated one.
        ASSERT_EQ(
            raw.run("DROP TABLE folding; UPDATE keys SET fold = name WHERE parent IS NOT NULL "
                    "AND name <> CAST('Software' AS BLOB); UPDATE vals SET fold = name "
                    "WHERE name <> CAST('Plain' AS BLOB);"
                    "INSERT INTO vals SELECT key, x'"
                    "d5a1"
                    "', x'"
                    "d5a1"
                    "', 1, "
                    "CAST('small' AS BLOB) || x'00' FROM vals LIMIT 1;"),
            SQLITE_OK);
        // Two values written through the registry plus the one inserted here.
        ASSERT_EQ(raw.count("SELECT count(*) FROM vals"), 3);
    }

    const std::string path = "SOFTWARE\\" + small;
    // Uppercase SOFTWARE and lowercase plain still resolve through the folds left untouched.
    EXPECT_EQ(queryAt(path, "plain").bytes, "plain\0"s);
    const RegistryCalls::Read read = queryAt(path, capital.c_str());
    EXPECT_EQ(read.answer, 0);
    EXPECT_EQ(queryAt(path, small.c_str()).bytes, read.bytes); // one value for both spellings
    RawStore raw(machineFile());
    // Refolding keeps all three rows although two spellings now answer as one value, and it
    // recreates the folding table with one row.
    EXPECT_EQ(raw.count("SELECT count(*) FROM vals"), 3);
    EXPECT_EQ(raw.count("SELECT count(*) FROM folding"), 1);
}

} // namespace
} // namespace tarnwick::testing
