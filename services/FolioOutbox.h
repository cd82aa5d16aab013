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

/// A guest folio the check-out host was asked to mail, as its form gave it (the PDF apart).
struct FolioMail {
    std::int64_t id = 0;
    /// Seconds since 1970 when it arrived.
    std::int64_t time = 0;
    std::string device;
    /// The check-out request it belongs to.
    std::int64_t requestId = 0;
    std::string subject;
    std::string toAddress;
    std::string fileName;
    std::int64_t size = 0;
};

/// The folio mails of the check-out host with their PDFs, kept instead of sent, in their own SQLite file,
/// all PDFs together within a quota. One connection behind a mutex, prepared statements only.
class FolioOutbox {
public:
    /// What became of a mail.
    enum class Kept { Kept, OverQuota, Failed };

    static std::unique_ptr<FolioOutbox> open(const std::filesystem::path& file, std::int64_t quota,
                                             std::string* error);
    ~FolioOutbox();
    FolioOutbox(const FolioOutbox&) = delete;
    FolioOutbox& operator=(const FolioOutbox&) = delete;

    /// Keeps the mail (its id and size are given here) with its PDF, received `now`.
    Kept add(const FolioMail& mail, std::string_view pdf, std::int64_t now);
    /// Every mail, oldest first.
    std::vector<FolioMail> mails() const;
    std::optional<std::string> pdf(std::int64_t id) const;

private:
    FolioOutbox(std::unique_ptr<SqlConnection> connection, std::int64_t quota);

    std::unique_ptr<SqlConnection> m_connection;
    std::int64_t m_quota;
    mutable std::mutex m_mutex;
};

} // namespace hallwise::services
