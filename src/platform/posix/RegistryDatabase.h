#pragma once

#include "platform/win/WinTypes.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace tarnwick::posix {

/// One registry store file: keys in a tree below the roots of its hives, and typed
/// values as raw bytes. The file and its folder are created on the first write only;
/// until then every read answers 2. Each call is one transaction, so another process,
/// or a crash in the middle of a write, sees the store before or after the call, never
/// between. Every method answers a Windows error code.
class RegistryDatabase {
public:
    explicit RegistryDatabase(std::string path);
    ~RegistryDatabase();
    RegistryDatabase(const RegistryDatabase&) = delete;
    RegistryDatabase& operator=(const RegistryDatabase&) = delete;

    // The row of a hive's root key, the same in every store file.
    static std::int64_t rootKey(win::HKEY hive);

    // The key `levels` below `parent`; 2 when a level (or the whole store) is missing.
    win::LONG findKey(
        std::int64_t parent, const std::vector<std::string>& levels, std::int64_t& key);
    // As findKey, creating the missing levels; `created` tells whether any was.
    win::LONG createKey(std::int64_t parent, const std::vector<std::string>& levels,
        std::int64_t& key, bool& created);

    win::LONG queryValue(
        std::int64_t key, std::string_view name, win::DWORD& type, std::string& data);
    win::LONG setValue(
        std::int64_t key, std::string_view name, win::DWORD type, std::string_view data);
    win::LONG deleteValue(std::int64_t key, std::string_view name);

    // 0 when this process may write to the store, 5 when the file's permission bits or
    // its folder forbid it. A store that does not exist yet counts as writable.
    win::LONG checkWritable() const;

private:
    enum class Access { Read, Write };

    win::LONG open(Access access);
    win::LONG openConnection(int flags);
    win::LONG ensureSchema();
    bool hasSchema();
    void close();
    win::LONG answerFor(int sqliteResult) const;

    std::string m_path;
    sqlite3* m_db = nullptr;
    bool m_writable = false;
    bool m_schemaReady = false;
    std::chrono::steady_clock::time_point m_busySince; // of the lock being waited for
};

} // namespace tarnwick::posix
