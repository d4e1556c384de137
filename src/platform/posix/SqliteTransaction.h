#pragma once

struct sqlite3;

namespace tarnwick::posix {

/// A write transaction that takes the database's write lock at its start (so the busy
/// timeout, not a deadlock answer, settles a race with another process) and rolls back
/// unless committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(sqlite3* db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    int begun() const { return m_beginResult; } // SQLITE_OK when the lock is held
    int commit();

private:
    sqlite3* m_db;
    int m_beginResult;
    bool m_open;
};

} // namespace tarnwick::posix
