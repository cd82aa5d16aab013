#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise::services {

class SqlConnection;

/// The three kinds of content a site keeps with an update time.
enum class ContentKind { MainMenu, Settings, FoodMenu };
/// The two picture folders of a site on the check-out host.
enum class PictureArea { Menu, FoodMenu };

struct ContentVersion {
    std::int64_t updateTime = 0;
    std::string content;
};

/// The simulator's data: every stored version of each site's content kinds with its update time, and the
/// pictures of each site and area as blobs. One SQLite connection behind a mutex, so any server thread may
/// call it; prepared statements only.
class SiteDatabase {
public:
    /// Opens or creates the database file and its tables; nothing (and the reason) on failure.
    static std::unique_ptr<SiteDatabase> open(const std::filesystem::path& file, std::string* error);
    ~SiteDatabase();
    SiteDatabase(const SiteDatabase&) = delete;
    SiteDatabase& operator=(const SiteDatabase&) = delete;

    bool hasAnySite() const;
    std::optional<ContentVersion> latestContent(std::string_view site, ContentKind kind) const;
    /// Stores a new version whose update time is the current time, or one more than the newest stored
    /// time of that kind when the clock is not ahead of it; the stored time, or nothing on failure.
    std::optional<std::int64_t> storeContent(std::string_view site, ContentKind kind,
                                             std::string_view content, std::string_view deviceId);
    /// Stores a version with the given update time (seeding), replacing one with the same time.
    bool storeContentAt(std::string_view site, ContentKind kind, std::string_view content,
                        std::int64_t updateTime);
    /// Stores or replaces a picture.
    bool storePicture(std::string_view site, PictureArea area, std::string_view name, std::string_view bytes);
    bool hasPicture(std::string_view site, PictureArea area, std::string_view name) const;
    std::optional<std::string> picture(std::string_view site, PictureArea area, std::string_view name) const;
    /// Runs the work in one transaction (committed when it returns true, rolled back otherwise).
    bool inTransaction(const std::function<bool()>& work);

private:
    explicit SiteDatabase(std::unique_ptr<SqlConnection> connection);
    bool run(std::string_view sql);
    std::optional<std::int64_t> newestTime(std::string_view site, ContentKind kind) const;

    std::unique_ptr<SqlConnection> m_connection;
    mutable std::recursive_mutex m_mutex;
};

} // namespace hallwise::services
