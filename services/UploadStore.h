#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise::services {

class SqlConnection;

/// What the simulator keeps of one received print upload, besides its bytes.
struct UploadRecord {
    std::int64_t id = 0;
    /// Seconds since 1970 (UTC) when it arrived.
    std::int64_t time = 0;
    std::string uid;
    std::string fileName;
    std::int64_t size = 0;
};

/// The print uploads received by the service host, in their own SQLite file: one row per upload with the
/// bytes as a blob, all of them together within a quota. One connection behind a mutex, prepared
/// statements only.
class UploadStore {
public:
    /// What became of an upload.
    struct Stored {
        enum class Outcome { Stored, OverQuota, Failed };
        Outcome outcome = Outcome::Failed;
        /// The new upload's id when stored.
        std::int64_t id = 0;
    };

    /// Opens or creates the file and its table; nothing (and the reason) on failure. `quota` is the most
    /// bytes all uploads together may hold.
    static std::unique_ptr<UploadStore> open(const std::filesystem::path& file, std::int64_t quota,
                                             std::string* error);
    ~UploadStore();
    UploadStore(const UploadStore&) = delete;
    UploadStore& operator=(const UploadStore&) = delete;

    /// Keeps the upload unless it would take the store past its quota.
    Stored store(std::string_view uid, std::string_view fileName, std::string_view bytes);
    /// Every upload, oldest first.
    std::vector<UploadRecord> list() const;
    std::optional<std::string> bytes(std::int64_t id) const;

private:
    UploadStore(std::unique_ptr<SqlConnection> connection, std::int64_t quota);
    std::int64_t storedBytes() const;

    std::unique_ptr<SqlConnection> m_connection;
    std::int64_t m_quota;
    mutable std::mutex m_mutex;
};

} // namespace hallwise::services
