#include "platform/posix/SqliteStatement.h"

#include <sqlite3.h>

namespace tarnwick::posix {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql)
    : m_prepareResult(
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr))
    , m_lifetime(Lifetime::OneUse)
{
}

SqliteStatement::SqliteStatement(sqlite3_stmt* kept, int prepareResult)
    : m_statement(kept)
    , m_prepareResult(prepareResult)
    , m_lifetime(Lifetime::Kept)
{
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_statement(other.m_statement)
    , m_prepareResult(other.m_prepareResult)
    , m_lifetime(other.m_lifetime)
{
    other.m_statement = nullptr;
}

SqliteStatement::~SqliteStatement()
{
    if (m_lifetime == Lifetime::OneUse) {
        sqlite3_finalize(m_statement);
    } else if (m_statement != nullptr) {
        // A kept statement left mid-step would hold its read lock until its next use.
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
}

int SqliteStatement::bindBlob(int index, const void* data, std::size_t size)
{
    // A null pointer would bind SQL NULL; an empty value must stay an empty blob. The
    // bytes are bound without a copy: they outlive the statement's use.
    static const char empty = 0;
    return sqlite3_bind_blob64(m_statement, index, size == 0 ? &empty : data, size, SQLITE_STATIC);
}

int SqliteStatement::bindInt64(int index, std::int64_t value)
{
    return sqlite3_bind_int64(m_statement, index, value);
}

int SqliteStatement::step()
{
    if (m_prepareResult != SQLITE_OK) {
        return m_prepareResult;
    }
    return sqlite3_step(m_statement);
}

std::int64_t SqliteStatement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::string SqliteStatement::columnBlob(int column) const
{
    std::string bytes;
    columnBlob(column, bytes);
    return bytes;
}

void SqliteStatement::columnBlob(int column, std::string& into) const
{
    const void* data = sqlite3_column_blob(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    if (data == nullptr || size <= 0) {
        into.clear();
        return;
    }
    into.assign(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

} // namespace tarnwick::posix
