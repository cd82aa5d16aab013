#include "SiteDatabase.h"

#include "SqlStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

namespace hallwise::services {

namespace {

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

std::string_view areaName(PictureArea area) {
    return area == PictureArea::Menu ? "menu" : "foodMenu";
}

std::int64_t secondsSince1970() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

std::unique_ptr<SiteDatabase> SiteDatabase::open(const std::filesystem::path& file, std::string* error) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) != SQLITE_OK) {
        if (error) {
            *error = db ? sqlite3_errmsg(db) : "cannot open the database";
        }
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    std::unique_ptr<SiteDatabase> database(new SiteDatabase(db));
    if (!database->run(schema)) {
        if (error) {
            *error = sqlite3_errmsg(db);
        }
        return nullptr;
    }
    return database;
}

SiteDatabase::SiteDatabase(sqlite3* db)
    : m_db(db) {}

SiteDatabase::~SiteDatabase() {
    sqlite3_close(m_db);
}

bool SiteDatabase::run(std::string_view sql) {
    // Only for the fixed texts of this file; values always go through SqlStatement bindings.
    return sqlite3_exec(m_db, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SiteDatabase::hasAnySite() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_db, "SELECT 1 FROM content_versions LIMIT 1");
    return query.nextRow();
}

std::optional<ContentVersion> SiteDatabase::latestContent(std::string_view site, ContentKind kind) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_db,
                       "SELECT update_time, content FROM content_versions WHERE site = ?1 AND kind = ?2 "
                       "ORDER BY update_time DESC LIMIT 1");
    query.bind(1, site).bind(2, kindName(kind));
    if (!query.nextRow()) {
        return std::nullopt;
    }
    return ContentVersion{query.integerColumn(0), query.textColumn(1)};
}

std::optional<std::int64_t> SiteDatabase::newestTime(std::string_view site, ContentKind kind) const {
    SqlStatement query(m_db, "SELECT MAX(update_time) FROM content_versions WHERE site = ?1 AND kind = ?2");
    query.bind(1, site).bind(2, kindName(kind));
    if (!query.nextRow() || query.isNullColumn(0)) {
        return std::nullopt;
    }
    return query.integerColumn(0);
}

std::optional<std::int64_t> SiteDatabase::storeContent(std::string_view site, ContentKind kind,
                                                       std::string_view content, std::string_view deviceId) {
    std::lock_guard lock(m_mutex);
    std::int64_t updateTime = 0;
    const bool stored = inTransaction([&] {
        const auto newest = newestTime(site, kind);
        updateTime = newest ? std::max(secondsSince1970(), *newest + 1) : secondsSince1970();
        SqlStatement insert(m_db,
                            "INSERT INTO content_versions (site, kind, update_time, content, device_id) "
                            "VALUES (?1, ?2, ?3, ?4, ?5)");
        return insert.bind(1, site)
            .bind(2, kindName(kind))
            .bind(3, updateTime)
            .bind(4, content)
            .bind(5, deviceId)
            .execute();
    });
    return stored ? std::optional(updateTime) : std::nullopt;
}

bool SiteDatabase::storeContentAt(std::string_view site, ContentKind kind, std::string_view content,
                                  std::int64_t updateTime) {
    std::lock_guard lock(m_mutex);
    SqlStatement insert(m_db, "INSERT OR REPLACE INTO content_versions (site, kind, update_time, content) "
                              "VALUES (?1, ?2, ?3, ?4)");
    return insert.bind(1, site).bind(2, kindName(kind)).bind(3, updateTime).bind(4, content).execute();
}

bool SiteDatabase::storePicture(std::string_view site, PictureArea area, std::string_view name,
                                std::string_view bytes) {
    std::lock_guard lock(m_mutex);
    SqlStatement insert(m_db,
                        "INSERT OR REPLACE INTO pictures (site, area, name, bytes) VALUES (?1, ?2, ?3, ?4)");
    return insert.bind(1, site).bind(2, areaName(area)).bind(3, name).bindBlob(4, bytes).execute();
}

bool SiteDatabase::hasPicture(std::string_view site, PictureArea area, std::string_view name) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_db, "SELECT 1 FROM pictures WHERE site = ?1 AND area = ?2 AND name = ?3");
    return query.bind(1, site).bind(2, areaName(area)).bind(3, name).nextRow();
}

std::optional<std::string> SiteDatabase::picture(std::string_view site, PictureArea area,
                                                 std::string_view name) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_db, "SELECT bytes FROM pictures WHERE site = ?1 AND area = ?2 AND name = ?3");
    query.bind(1, site).bind(2, areaName(area)).bind(3, name);
    if (!query.nextRow()) {
        return std::nullopt;
    }
    return query.blobColumn(0);
}

bool SiteDatabase::inTransaction(const std::function<bool()>& work) {
    std::lock_guard lock(m_mutex);
    if (!run("BEGIN IMMEDIATE")) {
        return false;
    }
    if (work() && run("COMMIT")) {
        return true;
    }
    run("ROLLBACK");
    return false;
}

} // namespace hallwise::services
