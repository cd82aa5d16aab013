/*
 * Keeps the check-out host's folio mails and their PDFs in one SQLite table instead of sending
 * them. `open` hands the schema to `SqlConnection::open`, `add` checks the quota against the PDF
 * bytes already stored and then inserts, `mails` lists every row with its PDF's length in place of
 * the bytes, and `pdf` returns one row's bytes. Each method holds the mutex while its statements
 * run.
 */
#include "FolioOutbox.h"

#include "SqlConnection.h"
#include "SqlStatement.h"

namespace hallwise::services {

namespace {

// Tables are created only when absent, so reopening the file keeps earlier mails; AUTOINCREMENT
// keeps SQLite from reusing the ids of deleted rows.
constexpr std::string_view schema = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS folio_mails (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    time INTEGER NOT NULL,
    device TEXT NOT NULL,
    request_id INTEGER NOT NULL,
    subject TEXT NOT NULL,
    to_address TEXT NOT NULL,
    file_name TEXT NOT NULL,
    pdf BLOB NOT NULL
);
)sql";

} // namespace

std::unique_ptr<FolioOutbox> FolioOutbox::open(const std::filesystem::path& file, std::int64_t quota,
                                               std::string* error) {
    auto connection = SqlConnection::open(file, schema, error);
    // Nothing when the connection could not be opened.
    return connection ? std::unique_ptr<FolioOutbox>(new FolioOutbox(std::move(connection), quota)) : nullptr;
}

FolioOutbox::FolioOutbox(std::unique_ptr<SqlConnection> connection, std::int64_t quota)
    : m_connection(std::move(connection))
    , m_quota(quota) {}

FolioOutbox::~FolioOutbox() = default;

FolioOutbox::Kept FolioOutbox::add(const FolioMail& mail, std::string_view pdf, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    // The quota counts only PDF bytes, summed over all rows; COALESCE turns the NULL that SUM
    // gives for an empty table into 0.
    SqlStatement used(m_connection->handle(), "SELECT COALESCE(SUM(LENGTH(pdf)), 0) FROM folio_mails");
    if (!used.nextRow()) {
        return Kept::Failed;
    }
    // Example: quota 1000, 700 bytes stored, a 400-byte PDF gives 1100 and is refused, while a
    // 300-byte one reaches exactly 1000 and is kept. The sum and the insert happen under one lock,
    // so two adds cannot both pass the same check.
    if (used.integerColumn(0) + static_cast<std::int64_t>(pdf.size()) > m_quota) {
        return Kept::OverQuota;
    }
    SqlStatement insert(m_connection->handle(), R"sql(
INSERT INTO folio_mails (time, device, request_id, subject, to_address, file_name, pdf)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7))sql");
    // The time comes from `now`; the mail's id and size are not bound, because the table numbers
    // the row and the size is read back as LENGTH(pdf).
    const bool stored = insert.bind(1, now)
                            .bind(2, mail.device)
                            .bind(3, mail.requestId)
                            .bind(4, mail.subject)
                            .bind(5, mail.toAddress)
                            .bind(6, mail.fileName)
                            .bindBlob(7, pdf)
                            .execute();
    return stored ? Kept::Kept : Kept::Failed;
}

std::vector<FolioMail> FolioOutbox::mails() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), R"sql(
SELECT id, time, device, request_id, subject, to_address, file_name, LENGTH(pdf) FROM folio_mails ORDER BY id)sql");
    std::vector<FolioMail> found;
    while (query.nextRow()) {
        found.push_back(FolioMail{query.integerColumn(0), query.integerColumn(1), query.textColumn(2),
                                  query.integerColumn(3), query.textColumn(4), query.textColumn(5),
                                  query.textColumn(6), query.integerColumn(7)});
    }
    return found;
}

std::optional<std::string> FolioOutbox::pdf(std::int64_t id) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), "SELECT pdf FROM folio_mails WHERE id = ?1");
    query.bind(1, id);
    // Nothing when no row has that id.
    return query.nextRow() ? std::optional(query.blobColumn(0)) : std::nullopt;
}

} // namespace hallwise::services
