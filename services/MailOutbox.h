#pragma once

#include <array>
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

/// A mail that the service host was asked to send, as its form gave it.
struct OutboxMail {
    std::int64_t id = 0;
    /// Seconds since 1970 when it arrived.
    std::int64_t time = 0;
    std::string deviceId;
    std::string email;
    std::string from;
    std::string subject;
    std::string message;
    std::string serviceType;
    std::string roomNumber;
    std::string guestName;
    std::string request;
    std::string location;

    /// The form field of each text member, in the form's order.
    struct Field {
        std::string_view name;
        std::string OutboxMail::*member;
    };
    static const std::array<Field, 10> fields;
};

/// The mails of the service host's request form, kept instead of sent, in their own SQLite file. One
/// connection behind a mutex, prepared statements only.
class MailOutbox {
public:
    /// Opens or creates the file and its table; nothing (and the reason) on failure.
    static std::unique_ptr<MailOutbox> open(const std::filesystem::path& file, std::string* error);
    ~MailOutbox();
    MailOutbox(const MailOutbox&) = delete;
    MailOutbox& operator=(const MailOutbox&) = delete;

    /// Keeps the mail under the next id (its own id is ignored); the id, or nothing on failure.
    std::optional<std::int64_t> add(const OutboxMail& mail);
    /// Every mail, oldest first.
    std::vector<OutboxMail> mails() const;

private:
    explicit MailOutbox(std::unique_ptr<SqlConnection> connection);

    std::unique_ptr<SqlConnection> m_connection;
    mutable std::mutex m_mutex;
};

} // namespace hallwise::services
