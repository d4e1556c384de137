#include "platform/posix/SqliteTransaction.h"

#include <sqlite3.h>

namespace tarnwick::posix {

SqliteTransaction::SqliteTransaction(sqlite3* db)
    : m_db(db)
    , m_beginResult(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr))
    , m_open(m_beginResult == SQLITE_OK)
{
}

SqliteTransaction::~SqliteTransaction()
{
    if (m_open) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

int SqliteTransaction::commit()
{
    const int result = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) {
        m_open = false;
    }
    // A failed COMMIT (busy, disk full) leaves the transaction open; the destructor
    // rolls it back so the store stays as it was before this call.
    return result;
}

} // namespace tarnwick::posix
