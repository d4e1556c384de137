/*
 * Keeps one registry store in an SQLite file. A keys table forms a tree below one root row per
 * hive, a values table is keyed by key and folded name, and a folding table records which
 * NameFolding version made the folds. Lookups compare folds, so names that fold alike find the
 * same row, while the stored name keeps its spelling. Each call starts with beginCall, which sets
 * the lock-wait deadline and drops the connection when the file was replaced. Reads open lazily,
 * and read-only when the file cannot be written, while writes go through inWriteTransaction, which
 * creates the file and schema on demand. When the recorded folding version differs, every fold is
 * recomputed in one transaction before use.
 */
#include "platform/posix/RegistryDatabase.h"

#include "platform/posix/FilePermission.h"
#include "platform/posix/NameFolding.h"
#include "platform/posix/SqliteTransaction.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tarnwick::posix {

namespace {

// Key names are unique per parent by fold rather than by spelling, through keys_by_name. Root rows
// have a NULL parent, which the unique index never finds equal to another, so roots are kept apart
// by their explicit ids.
constexpr std::string_view kKeysTable = R"(
CREATE TABLE IF NOT EXISTS keys(
    id INTEGER PRIMARY KEY,
    parent INTEGER REFERENCES keys(id),
    hive INTEGER NOT NULL,
    name BLOB NOT NULL,
    fold BLOB NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS keys_by_name ON keys(parent, fold);
)";

constexpr std::string_view kFoldingTable
    = "CREATE TABLE IF NOT EXISTS folding(version BLOB NOT NULL);";

// The values' table, made with the store and made again under another name when its
// names are folded anew.
std::string valuesTable(std::string_view name)
{
    // WITHOUT ROWID with the (key, fold) primary key makes the table itself the index by which
    // values are found, and lets a key hold only one value per fold.
    return "CREATE TABLE IF NOT EXISTS " + std::string(name) + R"((
    key INTEGER NOT NULL REFERENCES keys(id),
    name BLOB NOT NULL,
    fold BLOB NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY(key, fold)) WITHOUT ROWID;
)";
}

// Every table of a new store, and the rows of the hives' roots.
std::string newStoreSql()
{
    // user_version is set to 1; OR IGNORE keeps the root inserts harmless on a store that already
    // has those rows.
    std::string sql = std::string(kKeysTable) + valuesTable("vals") + std::string(kFoldingTable)
        + "PRAGMA user_version = 1;";
    // One root row per hive handle from HKEY_CLASSES_ROOT through HKEY_DYN_DATA, with the id
    // rootKey gives: the first handle gets id 1, the next id 2, and so on.
    for (win::HKEY hive = win::HKEY_CLASSES_ROOT; hive <= win::HKEY_DYN_DATA; ++hive) {
        sql += "INSERT OR IGNORE INTO keys(id, parent, hive, name, fold) VALUES("
            + std::to_string(RegistryDatabase::rootKey(hive)) + ", NULL, " + std::to_string(hive)
            + ", x'', x'');";
    }
    return sql;
}

// statement() indexes this array by the Query value, so its order must follow that enumeration.
// Both inserts take their row from a SELECT on keys WHERE id = ?1. So they add nothing when the
// key named by ?1 is gone, and a new key copies its hive from its parent.
constexpr std::array<std::string_view, 5> kQueries {
    "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2",
    "INSERT INTO keys(parent, hive, name, fold) SELECT ?1, hive, ?2, ?3 FROM keys WHERE id = ?1",
    "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2",
    // An existing value keeps the spelling of its name, as it does on Windows.
    "INSERT INTO vals(key, name, fold, type, data) SELECT ?1, ?2, ?3, ?4, ?5 FROM keys "
    "WHERE id = ?1 ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = "
    "excluded.data",
    "DELETE FROM vals WHERE key = ?1 AND fold = ?2",
};

