#pragma once

#include "platform/posix/LockWait.h"
#include "platform/posix/SqliteStatement.h"
#include "platform/winapi/WinTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tarnwick::posix {

/// One registry store file: keys in a tree below the roots of its hives, and typed
/// values as raw bytes. The file (0600) and its missing folders (0700) are created on
/// the first write only; until then every read answers 2. Each call is one transaction,
/// so another process, or a crash in the middle of a write, sees the store before or
/// after the call, never between. Every method answers a Windows error code: besides the
/// common ones, 170 when another process held the store's lock for the whole of the
/// call's time, 1015 for a damaged store and 112 for a full disk.
class RegistryDatabase {
public:
    explicit RegistryDatabase(std::string path);
    ~RegistryDatabase();
    RegistryDatabase(const RegistryDatabase&) = delete;
    RegistryDatabase& operator=(const RegistryDatabase&) = delete;

    // The row of a hive's root key, the same in every store file.
    static std::int64_t rootKey(win::HKEY hive);

    // Starts one API call: its waits for another process's lock share one time limit,
    // and a store file replaced on disk since the last call is noticed and reopened.
    void beginCall();
    // Counts the store files this object has had open; a key row found in one means
    // nothing in the next.
    std::uint64_t generation() const { return m_generation; }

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
    // The statements every call uses, prepared once per connection.
    enum class Query { FindKey, InsertKey, SelectValue, UpsertValue, DeleteValue, Count };

    struct FileIdentity {
        dev_t device = 0;
        ino_t inode = 0;
    };

    // A store that does not exist answers 2 to a read; a write creates it.
    win::LONG openToRead();
    win::LONG openToWrite();
    // Opens the store to write and runs `body` in one transaction, committed when it
    // answers 0.
    template <class Body> win::LONG inWriteTransaction(Body&& body);
    win::LONG openConnection(int flags);
    // Makes the store file, empty, where there was none: the one place a store comes into
    // being. Its tables follow in createSchema.
    win::LONG createFile();
    win::LONG ensureSchema();
    // Fills a store that has no tables yet, new or left so by a creation cut short: its
    // tables, the hives' roots and the folding version, in one transaction.
    win::LONG createSchema();

    // Names are found by their folds; a store folded under other case tables than this
    // program's is folded anew, keys and values, in one transaction.
    win::LONG refold();
    bool foldedByThisVersion();
    win::LONG refoldKeys();
    win::LONG refoldValues();
    win::LONG recordFoldingVersion();

    // Steps `query` for the row of `name` under the key row `key`: SQLITE_ROW after `read`
    // has read the row, SQLITE_DONE when there is none, else the error.
    template <class Read>
    int lookUp(Query query, std::int64_t key, std::string_view name, Read&& read);
    int findLevel(std::int64_t parent, std::string_view level, std::int64_t& key);
    win::LONG insertLevel(std::int64_t parent, std::string_view level, std::int64_t& key);

    int hasTable(std::string_view name);
    void close();
    SqliteStatement statement(Query query);
    win::LONG answerFor(int sqliteResult) const;
    static int waitWhileBusy(void* database, int attempt);

    std::string m_path;
    sqlite3* m_db = nullptr;
    std::array<sqlite3_stmt*, static_cast<std::size_t>(Query::Count)> m_statements {};
    bool m_writable = false;
    bool m_schemaReady = false;
    bool m_foldingChecked = false;
    FileIdentity m_identity;
    std::uint64_t m_generation = 0;
    LockWait::Deadline m_deadline;
};

} // namespace tarnwick::posix
