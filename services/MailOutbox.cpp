/*
 * Keeps the service host's request mails in an SQLite table instead of sending them. The fields
 * table pairs each form name with an OutboxMail member. textColumns names the matching columns in
 * the same order, so add binds and mails reads the ten text values by index, after id and time.
 * Each call holds the mutex for the whole of its statement.
 */
#include "MailOutbox.h"

#include "SqlConnection.h"
#include "SqlStatement.h"

namespace hallwise::services {

namespace {

// Passed to every open; CREATE TABLE IF NOT EXISTS leaves a table already in the file, and its
// rows, as they are.
constexpr std::string_view schema = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS outbox (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    time INTEGER NOT NULL,
    device_id TEXT NOT NULL,
    email TEXT NOT NULL,
    sender TEXT NOT NULL,
    subject TEXT NOT NULL,
    message TEXT NOT NULL,
    service_type TEXT NOT NULL,
    room_number TEXT NOT NULL,
    guest_name TEXT NOT NULL,
    request TEXT NOT NULL,
    location TEXT NOT NULL
);
)sql";

// The text columns, in the order of OutboxMail::fields.
constexpr std::string_view textColumns =
    "device_id, email, sender, subject, message, service_type, room_number, guest_name, request, location";

} // namespace

// This order must match textColumns: entry i binds to parameter i+2 and is read from column i+2.
const std::array<OutboxMail::Field, 10> OutboxMail::fields{{
    {"A888", &OutboxMail::deviceId},
    {"email", &OutboxMail::email},
    {"from", &OutboxMail::from},
    {"subject", &OutboxMail::subject},
    {"message", &OutboxMail::message},
    {"serviceType", &OutboxMail::serviceType},
    {"roomNumber", &OutboxMail::roomNumber},
    {"guestName", &OutboxMail::guestName},
    {"request", &OutboxMail::request},
    {"location", &OutboxMail::location},
}};

std::unique_ptr<MailOutbox> MailOutbox::open(const std::filesystem::path& file, std::string* error) {
    auto connection = SqlConnection::open(file, schema, error);
    return connection ? std::unique_ptr<MailOutbox>(new MailOutbox(std::move(connection))) : nullptr;
}

MailOutbox::MailOutbox(std::unique_ptr<SqlConnection> connection)
    : m_connection(std::move(connection)) {}

MailOutbox::~MailOutbox() = default;

std::optional<std::int64_t> MailOutbox::add(const OutboxMail& mail) {
    std::lock_guard lock(m_mutex);
    // id is left to AUTOINCREMENT, so the mail's own id is ignored; time takes parameter 1 and the
    // text fields take 2 to 11.
    SqlStatement insert(m_connection->handle(),
                        "INSERT INTO outbox (time, " + std::string(textColumns) +
                            ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    insert.bind(1, mail.time);
    for (std::size_t index = 0; index < OutboxMail::fields.size(); ++index) {
        insert.bind(static_cast<int>(index) + 2, mail.*OutboxMail::fields[index].member);
    }
    if (!insert.execute()) {
        return std::nullopt;
    }
    // Read while the lock is still held, so no other add through this outbox can change the last
    // inserted id first.
    return m_connection->lastInsertId();
}

std::vector<OutboxMail> MailOutbox::mails() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(),
                       "SELECT id, time, " + std::string(textColumns) + " FROM outbox ORDER BY id");
    std::vector<OutboxMail> mails;
    while (query.nextRow()) {
        OutboxMail mail;
        // Columns 0 and 1 are id and time; the text columns start at 2.
        mail.id = query.integerColumn(0);
        mail.time = query.integerColumn(1);
        for (std::size_t index = 0; index < OutboxMail::fields.size(); ++index) {
            mail.*OutboxMail::fields[index].member = query.textColumn(static_cast<int>(index) + 2);
        }
        mails.push_back(std::move(mail));
    }
    return mails;
}

} // namespace hallwise::services