// A read-only file system counts as denied, like a missing permission.
bool deniedErrno(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Creates `folder` and its missing parents, readable by the owner alone; answers a
// Windows code.
win::LONG createFolders(const std::filesystem::path& folder)
{
    // The path is built one element at a time so each missing level is made with mode 0700. A
    // level that already exists is passed over, and any other failure stops at that level.
    std::filesystem::path part;
    for (const std::filesystem::path& element : folder) {
        part /= element;
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return deniedErrno(errno) ? win::ERROR_ACCESS_DENIED : win::ERROR_PATH_NOT_FOUND;
        }
    }
    return win::ERROR_SUCCESS;
}

int execute(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

// A fold that no name can have, for a name that has come to fold like a sibling's:
// such pairs can exist only in a store folded under older tables, and the value must
// stay where it is.
std::string apartFold(const std::string& fold, std::int64_t row)
{
    // Fold "abc" for row 12 becomes "abc", a null byte, then "12".
    return fold + '\0' + std::to_string(row);
}

// A key's or a value's name as stored, with what it must be unique under.
struct StoredName {
    std::int64_t row; // a key's own row; a value's key
    std::int64_t owner; // a key's parent; a value's key
    std::string name;
    std::string fold;
};

// Columns 0 to 3 fill row, owner, name and fold in that order. SQLITE_DONE becomes SQLITE_OK, and
// any other step result is answered as it is, with the rows read so far left in `names`.
int storedNames(sqlite3* db, std::string_view sql, std::vector<StoredName>& names)
{
    SqliteStatement select(db, sql);
    int step = SQLITE_ROW;
    while ((step = select.step()) == SQLITE_ROW) {
        names.push_back({ select.columnInt64(0), select.columnInt64(1), select.columnBlob(2),
            select.columnBlob(3) });
    }
    return step == SQLITE_DONE ? SQLITE_OK : step;
}

} // namespace

RegistryDatabase::RegistryDatabase(std::string path)
    : m_path(std::move(path))
{
}

RegistryDatabase::~RegistryDatabase() { close(); }

std::int64_t RegistryDatabase::rootKey(win::HKEY hive)
{
    // HKEY_CLASSES_ROOT gives 1 and each later hive handle the next number, matching the root rows
    // newStoreSql inserts.
    return static_cast<std::int64_t>(hive - win::HKEY_CLASSES_ROOT) + 1;
}

void RegistryDatabase::close()
{
    // Statements are finalized before the connection closes so sqlite3_close_v2 can release it at
    // once. The flags reset so the next open checks schema and folding again.
    for (sqlite3_stmt*& kept : m_statements) {
        sqlite3_finalize(kept);
        kept = nullptr;
    }
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_writable = false;
    m_schemaReady = false;
    m_foldingChecked = false;
}

void RegistryDatabase::beginCall()
{
    // The deadline is set at the start of every call, with or without a connection, so all busy
    // waits in one call share one limit.
    m_deadline = LockWait::deadlineFromNow();
    if (m_db == nullptr) {
        return;
    }
    // A backup restored over the store, or the store removed, leaves this connection on
    // a file nobody else sees any more.
    struct stat info { };
    // The device and inode recorded at open must still match the path. A failed stat or a
    // different file closes the connection, and m_generation goes up by one.
    if (::stat(m_path.c_str(), &info) != 0 || info.st_dev != m_identity.device
        || info.st_ino != m_identity.inode) {
        close();
        ++m_generation;
    }
}

int RegistryDatabase::waitWhileBusy(void* database, int attempt)
{
    // SQLite's own timeout backs off to 100 ms naps, far longer than one call holds the
    // lock, so two busy writers would spend most of their time asleep.
    const auto& self = *static_cast<const RegistryDatabase*>(database);
    // The first 20 attempts nap 1 ms and later ones 5 ms; when napBefore declines, 0 tells SQLite
    // to stop and report SQLITE_BUSY.
    const auto nap = std::chrono::milliseconds(attempt < 20 ? 1 : 5);
    return LockWait::napBefore(self.m_deadline, nap) ? 1 : 0;
}

