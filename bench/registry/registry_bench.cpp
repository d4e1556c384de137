// Reads and writes of one value through the registry functions, and the same statements on
// bare SQLite against the same store file, alternated in rounds; prints the median ratios.
#include "platform/posix/PosixRegistry.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using namespace tarnwick;
using Clock = std::chrono::steady_clock;

// Times a whole batch of back-to-back calls on the steady clock and returns the total in seconds,
// so clock overhead is paid once per batch rather than once per call.
double secondsFor(int count, const std::function<void()>& operation)
{
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i)
        operation();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes the values by copy so sorting leaves the caller's order alone; with the default 7 rounds
// it returns index 3, the fourth smallest ratio.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Ends the process with status 1 at the first failed setup step, so every later step can assume
// the key, the value and the store file exist.
void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "registry_bench: %s failed\n", what);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: registry_bench <empty folder> [rounds]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    constexpr int kReads = 20000;
    constexpr int kWrites = 100;

    posix::PosixRegistry registry(folder);
    win::HKEY key = 0;
    check(registry.RegCreateKeyExA(win::HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarnwick", 0, nullptr, 0,
              win::KEY_QUERY_VALUE | win::KEY_SET_VALUE, nullptr, &key, nullptr)
            == 0,
        "creating the key");
    const std::string path = "/usr/share/doc/tarnwick/HelpInfo.doc";
    check(registry.RegSetValueExA(key, "HelpFileName", 0, win::REG_SZ,
              reinterpret_cast<const win::BYTE*>(path.c_str()),
              static_cast<win::DWORD>(path.size() + 1))
            == 0,
        "storing the value");

    sqlite3* db = nullptr;
    // The store is opened without SQLITE_OPEN_CREATE, so this only succeeds because the registry
    // calls above have already made machine.sqlite in the folder.
    check(sqlite3_open_v2((folder + "/machine.sqlite").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK,
        "opening the store bare");
    // A DELETE journal with FULL sync makes every bare write a durable commit; the busy timeout
    // waits up to 2000 ms for the registry's own connection to release its lock instead of failing
    // at once.
    sqlite3_exec(
        db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2", -1, &select, nullptr);
    sqlite3_stmt* keyRow = nullptr;
    // The key's row id is found by walking the keys table: the row named software under parent 3,
    // then its child named tarnwick, matching names by their lower-cased blob in fold.
    sqlite3_prepare_v2(db,
        "SELECT id FROM keys WHERE parent = 3 AND fold = CAST('software' AS BLOB)", -1, &keyRow,
        nullptr);
    check(sqlite3_step(keyRow) == SQLITE_ROW, "finding the key bare");
    const std::int64_t row = sqlite3_column_int64(keyRow, 0);
    sqlite3_finalize(keyRow);
    sqlite3_prepare_v2(db,
        "SELECT id FROM keys WHERE parent = ?1 AND fold = CAST('tarnwick' AS BLOB)", -1, &keyRow,
        nullptr);
    sqlite3_bind_int64(keyRow, 1, row);
    check(sqlite3_step(keyRow) == SQLITE_ROW, "finding the key bare");
    const std::int64_t keyId = sqlite3_column_int64(keyRow, 0);
    sqlite3_finalize(keyRow);
    sqlite3_stmt* upsert = nullptr;
    // Parameter 2 fills both name and fold, and a second write to the same key and fold only
    // replaces data.
    sqlite3_prepare_v2(db,
        "INSERT INTO vals(key, name, fold, type, data) VALUES(?1, ?2, ?2, 4, ?3) "
        "ON CONFLICT(key, fold) DO UPDATE SET data = excluded.data",
        -1, &upsert, nullptr);

    char buffer[256];
    const std::string fold = "helpfilename";
    // Parameters are rebound and the statement reset on every call so it can be stepped again;
    // SQLITE_STATIC is used because fold outlives every step.
    const auto bareRead = [&] {
        sqlite3_bind_int64(select, 1, keyId);
        sqlite3_bind_blob(select, 2, fold.data(), static_cast<int>(fold.size()), SQLITE_STATIC);
        if (sqlite3_step(select) == SQLITE_ROW) {
            const int size = sqlite3_column_bytes(select, 1);
            std::copy_n(static_cast<const char*>(sqlite3_column_blob(select, 1)), size, buffer);
        }
        sqlite3_reset(select);
    };
    const auto registryRead = [&] {
        win::DWORD type = 0;
        // The size is reset to the buffer's capacity on each call, because the query overwrites it
        // with the stored length.
        win::DWORD size = sizeof buffer;
        registry.RegQueryValueExA(
            key, "HelpFileName", nullptr, &type, reinterpret_cast<win::BYTE*>(buffer), &size);
    };
    std::uint32_t counter = 0;
    const std::string counterName = "counter";
    const auto bareWrite = [&] {
        // Both writers bump the same counter, so every write stores a new value.
        ++counter;
        sqlite3_bind_int64(upsert, 1, keyId);
        sqlite3_bind_blob(
            upsert, 2, counterName.data(), static_cast<int>(counterName.size()), SQLITE_STATIC);
        sqlite3_bind_blob(upsert, 3, &counter, sizeof counter, SQLITE_STATIC);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    };
    const auto registryWrite = [&] {
        ++counter;
        registry.RegSetValueExA(key, "Counter", 0, win::REG_DWORD,
            reinterpret_cast<const win::BYTE*>(&counter), sizeof counter);
    };

    std::vector<double> readRatios;
    std::vector<double> writeRatios;
    // Each round times bare and registry work back to back, so a change in machine load touches
    // both sides. A ratio is bare over registry: 0.010 s bare against 0.0125 s registry gives
    // 0.80.
    for (int round = 0; round < rounds; ++round) {
        const double bare = secondsFor(kReads, bareRead);
        const double ours = secondsFor(kReads, registryRead);
        readRatios.push_back(bare / ours);
        const double bareW = secondsFor(kWrites, bareWrite);
        const double oursW = secondsFor(kWrites, registryWrite);
        writeRatios.push_back(bareW / oursW);
    }
    sqlite3_finalize(select);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    registry.RegCloseKey(key);
    std::printf("registry reads : %.2f of bare SQLite (target 0.80)\n", median(readRatios));
    std::printf("registry writes: %.2f of bare SQLite (target 1.00)\n", median(writeRatios));
    return 0;
}
