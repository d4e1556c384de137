#include "platform/posix/RegistryDatabase.h"

#include "platform/posix/FilePermission.h"
#include "platform/posix/NameFolding.h"
#include "platform/posix/SqliteStatement.h"
#include "platform/posix/SqliteTransaction.h"

#include <cerrno>
#include <chrono>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <utility>

namespace tarnwick::posix {

namespace {

// Windows answers beyond the seam's common ones, for failures of the store itself.
constexpr win::LONG kErrorBusy = 170;
constexpr win::LONG kErrorRegistryCorrupt = 1015;
constexpr win::LONG kErrorRegistryIoFailed = 1016;
constexpr win::LONG kErrorKeyDeleted = 1018;

// Long enough to ride out another process's burst of writes; a writer holds the lock
// only for the few statements of one call.
constexpr auto kBusyTimeout = std::chrono::seconds(15);

// Waits in short steps while another process holds the lock. SQLite's own timeout backs
// off to 100 ms naps, far longer than one call holds the lock, so two busy writers would
// spend most of their time asleep.
int waitWhileBusy(void* started, int attempt)
{
    auto& since = *static_cast<std::chrono::steady_clock::time_point*>(started);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) {
        since = now;
    } else if (now - since > kBusyTimeout) {
        return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(attempt < 20 ? 1 : 5));
    return 1;
}

constexpr std::string_view kSchema = R"(
CREATE TABLE IF NOT EXISTS keys(
    id INTEGER PRIMARY KEY,
    parent INTEGER REFERENCES keys(id),
    hive INTEGER NOT NULL,
    name BLOB NOT NULL,
    fold BLOB NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS keys_by_name ON keys(parent, fold);
CREATE TABLE IF NOT EXISTS vals(
    key INTEGER NOT NULL REFERENCES keys(id),
    name BLOB NOT NULL,
    fold BLOB NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY(key, fold)) WITHOUT ROWID;
INSERT OR IGNORE INTO keys(id, parent, hive, name, fold) VALUES
    (1, NULL, 2147483648, x'', x''), (2, NULL, 2147483649, x'', x''),
    (3, NULL, 2147483650, x'', x''), (4, NULL, 2147483651, x'', x''),
    (5, NULL, 2147483652, x'', x''), (6, NULL, 2147483653, x'', x''),
    (7, NULL, 2147483654, x'', x'');
PRAGMA user_version = 1;
)";

// Creates `folder` and its missing parents; answers a Windows code.
win::LONG createFolder(const std::string& folder)
{
    for (std::size_t slash = 1; slash <= folder.size(); ++slash) {
        if (slash != folder.size() && folder[slash] != '/') {
            continue;
        }
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            const bool denied = errno == EACCES || errno == EPERM || errno == EROFS;
            return denied ? win::ERROR_ACCESS_DENIED : win::ERROR_PATH_NOT_FOUND;
        }
    }
    return win::ERROR_SUCCESS;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

RegistryDatabase::RegistryDatabase(std::string path)
    : m_path(std::move(path))
{
}

RegistryDatabase::~RegistryDatabase() { close(); }

std::int64_t RegistryDatabase::rootKey(win::HKEY hive)
{
    return static_cast<std::int64_t>(hive - win::HKEY_CLASSES_ROOT) + 1;
}

void RegistryDatabase::close()
{
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_writable = false;
    m_schemaReady = false;
}

win::LONG RegistryDatabase::answerFor(int sqliteResult) const
{
    switch (sqliteResult & 0xFF) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
        return win::ERROR_SUCCESS;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return win::ERROR_ACCESS_DENIED;
    case SQLITE_CANTOPEN: {
        const int error = m_db != nullptr ? sqlite3_system_errno(m_db) : 0;
        const bool denied = error == EACCES || error == EPERM || error == EROFS;
        return denied ? win::ERROR_ACCESS_DENIED : kErrorRegistryIoFailed;
    }
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return kErrorBusy;
    case SQLITE_NOMEM:
    case SQLITE_TOOBIG:
        return win::ERROR_NOT_ENOUGH_MEMORY;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_SCHEMA:
        return kErrorRegistryCorrupt;
    default:
        return kErrorRegistryIoFailed;
    }
}

win::LONG RegistryDatabase::checkWritable() const
{
    switch (FilePermission::ofFile(m_path)) {
    case FilePermission::State::Writable:
    case FilePermission::State::Missing:
        return win::ERROR_SUCCESS;
    default:
        return win::ERROR_ACCESS_DENIED;
    }
}