win::LONG RegistryDatabase::answerFor(int sqliteResult) const
{
    // The operating system's error behind the last failure tells a denied open from other open
    // failures, and a full disk from other I/O errors.
    const int error = m_db != nullptr ? sqlite3_system_errno(m_db) : 0;
    // Extended result codes are on, so the low byte picks the primary code;
    // SQLITE_IOERR_SHORT_READ is compared in full below.
    switch (sqliteResult & 0xFF) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
        return win::ERROR_SUCCESS;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return win::ERROR_ACCESS_DENIED;
    case SQLITE_CANTOPEN:
        return deniedErrno(error) ? win::ERROR_ACCESS_DENIED : win::ERROR_REGISTRY_IO_FAILED;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return win::ERROR_BUSY;
    case SQLITE_NOMEM:
    case SQLITE_TOOBIG:
        return win::ERROR_NOT_ENOUGH_MEMORY;
    case SQLITE_FULL:
        return win::ERROR_DISK_FULL;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return win::ERROR_REGISTRY_CORRUPT;
    case SQLITE_IOERR:
        if (error == ENOSPC || error == EDQUOT) {
            return win::ERROR_DISK_FULL;
        }
        // A page beyond the end of a file cut short reads as nothing.
        return sqliteResult == SQLITE_IOERR_SHORT_READ ? win::ERROR_REGISTRY_CORRUPT
                                                       : win::ERROR_REGISTRY_IO_FAILED;
    default:
        return win::ERROR_REGISTRY_IO_FAILED;
    }
}

win::LONG RegistryDatabase::checkWritable() const
{
    // A missing file counts as writable, since openToWrite creates it.
    switch (FilePermission::ofFile(m_path)) {
    case FilePermission::State::Writable:
    case FilePermission::State::Missing:
        return win::ERROR_SUCCESS;
    default:
        return win::ERROR_ACCESS_DENIED;
    }
}

SqliteStatement RegistryDatabase::statement(Query query)
{
    // A statement that could not be prepared (the store busy or damaged) is tried again
    // on its next use.
    const auto index = static_cast<std::size_t>(query);
    int prepared = SQLITE_OK;
    if (m_statements[index] == nullptr) {
        // Each query is prepared once per connection, marked persistent, and kept in m_statements
        // until close finalizes it.
        const std::string_view sql = kQueries[index];
        prepared = sqlite3_prepare_v3(m_db, sql.data(), static_cast<int>(sql.size()),
            SQLITE_PREPARE_PERSISTENT, &m_statements[index], nullptr);
    }
    return SqliteStatement(m_statements[index], prepared);
}

