#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise::services {

class SqlConnection;

/// A document a guest sent to the remote print service, found by its document number and the guest's
/// e-mail address.
struct PrintJob {
    std::string documentId;
    std::string email;
    std::string fileName;
    std::int64_t pages = 0;
    /// Seconds since 1970.
    std::int64_t submittedAt = 0;
    /// How often it was sent to a printer, and how often it may be.
    std::int64_t prints = 0;
    std::int64_t printLimit = 0;
    /// The location of the printer it was last sent to; empty before.
    std::string location;
};

/// The remote print service's jobs, in their own SQLite file. E-mail addresses are compared ignoring the
/// case of ASCII letters. One connection behind a mutex, prepared statements only.
class PrintJobStore {
public:
    enum class Move { Moved, LimitReached, Unknown, Failed };

    /// Opens or creates the file and its table; nothing (and the reason) on failure.
    static std::unique_ptr<PrintJobStore> open(const std::filesystem::path& file, std::string* error);
    ~PrintJobStore();
    PrintJobStore(const PrintJobStore&) = delete;
    PrintJobStore& operator=(const PrintJobStore&) = delete;

    bool isEmpty() const;
    bool add(const PrintJob& job);
    std::optional<PrintJob> find(std::string_view documentId, std::string_view email) const;
    /// Sends the job to the printer at `location`, counting one more print, unless its limit is reached.
    Move move(std::string_view documentId, std::string_view email, std::string_view location);

private:
    explicit PrintJobStore(std::unique_ptr<SqlConnection> connection);
    std::optional<PrintJob> findJob(std::string_view documentId, std::string_view email) const;

    std::unique_ptr<SqlConnection> m_connection;
    mutable std::mutex m_mutex;
};

} // namespace hallwise::services
