#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace hallwise::services {

/// One SQLite connection on a file, made ready with its schema and a busy time-out, and closed with the
/// object. The stores that own one serialise their use of it.
class SqlConnection {
public:
    /// Opens or creates the file and runs the schema; nothing (and the reason) on failure. The file and
    /// those SQLite keeps beside it are readable and writable by their owner only.
    static std::unique_ptr<SqlConnection> open(const std::filesystem::path& file, std::string_view schema,
                                               std::string* error);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    sqlite3* handle() const { return m_db; }
    /// Runs fixed SQL text of the program; values from outside always go through SqlStatement bindings.
    bool run(std::string_view sql);
    /// Runs the work in one transaction: committed when it returns true, rolled back otherwise.
    bool inTransaction(const std::function<bool()>& work);
    /// The row id given by the last INSERT on this connection.
    std::int64_t lastInsertId() const;

private:
    explicit SqlConnection(sqlite3* db);

    sqlite3* m_db;
};

} // namespace hallwise::services
