/*
 * Stores each site's content versions and pictures in one SQLite file, opened through
 * SqlConnection with the schema below and queried only through SqlStatement bindings. Every public
 * call takes the recursive mutex. A call made inside inTransaction's work, or storeContent's own
 * use of inTransaction and newestTime, relocks on the same thread while other threads wait.
 * Content is versioned by update time: storeContent picks a time later than any stored for that
 * site and kind, and latestContent reads the highest. Pictures are keyed by site, area and name
 * and replaced on store.
 */
#include "SiteDatabase.h"

#include "SqlConnection.h"
#include "SqlStatement.h"
#include "UnixTime.h"

#include <algorithm>

namespace hallwise::services {

namespace {

// The CHECK lists must hold the exact names that kindName and areaName give, or every insert
// fails. The content key includes update_time, which is why storeContent never reuses a time.
constexpr std::string_view schema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS content_versions (
    site TEXT NOT NULL,
    kind TEXT NOT NULL CHECK (kind IN ('mainMenu', 'settings', 'foodMenu')),
    update_time INTEGER NOT NULL,
    content TEXT NOT NULL,
    device_id TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (site, kind, update_time)
);
CREATE TABLE IF NOT EXISTS pictures (
    site TEXT NOT NULL,
    area TEXT NOT NULL CHECK (area IN ('menu', 'foodMenu')),
    name TEXT NOT NULL,
    bytes BLOB NOT NULL,
    PRIMARY KEY (site, area, name)
);
)sql";

// The empty fallback would fail the table's CHECK, so an out-of-range kind cannot be stored.
std::string_view kindName(ContentKind kind) {
    switch (kind) {
    case ContentKind::MainMenu:
        return "mainMenu";
    case ContentKind::Settings:
        return "settings";
    case ContentKind::FoodMenu:
        return "foodMenu";
    }
    return {};
}

// Any area other than Menu is stored as "foodMenu".
std::string_view areaName(PictureArea area) {
    return area == PictureArea::Menu ? "menu" : "foodMenu";
}

} // namespace

std::unique_ptr<SiteDatabase> SiteDatabase::open(const std::filesystem::path& file, std::string* error) {
    auto connection = SqlConnection::open(file, schema, error);
    // The constructor is private, so the object is made with new here; on failure
    // SqlConnection::open has already filled in error.
    return connection ? std::unique_ptr<SiteDatabase>(new SiteDatabase(std::move(connection))) : nullptr;
}

SiteDatabase::SiteDatabase(std::unique_ptr<SqlConnection> connection)
    : m_connection(std::move(connection)) {}

SiteDatabase::~SiteDatabase() = default;

bool SiteDatabase::run(std::string_view sql) {
    return m_connection->run(sql);
}

// True once any content version of any site exists; pictures alone do not count.
bool SiteDatabase::hasAnySite() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), "SELECT 1 FROM content_versions LIMIT 1");
    return query.nextRow();
}

std::optional<ContentVersion> SiteDatabase::latestContent(std::string_view site, ContentKind kind) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(),
                       "SELECT update_time, content FROM content_versions WHERE site = ?1 AND kind = ?2 "
                       "ORDER BY update_time DESC LIMIT 1");
    query.bind(1, site).bind(2, kindName(kind));
    if (!query.nextRow()) {
        return std::nullopt;
    }
    // Columns are read in the order selected: the time, then the text.
    return ContentVersion{query.integerColumn(0), query.textColumn(1)};
}

// Takes no lock of its own and is private; storeContent calls it while holding the mutex inside
// its transaction.
std::optional<std::int64_t> SiteDatabase::newestTime(std::string_view site, ContentKind kind) const {
    SqlStatement query(m_connection->handle(),
                       "SELECT MAX(update_time) FROM content_versions WHERE site = ?1 AND kind = ?2");
    query.bind(1, site).bind(2, kindName(kind));
    // MAX over no rows still returns one row holding NULL, so the NULL test, not nextRow, tells
    // that the kind has no versions yet.
    if (!query.nextRow() || query.isNullColumn(0)) {
        return std::nullopt;
    }
    return query.integerColumn(0);
}

std::optional<std::int64_t> SiteDatabase::storeContent(std::string_view site, ContentKind kind,
                                                       std::string_view content, std::string_view deviceId) {
    std::lock_guard lock(m_mutex);
    std::int64_t updateTime = 0;
    // The newest time is read and the new row inserted in one immediate transaction, so no other
    // writer can insert between them.
    const bool stored = inTransaction([&] {
        const auto newest = newestTime(site, kind);
        // Keeps times strictly rising: with newest 1000 and a clock of 1000 the new version gets
        // 1001, and with a clock of 1005 it gets 1005.
        updateTime = newest ? std::max(UnixTime::now(), *newest + 1) : UnixTime::now();
        SqlStatement insert(m_connection->handle(),
                            "INSERT INTO content_versions (site, kind, update_time, content, device_id) "
                            "VALUES (?1, ?2, ?3, ?4, ?5)");
        return insert.bind(1, site)
            .bind(2, kindName(kind))
            .bind(3, updateTime)
            .bind(4, content)
            .bind(5, deviceId)
            .execute();
    });
    // On a failed transaction the computed time is dropped and nothing is returned.
    return stored ? std::optional(updateTime) : std::nullopt;
}

bool SiteDatabase::storeContentAt(std::string_view site, ContentKind kind, std::string_view content,
                                  std::int64_t updateTime) {
    std::lock_guard lock(m_mutex);
    // device_id is left to its default empty text, and an equal time for the same site and kind
    // replaces the older row.
    SqlStatement insert(m_connection->handle(),
                        "INSERT OR REPLACE INTO content_versions (site, kind, update_time, content) "
                        "VALUES (?1, ?2, ?3, ?4)");
    return insert.bind(1, site).bind(2, kindName(kind)).bind(3, updateTime).bind(4, content).execute();
}

bool SiteDatabase::storePicture(std::string_view site, PictureArea area, std::string_view name,
                                std::string_view bytes) {
    std::lock_guard lock(m_mutex);
    SqlStatement insert(m_connection->handle(),
                        "INSERT OR REPLACE INTO pictures (site, area, name, bytes) VALUES (?1, ?2, ?3, ?4)");
    // The bytes are bound as a blob, not as text, so they are kept unaltered.
    return insert.bind(1, site).bind(2, areaName(area)).bind(3, name).bindBlob(4, bytes).execute();
}

bool SiteDatabase::hasPicture(std::string_view site, PictureArea area, std::string_view name) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(),
                       "SELECT 1 FROM pictures WHERE site = ?1 AND area = ?2 AND name = ?3");
    return query.bind(1, site).bind(2, areaName(area)).bind(3, name).nextRow();
}

std::optional<std::string> SiteDatabase::picture(std::string_view site, PictureArea area,
                                                 std::string_view name) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(),
                       "SELECT bytes FROM pictures WHERE site = ?1 AND area = ?2 AND name = ?3");
    query.bind(1, site).bind(2, areaName(area)).bind(3, name);
    // No row means no such picture; a stored empty blob comes back as an empty string.
    if (!query.nextRow()) {
        return std::nullopt;
    }
    return query.blobColumn(0);
}

bool SiteDatabase::inTransaction(const std::function<bool()>& work) {
    // The lock is held across work, so its own database calls relock on this thread and no other
    // thread interleaves with the transaction.
    std::lock_guard lock(m_mutex);
    return m_connection->inTransaction(work);
}

} // namespace hallwise::services
