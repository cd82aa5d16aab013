#include "UploadStore.h"

#include "SqlStatement.h"

#include <sqlite3.h>

#include <chrono>

namespace hallwise::services {

namespace {

constexpr const char* schema = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS uploads (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    time INTEGER NOT NULL,
    uid TEXT NOT NULL,
    file_name TEXT NOT NULL,
    size INTEGER NOT NULL,
    bytes BLOB NOT NULL
);
)sql";

std::int64_t secondsSince1970() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

std::unique_ptr<UploadStore> UploadStore::open(const std::filesystem::path& file, std::int64_t quota,
                                               std::string* error) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const bool opened = sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) == SQLITE_OK;
    if (!opened || sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (error)
            *error = db ? sqlite3_errmsg(db) : "cannot open the upload store";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    return std::unique_ptr<UploadStore>(new UploadStore(db, quota));
}

UploadStore::UploadStore(sqlite3* db, std::int64_t quota)
    : m_db(db)
    , m_quota(quota) {}

UploadStore::~UploadStore() {
    sqlite3_close(m_db);
}

UploadStore::Stored UploadStore::store(std::string_view uid, std::string_view fileName,
                                       std::string_view bytes) {
    std::lock_guard lock(m_mutex);
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (size > m_quota - storedBytes())
        return {Stored::Outcome::OverQuota};
    SqlStatement insert(
        m_db, "INSERT INTO uploads (time, uid, file_name, size, bytes) VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.bind(1, secondsSince1970()).bind(2, uid).bind(3, fileName).bind(4, size).bindBlob(5, bytes);
    if (!insert.execute())
        return {Stored::Outcome::Failed};
    return {Stored::Outcome::Stored, sqlite3_last_insert_rowid(m_db)};
}

// Called with the mutex held.
std::int64_t UploadStore::storedBytes() const {
    SqlStatement sum(m_db, "SELECT COALESCE(SUM(size), 0) FROM uploads");
    return sum.nextRow() ? sum.integerColumn(0) : m_quota;
}

std::vector<UploadRecord> UploadStore::list() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_db, "SELECT id, time, uid, file_name, size FROM uploads ORDER BY id");
    std::vector<UploadRecord> records;
    while (query.nextRow()) {
        records.push_back({query.integerColumn(0), query.integerColumn(1), query.textColumn(2),
                           query.textColumn(3), query.integerColumn(4)});
    }
    return records;
}

std::optional<std::string> UploadStore::bytes(std::int64_t id) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_db, "SELECT bytes FROM uploads WHERE id = ?1");
    query.bind(1, id);
    if (!query.nextRow())
        return std::nullopt;
    return query.blobColumn(0);
}

} // namespace hallwise::services