win::LONG RegistryDatabase::createFile()
{
    const std::filesystem::path path(m_path);
    if (const win::LONG made = createFolders(path.parent_path()); made != win::ERROR_SUCCESS) {
        return made;
    }
    // Made here rather than by SQLite so that nobody else can read it, from the start;
    // SQLite gives its journal the same permissions.
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Accepting EEXIST from an O_EXCL open means a file made in between by another process is used
    // as it is, never truncated.
    if (fd < 0 && errno != EEXIST) {
        return deniedErrno(errno) ? win::ERROR_ACCESS_DENIED : win::ERROR_PATH_NOT_FOUND;
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return win::ERROR_SUCCESS;
}

win::LONG RegistryDatabase::openConnection(int flags)
{
    // A failed open can still leave a handle in m_db, which close() releases. answerFor runs
    // first, while m_db can still give the system error.
    const int result = sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr);
    if (result != SQLITE_OK) {
        const win::LONG answer = answerFor(result);
        close();
        return answer;
    }
    struct stat info { };
    // beginCall later compares against this identity; if this stat fails, the earlier identity
    // stays.
    if (::stat(m_path.c_str(), &info) == 0) {
        m_identity = { info.st_dev, info.st_ino };
    }
    // The busy handler keeps `this`, so the object must not move while a connection is open.
    sqlite3_busy_handler(m_db, waitWhileBusy, this);
    sqlite3_extended_result_codes(m_db, 1);
    m_writable = (flags & SQLITE_OPEN_READWRITE) != 0;
    if (m_writable) {
        // A rollback journal rather than a write-ahead log keeps the file readable
        // through a read-only connection when its permission bits forbid writing.
        // FULL syncs every commit, so a power cut keeps the last answered write.
        execute(m_db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
    }
    return win::ERROR_SUCCESS;
}

int RegistryDatabase::hasTable(std::string_view name)
{
    // Answers SQLITE_ROW when the table exists, SQLITE_NOTFOUND when it does not, or the failing
    // step's code.
    SqliteStatement probe(m_db,
        "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = '" + std::string(name) + "'");
    const int result = probe.step();
    return result == SQLITE_DONE ? SQLITE_NOTFOUND : result;
}

win::LONG RegistryDatabase::ensureSchema()
{
    if (m_schemaReady) {
        return win::ERROR_SUCCESS;
    }
    // The values table stands for the whole schema, since createSchema makes every table in one
    // transaction.
    const int found = hasTable("vals");
    if (found != SQLITE_ROW && found != SQLITE_NOTFOUND) {
        return answerFor(found);
    }
    if (found == SQLITE_NOTFOUND) {
        if (const win::LONG made = createSchema(); made != win::ERROR_SUCCESS) {
            return made;
        }
    }
    m_schemaReady = true;
    // A store made just now has m_foldingChecked set by createSchema, so refold returns at once.
    return refold();
}

win::LONG RegistryDatabase::createSchema()
{
    // Tables, roots and folding version go in one transaction. A failure rolls all of it back,
    // leaving a file without tables that openToRead treats as holding nothing.
    SqliteTransaction transaction(m_db);
    if (transaction.begun() != SQLITE_OK) {
        return answerFor(transaction.begun());
    }
    if (const int result = execute(m_db, newStoreSql()); result != SQLITE_OK) {
        return answerFor(result);
    }
    if (const win::LONG recorded = recordFoldingVersion(); recorded != win::ERROR_SUCCESS) {
        return recorded;
    }
    if (const int committed = transaction.commit(); committed != SQLITE_OK) {
        return answerFor(committed);
    }
    m_foldingChecked = true;
    return win::ERROR_SUCCESS;
}

bool RegistryDatabase::foldedByThisVersion()
{
    if (hasTable("folding") != SQLITE_ROW) {
        return false;
    }
    SqliteStatement version(m_db, "SELECT version FROM folding");
    // Only the first row is read; recordFoldingVersion keeps the table to one row.
    return version.step() == SQLITE_ROW && version.columnBlob(0) == NameFolding::version();
}

win::LONG RegistryDatabase::recordFoldingVersion()
{
    // The table is made if an older store lacks it, then emptied before the current version goes
    // in.
    const std::string sql = std::string(kFoldingTable) + "DELETE FROM folding;";
    if (const int result = execute(m_db, sql); result != SQLITE_OK) {
        return answerFor(result);
    }
    SqliteStatement version(m_db, "INSERT INTO folding(version) VALUES(?1)");
    version.bindBlob(1, NameFolding::version());
    const int result = version.step();
    return result == SQLITE_DONE ? win::ERROR_SUCCESS : answerFor(result);
}

win::LONG RegistryDatabase::refold()
{
    if (m_foldingChecked) {
        return win::ERROR_SUCCESS;
    }
    if (foldedByThisVersion()) {
        m_foldingChecked = true;
        return win::ERROR_SUCCESS;
    }
    if (!m_writable) {
        return win::ERROR_SUCCESS; // a read-only store keeps its folds; most names agree
    }
    // Keys, values and the new version change in one transaction. A failure rolls all of it back
    // and leaves m_foldingChecked false, so a later call tries again.
    SqliteTransaction transaction(m_db);
    if (transaction.begun() != SQLITE_OK) {
        return answerFor(transaction.begun());
    }
    win::LONG answer = refoldKeys();
    if (answer == win::ERROR_SUCCESS) {
        answer = refoldValues();
    }
    if (answer == win::ERROR_SUCCESS) {
        answer = recordFoldingVersion();
    }
    if (answer == win::ERROR_SUCCESS) {
        answer = answerFor(transaction.commit());
    }
    m_foldingChecked = answer == win::ERROR_SUCCESS;
    return answer;
}

win::LONG RegistryDatabase::refoldKeys()
{
    std::vector<StoredName> keys;
    // The unique index is dropped while folds are rewritten one row at a time, since a new fold
    // can match a sibling's old fold not yet rewritten. It is made again at the end.
    int result = execute(m_db, "DROP INDEX IF EXISTS keys_by_name;");
    if (result == SQLITE_OK) {
        // Roots, which have no parent, keep their empty folds; ordering by id lets the older of
        // two keys that now fold alike keep the plain fold.
        result = storedNames(m_db,
            "SELECT id, parent, name, fold FROM keys WHERE parent IS NOT NULL ORDER BY id", keys);
    }
    if (result != SQLITE_OK) {
        return answerFor(result);
    }
    std::set<std::pair<std::int64_t, std::string>> taken;
    for (const StoredName& key : keys) {
        std::string fold = NameFolding::fold(key.name);
        // The second name of such a pair gets an apart fold ending in its own row id, which no
        // other key's apart fold can share.
        if (!taken.emplace(key.owner, fold).second) {
            fold = apartFold(fold, key.row);
        }
        SqliteStatement update(m_db, "UPDATE keys SET fold = ?2 WHERE id = ?1");
        update.bindInt64(1, key.row);
        update.bindBlob(2, fold);
        if ((result = update.step()) != SQLITE_DONE) {
            return answerFor(result);
        }
    }
    return answerFor(execute(m_db, "CREATE UNIQUE INDEX keys_by_name ON keys(parent, fold);"));
}

win::LONG RegistryDatabase::refoldValues()
{
    // The values move into a table of their own, since their folds are their primary key.
    std::vector<StoredName> values;
    int result = execute(m_db, valuesTable("refolded"));
    if (result == SQLITE_OK) {
        result
            = storedNames(m_db, "SELECT key, key, name, fold FROM vals ORDER BY key, fold", values);
    }
    if (result != SQLITE_OK) {
        return answerFor(result);
    }
    std::set<std::pair<std::int64_t, std::string>> taken;
    // apart counts clashes across the whole store, so each apart fold gets its own number: the
    // first ends in a null and "1", the next in a null and "2".
    std::int64_t apart = 0;
    for (const StoredName& value : values) {
        std::string fold = NameFolding::fold(value.name);
        if (!taken.emplace(value.owner, fold).second) {
            fold = apartFold(fold, ++apart);
        }
        SqliteStatement copy(m_db,
            "INSERT INTO refolded SELECT key, name, ?3, type, data FROM vals "
            "WHERE key = ?1 AND fold = ?2");
        copy.bindInt64(1, value.row);
        copy.bindBlob(2, value.fold);
        copy.bindBlob(3, fold);
        if ((result = copy.step()) != SQLITE_DONE) {
            return answerFor(result);
        }
    }
    // The old table is dropped and the new one takes its name inside the same transaction, so a
    // failure leaves the old table in place.
    return answerFor(execute(m_db, "DROP TABLE vals; ALTER TABLE refolded RENAME TO vals;"));
}

win::LONG RegistryDatabase::openToRead()
{
    if (m_db == nullptr) {
        // Unreachable answers access denied and Missing answers file not found. A store nobody may
        // write opens read-only, and a writable one opens read-write so later writes can reuse the
        // connection.
        const FilePermission::State state = FilePermission::ofFile(m_path);
        if (state == FilePermission::State::Unreachable) {
            return win::ERROR_ACCESS_DENIED;
        }
        if (state == FilePermission::State::Missing) {
            return win::ERROR_FILE_NOT_FOUND;
        }
        const int flags = state == FilePermission::State::Writable ? SQLITE_OPEN_READWRITE
                                                                   : SQLITE_OPEN_READONLY;
        if (const win::LONG opened = openConnection(flags); opened != win::ERROR_SUCCESS) {
            return opened;
        }
    }
    if (!m_schemaReady) {
        // A store whose creation was cut short holds no tables yet: nothing is stored.
        const int found = hasTable("vals");
        if (found != SQLITE_ROW) {
            return found == SQLITE_NOTFOUND ? win::ERROR_FILE_NOT_FOUND : answerFor(found);
        }
        m_schemaReady = true;
    }
    // A store another process holds busy is folded on a later call instead.
    refold();
    return win::ERROR_SUCCESS;
}

win::LONG RegistryDatabase::openToWrite()
{
    const FilePermission::State state = FilePermission::ofFile(m_path);
    if (state == FilePermission::State::Unreachable || state == FilePermission::State::ReadOnly) {
        return win::ERROR_ACCESS_DENIED;
    }
    if (state == FilePermission::State::Missing) {
        close(); // a connection to a file deleted since would write into nothing
        if (const win::LONG made = createFile(); made != win::ERROR_SUCCESS) {
            return made;
        }
    }
    // A read-only connection left by an earlier read is replaced by a read-write one.
    if (m_db != nullptr && !m_writable) {
        close();
    }
    if (m_db == nullptr) {
        if (const win::LONG opened = openConnection(SQLITE_OPEN_READWRITE);
            opened != win::ERROR_SUCCESS) {
            return opened;
        }
    }
    return ensureSchema();
}

template <class Body> win::LONG RegistryDatabase::inWriteTransaction(Body&& body)
{
    if (const win::LONG opened = openToWrite(); opened != win::ERROR_SUCCESS) {
        return opened;
    }
    SqliteTransaction transaction(m_db);
    if (transaction.begun() != SQLITE_OK) {
        return answerFor(transaction.begun());
    }
    if (const win::LONG answer = body(); answer != win::ERROR_SUCCESS) {
        return answer; // rolled back as the transaction ends
    }
    // The commit's own failure, such as a busy lock, is the call's answer.
    return answerFor(transaction.commit());
}

template <class Read>
int RegistryDatabase::lookUp(Query query, std::int64_t key, std::string_view name, Read&& read)
{
    // FindKey and SelectValue both take the key as ?1 and the folded name as ?2.
    const std::string fold = NameFolding::fold(name);
    SqliteStatement select = statement(query);
    select.bindInt64(1, key);
    select.bindBlob(2, fold);
    const int result = select.step();
    // The step result goes back as it is: SQLITE_ROW for found, SQLITE_DONE for no such name,
    // anything else an error.
    if (result == SQLITE_ROW) {
        read(select);
    }
    return result;
}

int RegistryDatabase::findLevel(std::int64_t parent, std::string_view level, std::int64_t& key)
{
    return lookUp(Query::FindKey, parent, level,
        [&key](const SqliteStatement& row) { key = row.columnInt64(0); });
}

win::LONG RegistryDatabase::findKey(
    std::int64_t parent, const std::vector<std::string>& levels, std::int64_t& key)
{
    key = parent;
    if (levels.empty()) {
        return win::ERROR_SUCCESS; // the roots exist before the store does
    }
    if (const win::LONG opened = openToRead(); opened != win::ERROR_SUCCESS) {
        return opened;
    }
    for (const std::string& level : levels) {
        // Each level is looked for under the one before: levels {"A", "B"} find A under parent,
        // then B under A. The first missing level answers ERROR_FILE_NOT_FOUND.
        const int result = findLevel(key, level, key);
        if (result == SQLITE_DONE) {
            return win::ERROR_FILE_NOT_FOUND;
        }
        if (result != SQLITE_ROW) {
            return answerFor(result);
        }
    }
    return win::ERROR_SUCCESS;
}

win::LONG RegistryDatabase::createKey(
    std::int64_t parent, const std::vector<std::string>& levels, std::int64_t& key, bool& created)
{
    created = false;
    key = parent;
    bool madeAny = false;
    // The whole path is made in one transaction, so when a later level fails, the levels inserted
    // before it are rolled back too.
    const win::LONG answer = inWriteTransaction([&] {
        for (const std::string& level : levels) {
            const int found = findLevel(key, level, key);
            if (found == SQLITE_ROW) {
                continue;
            }
            if (found != SQLITE_DONE) {
                return answerFor(found);
            }
            if (const win::LONG inserted = insertLevel(key, level, key);
                inserted != win::ERROR_SUCCESS) {
                return inserted;
            }
            madeAny = true;
        }
        return win::ERROR_SUCCESS;
    });
    // created is true only when at least one level was inserted and the transaction committed.
    created = answer == win::ERROR_SUCCESS && madeAny;
    return answer;
}

win::LONG RegistryDatabase::insertLevel(
    std::int64_t parent, std::string_view level, std::int64_t& key)
{
    const std::string fold = NameFolding::fold(level);
    SqliteStatement insert = statement(Query::InsertKey);
    insert.bindInt64(1, parent);
    insert.bindBlob(2, level);
    insert.bindBlob(3, fold);
    if (const int inserted = insert.step(); inserted != SQLITE_DONE) {
        return answerFor(inserted);
    }
    // InsertKey selects from the parent's row, so a parent deleted by another process inserts
    // nothing.
    if (sqlite3_changes(m_db) == 0) {
        return win::ERROR_KEY_DELETED; // the parent row is gone
    }
    key = sqlite3_last_insert_rowid(m_db);
    return win::ERROR_SUCCESS;
}

win::LONG RegistryDatabase::queryValue(
    std::int64_t key, std::string_view name, win::DWORD& type, std::string& data)
{
    if (const win::LONG opened = openToRead(); opened != win::ERROR_SUCCESS) {
        return opened;
    }
    const int result = lookUp(Query::SelectValue, key, name, [&](const SqliteStatement& row) {
        type = static_cast<win::DWORD>(row.columnInt64(0));
        row.columnBlob(1, data);
    });
    // SQLITE_DONE means the key has no value with that fold.
    if (result == SQLITE_DONE) {
        return win::ERROR_FILE_NOT_FOUND;
    }
    return result == SQLITE_ROW ? win::ERROR_SUCCESS : answerFor(result);
}

win::LONG RegistryDatabase::setValue(
    std::int64_t key, std::string_view name, win::DWORD type, std::string_view data)
{
    const std::string fold = NameFolding::fold(name);
    return inWriteTransaction([&] {
        SqliteStatement upsert = statement(Query::UpsertValue);
        upsert.bindInt64(1, key);
        upsert.bindBlob(2, name);
        upsert.bindBlob(3, fold);
        upsert.bindInt64(4, type);
        upsert.bindBlob(5, data);
        if (const int result = upsert.step(); result != SQLITE_DONE) {
            return answerFor(result);
        }
        // No changed row means the key's row is missing, since the upsert selects from it.
        return sqlite3_changes(m_db) == 0 ? win::ERROR_KEY_DELETED : win::ERROR_SUCCESS;
    });
}

win::LONG RegistryDatabase::deleteValue(std::int64_t key, std::string_view name)
{
    // Deleting from a store that was never written must not create it.
    if (m_db == nullptr && FilePermission::ofFile(m_path) == FilePermission::State::Missing) {
        return win::ERROR_FILE_NOT_FOUND;
    }
    const std::string fold = NameFolding::fold(name);
    return inWriteTransaction([&] {
        SqliteStatement remove = statement(Query::DeleteValue);
        remove.bindInt64(1, key);
        remove.bindBlob(2, fold);
        if (const int result = remove.step(); result != SQLITE_DONE) {
            return answerFor(result);
        }
        // Deleting a value the key does not hold answers ERROR_FILE_NOT_FOUND, and the transaction
        // is rolled back.
        return sqlite3_changes(m_db) == 0 ? win::ERROR_FILE_NOT_FOUND : win::ERROR_SUCCESS;
    });
}

} // namespace tarnwick::posix
