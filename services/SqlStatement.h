#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace hallwise::services {

/// One prepared SQLite statement, finalized with the object. Values are bound by position (from 1), so
/// no outside text ever becomes part of the SQL.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool isValid() const { return m_statement != nullptr; }
    SqlStatement& bind(int index, std::string_view text);
    SqlStatement& bindBlob(int index, std::string_view bytes);
    SqlStatement& bind(int index, std::int64_t number);
    /// Binds NULL when there is no number.
    SqlStatement& bind(int index, std::optional<std::int64_t> number);

    /// Steps once: true when a row is available.
    bool nextRow();
    /// Runs to completion; false on an error.
    bool execute();

    bool isNullColumn(int index) const;
    std::int64_t integerColumn(int index) const;
    std::string textColumn(int index) const;
    std::string blobColumn(int index) const;
    /// Nothing for a NULL column.
    std::optional<std::int64_t> optionalIntegerColumn(int index) const;

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_failed = false;
};

} // namespace hallwise::services
