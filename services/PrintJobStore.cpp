/*
 * Keeps print jobs in a SQLite table keyed by document and e-mail, reached only through the one
 * connection that open creates. Every public method takes the mutex first. move reads and updates
 * a job while holding it, so its limit check and its count cannot interleave with another
 * caller's.
 */
#include "PrintJobStore.h"

#include "SqlConnection.h"
#include "SqlStatement.h"

namespace hallwise::services {

namespace {

constexpr std::string_view schema = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS print_jobs (
    document_id TEXT NOT NULL,
    email TEXT NOT NULL,
    file_name TEXT NOT NULL,
    pages INTEGER NOT NULL,
    submitted_at INTEGER NOT NULL,
    prints INTEGER NOT NULL,
    print_limit INTEGER NOT NULL,
    location TEXT NOT NULL,
    PRIMARY KEY (document_id, email)
);
)sql";

} // namespace

std::unique_ptr<PrintJobStore> PrintJobStore::open(const std::filesystem::path& file, std::string* error) {
    auto connection = SqlConnection::open(file, schema, error);
    // The constructor is private, so every store comes from here and always has a connection.
    return connection ? std::unique_ptr<PrintJobStore>(new PrintJobStore(std::move(connection))) : nullptr;
}

PrintJobStore::PrintJobStore(std::unique_ptr<SqlConnection> connection)
    : m_connection(std::move(connection)) {}

PrintJobStore::~PrintJobStore() = default;

bool PrintJobStore::isEmpty() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), "SELECT 1 FROM print_jobs LIMIT 1");
    // This is true exactly when the SELECT finds no row.
    return !query.nextRow();
}

bool PrintJobStore::add(const PrintJob& job) {
    std::lock_guard lock(m_mutex);
    SqlStatement insert(m_connection->handle(), R"sql(
INSERT INTO print_jobs (document_id, email, file_name, pages, submitted_at, prints, print_limit, location)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8))sql");
    // The primary key compares document and e-mail exactly, so a second job with the same pair
    // cannot be inserted.
    return insert.bind(1, job.documentId)
        .bind(2, job.email)
        .bind(3, job.fileName)
        .bind(4, job.pages)
        .bind(5, job.submittedAt)
        .bind(6, job.prints)
        .bind(7, job.printLimit)
        .bind(8, job.location)
        .execute();
}

std::optional<PrintJob> PrintJobStore::find(std::string_view documentId, std::string_view email) const {
    std::lock_guard lock(m_mutex);
    // findJob takes no lock itself because move calls it while already holding the mutex, and
    // locking a std::mutex twice on one thread is not allowed.
    return findJob(documentId, email);
}

// Called with the mutex held.
std::optional<PrintJob> PrintJobStore::findJob(std::string_view documentId, std::string_view email) const {
    SqlStatement query(m_connection->handle(), R"sql(
SELECT document_id, email, file_name, pages, submitted_at, prints, print_limit, location FROM print_jobs
WHERE document_id = ?1 AND lower(email) = lower(?2))sql");
    if (!query.bind(1, documentId).bind(2, email).nextRow()) {
        return std::nullopt;
    }
    return PrintJob{query.textColumn(0),    query.textColumn(1),    query.textColumn(2),
                    query.integerColumn(3), query.integerColumn(4), query.integerColumn(5),
                    query.integerColumn(6), query.textColumn(7)};
}

PrintJobStore::Move PrintJobStore::move(std::string_view documentId, std::string_view email,
                                        std::string_view location) {
    std::lock_guard lock(m_mutex);
    const auto job = findJob(documentId, email);
    if (!job) {
        return Move::Unknown;
    }
    // Example: a limit of 3 with 2 prints gives Moved and 3 prints. The next move answers
    // LimitReached and changes nothing.
    if (job->prints >= job->printLimit) {
        return Move::LimitReached;
    }
    SqlStatement update(m_connection->handle(), R"sql(
UPDATE print_jobs SET prints = prints + 1, location = ?1 WHERE document_id = ?2 AND email = ?3)sql");
    // The row's stored document and e-mail are bound here, not the caller's, so an address found
    // while ignoring case still updates the exact row.
    return update.bind(1, location).bind(2, job->documentId).bind(3, job->email).execute() ? Move::Moved
                                                                                           : Move::Failed;
}

} // namespace hallwise::services
