/*
 * Checks that the POSIX registry store holds up under concurrent writers and sudden death, using
 * forked children that report only through exit statuses and pipes. One test releases two writers
 * together through a pipe gate, then reads all 2,000 distinct DWORD values back through a fresh
 * registry. The other test kills a writer at a random moment in each round. It then checks that
 * every slot is absent or whole, that the last acknowledged write survived, and that SQLite's
 * integrity check of the machine store says ok. Children end with _exit, so no atexit handlers or
 * test teardown run in them.
 */
#include "platform/posix/RegistryFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick::testing {
namespace {

using Reliability = RegistryFixture;

// Children report through their exit status only: nothing of the test framework runs there.
enum ChildExit { kDone = 0, kCreateFailed = 2, kSetFailed = 3 };

// True only when the child exited normally with status kDone; a signal, another exit code or a
// failed waitpid all count as failure.
bool exitedCleanly(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == kDone;
}

// Child body: creates the shared key and writes count REG_DWORD values named p<process>-<i>
// holding i, so process 1 and i 7 give p1-7 = 7. The two processes never share a name, so any
// value missing afterwards was lost by the store, not overwritten.
int writeDistinctValues(int process, int count)
{
    posix::PosixRegistry registry;
    win::HKEY key = 0;
    if (registry.RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, "Software\\Shared", 0, nullptr, 0,
            win::KEY_SET_VALUE, nullptr, &key, nullptr)
        != 0) {
        return kCreateFailed;
    }
    // i is an int32 so that its four bytes are exactly a DWORD's payload.
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string name = "p" + std::to_string(process) + "-" + std::to_string(i);
        if (registry.RegSetValueExA(key, name.c_str(), 0, win::REG_DWORD,
                reinterpret_cast<const win::BYTE*>(&i), sizeof i)
            != 0) {
            return kSetFailed;
        }
    }
    registry.RegCloseKey(key);
    return kDone;
}

// What two writers can get wrong is their locking, not the disk's flushing; a folder in
// memory, where there is one, keeps the 2,000 flushed commits from taking half a minute.
std::filesystem::path fastFolder()
{
    std::error_code failure;
    const std::filesystem::path memory = "/dev/shm";
    // The error_code overload keeps a missing /dev/shm from throwing, and the folder is used only
    // when it is also writable.
    if (std::filesystem::is_directory(memory, failure) && access(memory.c_str(), W_OK) == 0) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

TEST_F(Reliability, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int kEach = 1000;
    const TempFolder memory(fastFolder());
    // Points the folder variable at a folder made for this test alone, replacing the fixture's,
    // before the children are forked.
    setenv(posix::RegistryFolder::kVariable, memory.path().c_str(), 1);
    int gate[2];
    // Each child blocks reading this pipe; read returns end of file only once every writing end is
    // closed, the parent's and each child's inherited copy alike.
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> writers;
    for (int process = 0; process < 2; ++process) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child's own copy of the writing end must go, or its read would never see end of
            // file.
            close(gate[1]);
            char ignored = 0;
            [[maybe_unused]] const ssize_t released = read(gate[0], &ignored, 1);
            _exit(writeDistinctValues(process, kEach));
        }
        writers.push_back(child);
    }
    // Closing the gate's writing end releases both writers at the same moment.
    close(gate[0]);
    close(gate[1]);
    for (const pid_t child : writers) {
        EXPECT_TRUE(exitedCleanly(child));
    }

    // A registry made after the writers are done, so every value counted below comes from what
    // they left in the store.
    reopen();
    int found = 0;
    for (int process = 0; process < 2; ++process) {
        for (std::int32_t i = 0; i < kEach; ++i) {
            const std::string name = "p" + std::to_string(process) + "-" + std::to_string(i);
            const RegistryCalls::Read read = queryAt("Software\\Shared", name.c_str());
            // -1 is never written, so a missing value, a wrong size or a failed query all leave
            // stored unequal to i and uncounted.
            std::int32_t stored = -1;
            if (read.answer == 0 && read.bytes.size() == sizeof stored) {
                std::memcpy(&stored, read.bytes.data(), sizeof stored);
            }
            found += (stored == i) ? 1 : 0;
        }
    }
    EXPECT_EQ(found, 2 * kEach);
}

// A value that tells whether it is whole: its sequence number, then a fill derived from it.
constexpr std::size_t kValueSize = 20000;
// Sequence n goes to key n % 7 and name n % 50; for example, 57 lands at K1 and v7, and later
// sequences overwrite earlier ones in the same slot.
constexpr std::uint64_t kKeys = 7;
constexpr std::uint64_t kNames = 50;

std::string wholeValue(std::uint64_t sequence)
{
    // The fill byte is (sequence * 31 + 7) mod 256 over all 20,000 bytes, so sequence 1 fills with
    // 38, and then the first eight bytes hold the sequence itself.
    std::string bytes(kValueSize, static_cast<char>((sequence * 31 + 7) & 0xFF));
    std::memcpy(bytes.data(), &sequence, sizeof sequence);
    return bytes;
}

