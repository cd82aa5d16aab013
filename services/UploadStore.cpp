/*
 * Keeps print uploads in one SQLite table through a single connection. open() creates the table if
 * needed, store() checks the quota and inserts a row, and list() and bytes() read rows back. Each
 * public method holds the mutex for its whole run, so the quota check and the insert after it
 * cannot interleave with another upload.
 */
#include "UploadStore.h"

#include "SqlConnection.h"
#include "SqlStatement.h"
#include "UnixTime.h"

namespace hallwise::services {

namespace {

// AUTOINCREMENT keeps SQLite from handing out the id of a removed row again, so ids grow with each
// insert and ordering by id gives arrival order.
constexpr std::string_view schema = R"sql(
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

} // namespace

std::unique_ptr<UploadStore> UploadStore::open(const std::filesystem::path& file, std::int64_t quota,
                                               std::string* error) {
    auto connection = SqlConnection::open(file, schema, error);
    return connection ? std::unique_ptr<UploadStore>(new UploadStore(std::move(connection), quota)) : nullptr;
}

UploadStore::UploadStore(std::unique_ptr<SqlConnection> connection, std::int64_t quota)
    : m_connection(std::move(connection))
    , m_quota(quota) {}

UploadStore::~UploadStore() = default;

UploadStore::Stored UploadStore::store(std::string_view uid, std::string_view fileName,
                                       std::string_view bytes) {
    std::lock_guard lock(m_mutex);
    const auto size = static_cast<std::int64_t>(bytes.size());
    // Example: with a quota of 100 and 70 stored, a 30-byte upload is admitted and a 31-byte one
    // is refused.
    if (size > m_quota - storedBytes())
        return {Stored::Outcome::OverQuota};
    SqlStatement insert(
        m_connection->handle(),
        "INSERT INTO uploads (time, uid, file_name, size, bytes) VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.bind(1, UnixTime::now()).bind(2, uid).bind(3, fileName).bind(4, size).bindBlob(5, bytes);
    if (!insert.execute())
        return {Stored::Outcome::Failed};
    // lastInsertId is read under the same lock, so it is this insert's id.
    return {Stored::Outcome::Stored, m_connection->lastInsertId()};
}

// Called with the mutex held.
std::int64_t UploadStore::storedBytes() const {
    SqlStatement sum(m_connection->handle(), "SELECT COALESCE(SUM(size), 0) FROM uploads");
    // When the sum yields no row the store counts as full, so only an empty upload then passes the
    // quota check.
    return sum.nextRow() ? sum.integerColumn(0) : m_quota;
}

std::vector<UploadRecord> UploadStore::list() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(),
                       "SELECT id, time, uid, file_name, size FROM uploads ORDER BY id");
    std::vector<UploadRecord> records;
    while (query.nextRow()) {
        records.push_back({query.integerColumn(0), query.integerColumn(1), query.textColumn(2),
                           query.textColumn(3), query.integerColumn(4)});
    }
    return records;
}

std::optional<std::string> UploadStore::bytes(std::int64_t id) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), "SELECT bytes FROM uploads WHERE id = ?1");
    query.bind(1, id);
    if (!query.nextRow())
        return std::nullopt;
    return query.blobColumn(0);
}

} // namespace hallwise::services