win::LONG RegistryDatabase::openConnection(int flags)
{
    const int result = sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr);
    if (result != SQLITE_OK) {
        const win::LONG answer = answerFor(result);
        close();
        return answer;
    }
    sqlite3_busy_handler(m_db, waitWhileBusy, &m_busySince);
    sqlite3_extended_result_codes(m_db, 1);
    m_writable = (flags & SQLITE_OPEN_READWRITE) != 0;
    if (m_writable) {
        // A rollback journal rather than a write-ahead log keeps the file readable
        // through a read-only connection when its permission bits forbid writing.
        // FULL syncs every commit, so a power cut keeps the last answered write.
        sqlite3_exec(m_db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL", nullptr,
            nullptr, nullptr);
    }
    return win::ERROR_SUCCESS;
}

bool RegistryDatabase::hasSchema()
{
    SqliteStatement probe(
        m_db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'vals'");
    return probe.step() == SQLITE_ROW;
}

win::LONG RegistryDatabase::ensureSchema()
{
    if (m_schemaReady) {
        return win::ERROR_SUCCESS;
    }
    if (!hasSchema()) {
        SqliteTransaction transaction(m_db);
        if (transaction.begun() != SQLITE_OK) {
            return answerFor(transaction.begun());
        }
        const int result
            = sqlite3_exec(m_db, std::string(kSchema).c_str(), nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) {
            return answerFor(result);
        }
        const int committed = transaction.commit();
        if (committed != SQLITE_OK) {
            return answerFor(committed);
        }
    }
    m_schemaReady = true;
    return win::ERROR_SUCCESS;
}

win::LONG RegistryDatabase::open(Access access)
{
    const FilePermission::State state = FilePermission::ofFile(m_path);
    if (state == FilePermission::State::Unreachable) {
        return win::ERROR_ACCESS_DENIED;
    }
    if (access == Access::Read) {
        if (m_db == nullptr) {
            if (state == FilePermission::State::Missing) {
                return win::ERROR_FILE_NOT_FOUND;
            }
            const int flags = state == FilePermission::State::Writable ? SQLITE_OPEN_READWRITE
                                                                       : SQLITE_OPEN_READONLY;
            if (const win::LONG opened = openConnection(flags); opened != win::ERROR_SUCCESS) {
                return opened;
            }
        }
        // A store whose creation was cut short holds no tables yet: nothing is stored.
        if (!m_schemaReady && !hasSchema()) {
            return win::ERROR_FILE_NOT_FOUND;
        }
        m_schemaReady = true;
        return win::ERROR_SUCCESS;
    }

    if (state == FilePermission::State::ReadOnly) {
        return win::ERROR_ACCESS_DENIED;
    }
    if (state == FilePermission::State::Missing) {
        close(); // a connection to a file deleted since would write into nothing
        if (const win::LONG made = createFolder(folderOf(m_path)); made != win::ERROR_SUCCESS) {
            return made;
        }
    }
    if (m_db != nullptr && !m_writable) {
        close();
    }
    if (m_db == nullptr) {
        const win::LONG opened = openConnection(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (opened != win::ERROR_SUCCESS) {
            return opened;
        }
    }
    return ensureSchema();
}

win::LONG RegistryDatabase::findKey(
    std::int64_t parent, const std::vector<std::string>& levels, std::int64_t& key)
{
    key = parent;
    if (levels.empty()) {
        return win::ERROR_SUCCESS; // the roots exist before the store does
    }
    if (const win::LONG opened = open(Access::Read); opened != win::ERROR_SUCCESS) {
        return opened;
    }
    for (const std::string& level : levels) {
        SqliteStatement select(m_db, "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2");
        select.bindInt64(1, key);
        select.bindBlob(2, NameFolding::fold(level));
        const int result = select.step();
        if (result == SQLITE_DONE) {
            return win::ERROR_FILE_NOT_FOUND;
        }
        if (result != SQLITE_ROW) {
            return answerFor(result);
        }
        key = select.columnInt64(0);
    }
    return win::ERROR_SUCCESS;
}

win::LONG RegistryDatabase::createKey(
    std::int64_t parent, const std::vector<std::string>& levels, std::int64_t& key, bool& created)
{
    created = false;
    if (const win::LONG opened = open(Access::Write); opened != win::ERROR_SUCCESS) {
        return opened;
    }
    SqliteTransaction transaction(m_db);
    if (transaction.begun() != SQLITE_OK) {
        return answerFor(transaction.begun());
    }
    key = parent;
    bool madeAny = false;
    for (const std::string& level : levels) {
        SqliteStatement select(m_db, "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2");
        select.bindInt64(1, key);
        select.bindBlob(2, NameFolding::fold(level));
        const int found = select.step();
        if (found == SQLITE_ROW) {
            key = select.columnInt64(0);
            continue;
        }
        if (found != SQLITE_DONE) {
            return answerFor(found);
        }
        SqliteStatement insert(m_db,
            "INSERT INTO keys(parent, hive, name, fold) "
            "SELECT ?1, hive, ?2, ?3 FROM keys WHERE id = ?1");
        insert.bindInt64(1, key);
        insert.bindBlob(2, level);
        insert.bindBlob(3, NameFolding::fold(level));
        const int inserted = insert.step();
        if (inserted != SQLITE_DONE) {
            return answerFor(inserted);
        }
        if (sqlite3_changes(m_db) == 0) {
            return kErrorKeyDeleted; // the parent row is gone: the store was replaced
        }
        key = sqlite3_last_insert_rowid(m_db);
        madeAny = true;
    }
    if (const int committed = transaction.commit(); committed != SQLITE_OK) {
        return answerFor(committed);
    }
    created = madeAny;
    return win::ERROR_SUCCESS;
}

win::LONG RegistryDatabase::queryValue(
    std::int64_t key, std::string_view name, win::DWORD& type, std::string& data)
{
    if (const win::LONG opened = open(Access::Read); opened != win::ERROR_SUCCESS) {
        return opened;
    }
    SqliteStatement select(m_db, "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2");
    select.bindInt64(1, key);
    select.bindBlob(2, NameFolding::fold(name));
    const int result = select.step();
    if (result == SQLITE_DONE) {
        return win::ERROR_FILE_NOT_FOUND;
    }
    if (result != SQLITE_ROW) {
        return answerFor(result);
    }
    type = static_cast<win::DWORD>(select.columnInt64(0));
    data = select.columnBlob(1);
    return win::ERROR_SUCCESS;
}

win::LONG RegistryDatabase::setValue(
    std::int64_t key, std::string_view name, win::DWORD type, std::string_view data)
{
    if (const win::LONG opened = open(Access::Write); opened != win::ERROR_SUCCESS) {
        return opened;
    }
    SqliteTransaction transaction(m_db);
    if (transaction.begun() != SQLITE_OK) {
        return answerFor(transaction.begun());
    }
    // An existing value keeps the spelling of its name, as it does on Windows.
    SqliteStatement upsert(m_db,
        "INSERT INTO vals(key, name, fold, type, data) "
        "SELECT ?1, ?2, ?3, ?4, ?5 FROM keys WHERE id = ?1 "
        "ON CONFLICT(key, fold) DO UPDATE "
        "SET type = excluded.type, data = excluded.data");
    upsert.bindInt64(1, key);
    upsert.bindBlob(2, name);
    upsert.bindBlob(3, NameFolding::fold(name));
    upsert.bindInt64(4, type);
    upsert.bindBlob(5, data);
    const int result = upsert.step();
    if (result != SQLITE_DONE) {
        return answerFor(result);
    }
    if (sqlite3_changes(m_db) == 0) {
        return kErrorKeyDeleted;
    }
    return answerFor(transaction.commit());
}

win::LONG RegistryDatabase::deleteValue(std::int64_t key, std::string_view name)
{
    // Deleting from a store that was never written must not create it.
    if (FilePermission::ofFile(m_path) == FilePermission::State::Missing) {
        return win::ERROR_FILE_NOT_FOUND;
    }
    if (const win::LONG opened = open(Access::Write); opened != win::ERROR_SUCCESS) {
        return opened;
    }
    SqliteTransaction transaction(m_db);
    if (transaction.begun() != SQLITE_OK) {
        return answerFor(transaction.begun());
    }
    SqliteStatement remove(m_db, "DELETE FROM vals WHERE key = ?1 AND fold = ?2");
    remove.bindInt64(1, key);
    remove.bindBlob(2, NameFolding::fold(name));
    const int result = remove.step();
    if (result != SQLITE_DONE) {
        return answerFor(result);
    }
    if (sqlite3_changes(m_db) == 0) {
        return win::ERROR_FILE_NOT_FOUND;
    }
    return answerFor(transaction.commit());
}

} // namespace tarnwick::posix
