#include "SqlConnection.h"

#include "foundation/OwnerOnly.h"

#include <QFile>

#include <sqlite3.h>

namespace hallwise::services {

namespace {

constexpr int busyTimeoutMs = 5000;

// Guests' data and photos are the owner's alone. SQLite creates the files it keeps beside a database with
// the database's own mode, so tightening the database before its schema runs covers new ones too; those an
// earlier run left behind are tightened here.
void makeOwnerOnly(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const QString path = QFile::decodeName((file.native() + suffix).c_str());
        if (QFile::exists(path)) {
            QFile::setPermissions(path, OwnerOnly::filePermissions);
        }
    }
}

} // namespace

std::unique_ptr<SqlConnection> SqlConnection::open(const std::filesystem::path& file, std::string_view schema,
                                                   std::string* error) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const bool opened = sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) == SQLITE_OK;
    std::unique_ptr<SqlConnection> connection(new SqlConnection(db));
    if (opened) {
        makeOwnerOnly(file);
        sqlite3_busy_timeout(db, busyTimeoutMs);
        if (connection->run(schema)) {
            return connection;
        }
    }
    if (error) {
        *error = db ? sqlite3_errmsg(db) : "cannot open " + file.string();
    }
    return nullptr;
}

SqlConnection::SqlConnection(sqlite3* db)
    : m_db(db) {}

SqlConnection::~SqlConnection() {
    sqlite3_close(m_db);
}

bool SqlConnection::run(std::string_view sql) {
    return sqlite3_exec(m_db, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlConnection::inTransaction(const std::function<bool()>& work) {
    if (!run("BEGIN IMMEDIATE")) {
        return false;
    }
    if (work() && run("COMMIT")) {
        return true;
    }
    run("ROLLBACK");
    return false;
}

std::int64_t SqlConnection::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_db);
}

} // namespace hallwise::services
