/*
 * Wraps one prepared statement whose binds record any failure in a sticky flag instead of
 * reporting it; nextRow and execute then refuse to step. A statement that fails to prepare stays
 * null, every bind marks it failed, and stepping returns false, so callers check only the final
 * result. The column readers are meant for use after nextRow has returned true.
 */
#include "SqlStatement.h"

#include <sqlite3.h>

namespace hallwise::services {

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr) !=
        SQLITE_OK) {
        m_statement = nullptr;
    }
}

SqlStatement::~SqlStatement() {
    // sqlite3_finalize accepts a null statement, so one that never prepared needs no test here.
    sqlite3_finalize(m_statement);
}

SqlStatement& SqlStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the viewed string may end before the
    // statement steps; |= keeps a failure set by any earlier bind.
    m_failed |= !m_statement || sqlite3_bind_text64(m_statement, index, text.data(), text.size(),
                                                    SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK;
    return *this;
}

SqlStatement& SqlStatement::bindBlob(int index, std::string_view bytes) {
    m_failed |= !m_statement || sqlite3_bind_blob64(m_statement, index, bytes.data(), bytes.size(),
                                                    SQLITE_TRANSIENT) != SQLITE_OK;
    return *this;
}

SqlStatement& SqlStatement::bind(int index, std::int64_t number) {
    m_failed |= !m_statement || sqlite3_bind_int64(m_statement, index, number) != SQLITE_OK;
    return *this;
}

SqlStatement& SqlStatement::bind(int index, std::optional<std::int64_t> number) {
    if (number) {
        return bind(index, *number);
    }
    m_failed |= !m_statement || sqlite3_bind_null(m_statement, index) != SQLITE_OK;
    return *this;
}

bool SqlStatement::nextRow() {
    // False both when rows run out and on an error; after a failed bind the step does not run at
    // all.
    return m_statement && !m_failed && sqlite3_step(m_statement) == SQLITE_ROW;
}

bool SqlStatement::execute() {
    if (!m_statement || m_failed) {
        return false;
    }
    int result = SQLITE_ROW;
    // Steps past any rows the statement yields, and only SQLITE_DONE counts as success, so an
    // insert rejected by a constraint returns false.
    while (result == SQLITE_ROW) {
        result = sqlite3_step(m_statement);
    }
    return result == SQLITE_DONE;
}

bool SqlStatement::isNullColumn(int index) const {
    return sqlite3_column_type(m_statement, index) == SQLITE_NULL;
}

std::int64_t SqlStatement::integerColumn(int index) const {
    return sqlite3_column_int64(m_statement, index);
}

std::string SqlStatement::textColumn(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
    // The length comes from sqlite3_column_bytes, so text with embedded zero bytes is kept whole;
    // a NULL column gives an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, index)))
                : std::string();
}

std::string SqlStatement::blobColumn(int index) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, index));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, index)))
                 : std::string();
}

std::optional<std::int64_t> SqlStatement::optionalIntegerColumn(int index) const {
    return isNullColumn(index) ? std::nullopt : std::optional(integerColumn(index));
}

} // namespace hallwise::services
