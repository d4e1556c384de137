#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tarnwick::posix {

/// One use of a prepared SQLite statement. A statement prepared for this use alone is
/// finalised at the end; one kept by its owner for many calls is only reset, so the next
/// use finds it unbound and ready. Every method answers the SQLite result code; the
/// caller maps it to a Windows answer.
class SqliteStatement {
public:
    enum class Lifetime { OneUse, Kept };

    SqliteStatement(sqlite3* db, std::string_view sql); // prepared for this use alone
    SqliteStatement(sqlite3_stmt* kept, int prepareResult); // prepared and kept by its owner
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    int prepared() const { return m_prepareResult; }

    // Parameters count from 1. Bytes are bound as blobs: names and data are raw bytes
    // in whatever 8-bit code page the caller uses, never reinterpreted as text. They are
    // not copied, so they must outlive this use of the statement.
    int bindBlob(int index, const void* data, std::size_t size);
    int bindBlob(int index, std::string_view bytes)
    {
        return bindBlob(index, bytes.data(), bytes.size());
    }
    int bindInt64(int index, std::int64_t value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();

    std::int64_t columnInt64(int column) const;
    std::string columnBlob(int column) const;
    void columnBlob(int column, std::string& into) const; // reuses what `into` holds

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_prepareResult;
    Lifetime m_lifetime;
};

} // namespace tarnwick::posix