std::string keyPath(std::uint64_t sequence)
{
    return "Software\\Crash\\K" + std::to_string(sequence % kKeys);
}

std::string valueName(std::uint64_t sequence) { return "v" + std::to_string(sequence % kNames); }

// Writes until killed, telling the parent each sequence number the store has taken.
[[noreturn]] void writeUntilKilled(int acknowledgements, std::uint64_t first)
{
    posix::PosixRegistry registry;
    // The sequence is written to the pipe only after RegSetValueExA returned success and the key
    // was closed.
    for (std::uint64_t sequence = first;; ++sequence) {
        win::HKEY key = 0;
        if (registry.RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, keyPath(sequence).c_str(), 0, nullptr,
                0, win::KEY_SET_VALUE, nullptr, &key, nullptr)
            != 0) {
            _exit(kCreateFailed);
        }
        const std::string bytes = wholeValue(sequence);
        if (registry.RegSetValueExA(key, valueName(sequence).c_str(), 0, win::REG_BINARY,
                reinterpret_cast<const win::BYTE*>(bytes.data()),
                static_cast<win::DWORD>(bytes.size()))
            != 0) {
            _exit(kSetFailed);
        }
        registry.RegCloseKey(key);
        [[maybe_unused]] const ssize_t told = write(acknowledgements, &sequence, sizeof sequence);
    }
}

// The writer is dead and the parent holds no writing end, so reading ends at end of file; the last
// whole number read is the highest acknowledged, and the result is empty if none arrived.
std::optional<std::uint64_t> lastAcknowledged(int acknowledgements)
{
    std::optional<std::uint64_t> last;
    std::uint64_t sequence = 0;
    while (read(acknowledgements, &sequence, sizeof sequence) == sizeof sequence) {
        last = sequence;
    }
    return last;
}

// Returns the first row of SQLite's integrity_check from a connection of its own ("ok" when
// intact), otherwise the error text, or "cannot open".
std::string integrityOf(const std::string& file)
{
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        verdict = sqlite3_step(check) == SQLITE_ROW
            ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
            : sqlite3_errmsg(db);
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

TEST_F(Reliability, WriterKilledAtAnyMomentLeavesAWholeStore)
{
    // The seed is random on each run and appears in every failure message, so a failing series of
    // pauses can be replayed by fixing it.
    const unsigned seed = std::random_device {}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 25000);

    for (std::uint64_t round = 0; round < 20; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(pipeEnds[0]);
            // Rounds start their sequences a million apart (round 3 starts at 3,000,000), so a
            // value left from an earlier round is smaller than any acknowledged in this one and
            // fails the check below.
            writeUntilKilled(pipeEnds[1], round * 1000000);
        }
        // Closing the parent's writing end lets lastAcknowledged reach end of file once the writer
        // is gone.
        close(pipeEnds[1]);
        usleep(static_cast<useconds_t>(pauseMicroseconds(random)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the writer stopped by itself";
        const auto acknowledged = lastAcknowledged(pipeEnds[0]);
        close(pipeEnds[0]);

        // Every value is absent or whole, in the place its number gives it; the last one
        // the writer was told was stored is there (or a later one of the same name).
        reopen();
        // Seven and fifty share no factor, so the 350 slots probe each key-name pair exactly once.
        for (std::uint64_t slot = 0; slot < kKeys * kNames; ++slot) {
            const RegistryCalls::Read read
                = queryAt(keyPath(slot).c_str(), valueName(slot).c_str());
            if (read.answer == win::ERROR_FILE_NOT_FOUND) {
                continue;
            }
            ASSERT_EQ(read.answer, 0) << "round " << round;
            ASSERT_EQ(read.bytes.size(), kValueSize) << "round " << round;
            std::uint64_t sequence = 0;
            std::memcpy(&sequence, read.bytes.data(), sizeof sequence);
            // Rebuilding the value from its own leading number catches a body that mixes two
            // writes or was cut short.
            ASSERT_EQ(read.bytes, wholeValue(sequence)) << "round " << round;
            ASSERT_EQ(sequence % kKeys, slot % kKeys);
            ASSERT_EQ(sequence % kNames, slot % kNames);
        }
        if (acknowledged) {
            const RegistryCalls::Read last
                = queryAt(keyPath(*acknowledged).c_str(), valueName(*acknowledged).c_str());
            ASSERT_EQ(last.answer, 0) << "round " << round;
            std::uint64_t sequence = 0;
            std::memcpy(&sequence, last.bytes.data(), sizeof sequence);
            EXPECT_GE(sequence, *acknowledged) << "round " << round;
        }
        // A writer killed early may not have created the machine store file yet.
        if (std::filesystem::exists(machineFile())) {
            EXPECT_EQ(integrityOf(machineFile()), "ok") << "round " << round;
        }
    }
}

} // namespace
} // namespace tarnwick::testing
