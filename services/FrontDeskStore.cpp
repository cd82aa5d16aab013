/*
 * Keeps the front desk's departures, check-out requests with their results, failure reports and
 * the staff password in one SQLite file. Every public method takes m_mutex and uses the one shared
 * connection. The private helpers expect the mutex to be held already, so they must not lock it
 * again. Each request is stored as a checkout_requests row plus a checkout_results row, and the
 * two are joined for reading. Every write to a request gives it a stamp above all existing stamps.
 * Build a store through open, because open also replaces a password kept as text with its hash.
 */
#include "FrontDeskStore.h"

#include "SqlConnection.h"
#include "SqlStatement.h"
#include "settings/PasswordHash.h"

#include <algorithm>

namespace hallwise::services {

namespace {

// Each table is created only when absent, so reopening a file keeps its rows. The CHECK on only
// allows a single staff_password row. input_time is UNIQUE, which is why addRequest never reuses a
// time.
constexpr std::string_view schema = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS departures (
    id TEXT PRIMARY KEY,
    location TEXT NOT NULL,
    last_name TEXT NOT NULL,
    room_number TEXT NOT NULL,
    reservation_number TEXT NOT NULL,
    departure_date TEXT NOT NULL,
    checked_out INTEGER NOT NULL,
    update_time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS checkout_requests (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    location TEXT NOT NULL,
    device TEXT NOT NULL,
    last_name TEXT NOT NULL,
    room_number TEXT NOT NULL,
    request_type TEXT NOT NULL CHECK (request_type IN ('CheckOut', 'RoomBill')),
    auto_email INTEGER NOT NULL,
    input_time INTEGER NOT NULL UNIQUE,
    status INTEGER NOT NULL,
    update_time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS checkout_results (
    request_id INTEGER PRIMARY KEY,
    charges TEXT NOT NULL,
    balance TEXT NOT NULL,
    result_code TEXT NOT NULL,
    notes TEXT NOT NULL,
    email TEXT NOT NULL,
    folio_mail_time INTEGER NOT NULL,
    failure_report_time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS failed_checkout_reports (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    time INTEGER NOT NULL,
    request_id INTEGER NOT NULL,
    device TEXT NOT NULL,
    first_name TEXT NOT NULL,
    last_name TEXT NOT NULL,
    room TEXT NOT NULL,
    email TEXT NOT NULL,
    kiosk_email TEXT NOT NULL,
    location TEXT NOT NULL,
    reservation_number TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS staff_password (
    only INTEGER PRIMARY KEY CHECK (only = 1),
    password_hash TEXT NOT NULL,
    update_time INTEGER NOT NULL
);
)sql";

// Writes one of the two names that the request_type CHECK accepts and that requestOf reads back.
std::string_view typeName(CheckOutRequestType type) {
    return type == CheckOutRequestType::CheckOut ? "CheckOut" : "RoomBill";
}

// The request columns with their results (a request without a result row reads as not yet answered).
constexpr std::string_view requestColumns = R"sql(
SELECT r.id, r.location, r.device, r.last_name, r.room_number, r.request_type, r.auto_email, r.input_time,
       r.status, r.update_time, COALESCE(x.charges, ''), COALESCE(x.balance, ''), COALESCE(x.result_code, ''),
       COALESCE(x.notes, ''), COALESCE(x.email, ''), COALESCE(x.folio_mail_time, 0),
       COALESCE(x.failure_report_time, 0)
FROM checkout_requests r LEFT JOIN checkout_results x ON x.request_id = r.id )sql";

// Marks a room bill already carried over to the departures; checkOutRoomBill refuses a request
// that carries this note.
constexpr std::string_view checkedOutNote = "Checked out at the kiosk";

// The column numbers follow the select list of requestColumns; a column added there must be read
// at the same position here.
CheckOutRequest requestOf(const SqlStatement& row) {
    CheckOutRequest request;
    request.id = row.integerColumn(0);
    request.location = row.textColumn(1);
    request.device = row.textColumn(2);
    request.lastName = row.textColumn(3);
    request.roomNumber = row.textColumn(4);
    // Any text other than "CheckOut" reads as RoomBill.
    request.type =
        row.textColumn(5) == "CheckOut" ? CheckOutRequestType::CheckOut : CheckOutRequestType::RoomBill;
    request.autoEmail = row.integerColumn(6) != 0;
    request.inputTime = row.integerColumn(7);
    request.status = row.integerColumn(8);
    request.updateTime = row.integerColumn(9);
    request.charges = row.textColumn(10);
    request.balance = row.textColumn(11);
    request.resultCode = row.textColumn(12);
    request.notes = row.textColumn(13);
    request.email = row.textColumn(14);
    request.folioMailTime = row.integerColumn(15);
    request.failureReportTime = row.integerColumn(16);
    return request;
}

std::vector<CheckOutRequest> requestsOf(SqlStatement& query) {
    std::vector<CheckOutRequest> found;
    while (query.nextRow()) {
        found.push_back(requestOf(query));
    }
    return found;
}

} // namespace

// Returns null, with *error set when error is given, if the file cannot be opened with the schema
// or the password conversion fails.
std::unique_ptr<FrontDeskStore> FrontDeskStore::open(const std::filesystem::path& file, std::string* error) {
    auto connection = SqlConnection::open(file, schema, error);
    if (!connection) {
        return nullptr;
    }
    std::unique_ptr<FrontDeskStore> store(new FrontDeskStore(std::move(connection)));
    // Runs before the store is handed out, so no other call can reach the conversion.
    if (!store->hashPlainPassword()) {
        if (error) {
            *error = "cannot replace the staff password kept as text with its hash";
        }
        return nullptr;
    }
    return store;
}

FrontDeskStore::FrontDeskStore(std::unique_ptr<SqlConnection> connection)
    : m_connection(std::move(connection)) {}

FrontDeskStore::~FrontDeskStore() = default;

bool FrontDeskStore::putDeparture(const Departure& departure) {
    std::lock_guard lock(m_mutex);
    // INSERT OR REPLACE is keyed on id, so putting a departure with a known id overwrites every
    // column, its stamp included.
    SqlStatement insert(m_connection->handle(), R"sql(
INSERT OR REPLACE INTO departures (id, location, last_name, room_number, reservation_number, departure_date,
                                   checked_out, update_time)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8))sql");
    return insert.bind(1, departure.id)
        .bind(2, departure.location)
        .bind(3, departure.lastName)
        .bind(4, departure.roomNumber)
        .bind(5, departure.reservationNumber)
        .bind(6, departure.departureDate)
        .bind(7, std::int64_t{departure.checkedOut ? 1 : 0})
        .bind(8, departure.updateTime)
        .execute();
}

std::vector<Departure> FrontDeskStore::departures(std::string_view location,
                                                  std::int64_t changedAfter) const {
    std::lock_guard lock(m_mutex);
    // Only stamps strictly above changedAfter count, so 0 returns every departure of the location
    // stamped above 0.
    SqlStatement query(m_connection->handle(), R"sql(
SELECT id, location, last_name, room_number, reservation_number, departure_date, checked_out, update_time
FROM departures WHERE location = ?1 AND update_time > ?2 ORDER BY id)sql");
    query.bind(1, location).bind(2, changedAfter);
    std::vector<Departure> found;
    while (query.nextRow()) {
        found.push_back(Departure{query.textColumn(0), query.textColumn(1), query.textColumn(2),
                                  query.textColumn(3), query.textColumn(4), query.textColumn(5),
                                  query.integerColumn(6) != 0, query.integerColumn(7)});
    }
    return found;
}

bool FrontDeskStore::hasDepartureFrom(std::string_view location, std::string_view date) const {
    std::lock_guard lock(m_mutex);
    // The dates compare as text, so both must use a format whose text order matches date order.
    SqlStatement query(m_connection->handle(),
                       "SELECT 1 FROM departures WHERE location = ?1 AND departure_date >= ?2 LIMIT 1");
    // True as soon as one row matches; LIMIT 1 stops the scan there.
    return query.bind(1, location).bind(2, date).nextRow();
}

std::optional<CheckOutRequest> FrontDeskStore::addRequest(CheckOutRequest request, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    SqlStatement latest(m_connection->handle(), "SELECT MAX(input_time) FROM checkout_requests");
    // Input times never repeat, as the UNIQUE column needs. With a latest time of 100 and now at
    // 100, the request gets 101; with now at 150 it gets 150. An empty table makes MAX give NULL,
    // so the request takes now.
    request.inputTime =
        latest.nextRow() && !latest.isNullColumn(0) ? std::max(now, latest.integerColumn(0) + 1) : now;
    // The stamp is drawn after the input time, so it is at least the input time and above every
    // existing stamp.
    request.updateTime = nextStamp(request.inputTime);
    // A new request starts at status 0 with no result, whatever the caller passed; notes and email
    // are kept as given.
    request.status = 0;
    request.charges.clear();
    request.balance.clear();
    request.resultCode.clear();
    request.folioMailTime = 0;
    request.failureReportTime = 0;
    if (!insertRequest(request)) {
        return std::nullopt;
    }
    return request;
}

// Unlike addRequest, this keeps the request's own status, times and result as passed; only the
// returned id is new.
std::optional<std::int64_t> FrontDeskStore::putRequest(const CheckOutRequest& request) {
    std::lock_guard lock(m_mutex);
    // A copy, because insertRequest writes the new id into its argument.
    CheckOutRequest kept = request;
    return insertRequest(kept) ? std::optional(kept.id) : std::nullopt;
}

// Called with the mutex held: keeps the request and its result under a new id.
bool FrontDeskStore::insertRequest(CheckOutRequest& request) {
    SqlStatement insert(m_connection->handle(), R"sql(
INSERT INTO checkout_requests (location, device, last_name, room_number, request_type, auto_email, input_time,
                               status, update_time)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9))sql");
    const bool stored = insert.bind(1, request.location)
                            .bind(2, request.device)
                            .bind(3, request.lastName)
                            .bind(4, request.roomNumber)
                            .bind(5, typeName(request.type))
                            .bind(6, std::int64_t{request.autoEmail ? 1 : 0})
                            .bind(7, request.inputTime)
                            .bind(8, request.status)
                            .bind(9, request.updateTime)
                            .execute();
    if (!stored) {
        return false;
    }
    // The result row is written right away under the new id, so the joined reads and the notes
    // update in updateRequest find it.
    request.id = m_connection->lastInsertId();
    return storeResult(request);
}

std::vector<CheckOutRequest> FrontDeskStore::requests() const {
    std::lock_guard lock(m_mutex);
    // requestColumns ends with a space, so the clause appended here stays a separate word.
    SqlStatement query(m_connection->handle(), std::string(requestColumns) + "ORDER BY r.input_time DESC");
    return requestsOf(query);
}

std::vector<CheckOutRequest> FrontDeskStore::changedRequests(std::string_view location,
                                                             std::int64_t changedAfter,
                                                             std::int64_t limit) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(),
                       std::string(requestColumns) +
                           "WHERE r.location = ?1 AND r.update_time > ?2 ORDER BY r.update_time LIMIT ?3");
    query.bind(1, location).bind(2, changedAfter).bind(3, limit);
    return requestsOf(query);
}

std::optional<CheckOutRequest> FrontDeskStore::request(std::int64_t id) const {
    std::lock_guard lock(m_mutex);
    return readRequest(id);
}

bool FrontDeskStore::answer(std::int64_t id, const CheckOutAnswer& answer, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    auto request = readRequest(id);
    // A request is answered only when its type matches the answer's and its status is neither 2
    // nor 5. Answering sets status 2, so a second answer is refused.
    if (!request || request->type != answer.type || request->status == 2 || request->status == 5) {
        return false;
    }
    request->charges = answer.charges;
    request->balance = answer.balance;
    request->resultCode = answer.resultCode;
    // The result is written first, and && skips the status update when that write fails; the notes
    // stay as they were.
    return storeResult(*request) && updateRequest(id, 2, request->notes, now);
}

bool FrontDeskStore::noteFolioMailed(std::int64_t id, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    auto request = readRequest(id);
    if (!request) {
        return false;
    }
    // Each call overwrites the mail time with now and gives the request a new stamp, even though
    // the status stays the same.
    request->folioMailTime = now;
    return storeResult(*request) && updateRequest(id, request->status, request->notes, now);
}

bool FrontDeskStore::addFailureReport(FailedCheckOutReport report, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    auto request = readRequest(report.requestId);
    // One report per request: once failureReportTime is set, later reports are refused.
    if (!request || request->failureReportTime != 0) {
        return false;
    }
    SqlStatement insert(m_connection->handle(), R"sql(
INSERT INTO failed_checkout_reports (time, request_id, device, first_name, last_name, room, email, kiosk_email,
                                     location, reservation_number)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10))sql");
    const bool stored = insert.bind(1, now)
                            .bind(2, report.requestId)
                            .bind(3, report.device)
                            .bind(4, report.firstName)
                            .bind(5, report.lastName)
                            .bind(6, report.room)
                            .bind(7, report.email)
                            .bind(8, report.kioskEmail)
                            .bind(9, report.location)
                            .bind(10, report.reservationNumber)
                            .execute();
    request->failureReportTime = now;
    // If the report insert failed, && skips both writes, so the request's result and stamp are
    // left unchanged.
    return stored && storeResult(*request) &&
           updateRequest(request->id, request->status, request->notes, now);
}

std::vector<FailedCheckOutReport> FrontDeskStore::failureReports() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), R"sql(
SELECT id, time, request_id, device, first_name, last_name, room, email, kiosk_email, location, reservation_number
FROM failed_checkout_reports ORDER BY id)sql");
    std::vector<FailedCheckOutReport> found;
    while (query.nextRow()) {
        found.push_back(FailedCheckOutReport{query.integerColumn(0), query.integerColumn(1),
                                             query.integerColumn(2), query.textColumn(3), query.textColumn(4),
                                             query.textColumn(5), query.textColumn(6), query.textColumn(7),
                                             query.textColumn(8), query.textColumn(9), query.textColumn(10)});
    }
    return found;
}

bool FrontDeskStore::checkOutRoomBill(std::int64_t id, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    const auto request = readRequest(id);
    // Only an answered room bill whose result code is "OK" carries over, and only once, because
    // the note written below blocks a repeat.
    if (!request || request->type != CheckOutRequestType::RoomBill || request->status != 2 ||
        request->resultCode != "OK" || request->notes == checkedOutNote) {
        return false;
    }
    SqlStatement departures(m_connection->handle(), R"sql(
UPDATE departures SET checked_out = 1, update_time = MAX(?1, update_time + 1)
WHERE location = ?2 AND room_number = ?3 AND checked_out = 0)sql");
    return departures.bind(1, now).bind(2, request->location).bind(3, request->roomNumber).execute() &&
           updateRequest(id, request->status, checkedOutNote, now);
}

// Called with the mutex held: a stamp above every request's, `now` at least.
std::int64_t FrontDeskStore::nextStamp(std::int64_t now) const {
    SqlStatement latest(m_connection->handle(), "SELECT MAX(update_time) FROM checkout_requests");
    // With 300 as the highest stamp, now 250 gives 301 and now 400 gives 400; with no requests,
    // the stamp is now itself.
    return latest.nextRow() && !latest.isNullColumn(0) ? std::max(now, latest.integerColumn(0) + 1) : now;
}

// Called with the mutex held.
std::optional<CheckOutRequest> FrontDeskStore::readRequest(std::int64_t id) const {
    SqlStatement query(m_connection->handle(), std::string(requestColumns) + "WHERE r.id = ?1");
    query.bind(1, id);
    // requestOf reads the current row, so it runs only after nextRow reports one.
    return query.nextRow() ? std::optional(requestOf(query)) : std::nullopt;
}

// Called with the mutex held: the request's new state, notes and stamp.
bool FrontDeskStore::updateRequest(std::int64_t id, std::int64_t status, std::string_view notes,
                                   std::int64_t now) {
    // Status and stamp go to checkout_requests and notes to checkout_results. The stamp is drawn
    // on each call, so every update shows up in changedRequests.
    SqlStatement update(m_connection->handle(),
                        "UPDATE checkout_requests SET status = ?1, update_time = ?2 WHERE id = ?3");
    SqlStatement note(m_connection->handle(), "UPDATE checkout_results SET notes = ?1 WHERE request_id = ?2");
    return update.bind(1, status).bind(2, nextStamp(now)).bind(3, id).execute() &&
           note.bind(1, notes).bind(2, id).execute();
}

// Called with the mutex held.
bool FrontDeskStore::storeResult(const CheckOutRequest& request) {
    // INSERT OR REPLACE on request_id rewrites the whole result row from the request, so callers
    // first read the request and then change only the fields they mean to.
    SqlStatement store(m_connection->handle(), R"sql(
INSERT OR REPLACE INTO checkout_results (request_id, charges, balance, result_code, notes, email, folio_mail_time,
                                         failure_report_time)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8))sql");
    return store.bind(1, request.id)
        .bind(2, request.charges)
        .bind(3, request.balance)
        .bind(4, request.resultCode)
        .bind(5, request.notes)
        .bind(6, request.email)
        .bind(7, request.folioMailTime)
        .bind(8, request.failureReportTime)
        .execute();
}

std::optional<StaffPasswordRecord> FrontDeskStore::staffPassword() const {
    std::lock_guard lock(m_mutex);
    return readStaffPassword();
}

// Called with the mutex held.
std::optional<StaffPasswordRecord> FrontDeskStore::readStaffPassword() const {
    SqlStatement query(m_connection->handle(), "SELECT password_hash, update_time FROM staff_password");
    if (!query.nextRow()) {
        return std::nullopt;
    }
    return StaffPasswordRecord{query.textColumn(0), query.integerColumn(1)};
}

bool FrontDeskStore::setStaffPassword(std::string_view password, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    const auto kept = readStaffPassword();
    // Setting the password that is already kept changes nothing and keeps the old stamp, so the
    // password page reports no change.
    if (kept && PasswordHash::verify(kept->hash, password)) {
        return true;
    }
    const auto hash = PasswordHash::hash(password);
    if (!hash) {
        return false;
    }
    SqlStatement store(
        m_connection->handle(),
        "INSERT OR REPLACE INTO staff_password (only, password_hash, update_time) VALUES (1, ?1, ?2)");
    // A new password gets a stamp above the old one: old 500 and now 450 give 501, so a client
    // holding 500 sees the change.
    return store.bind(1, *hash).bind(2, kept ? std::max(now, kept->updateTime + 1) : now).execute();
}

// An earlier version kept the password as text. Its hash takes the text's place, keeping its stamp; the
// file is then rebuilt and its log emptied, so neither this text nor an earlier one it replaced is left in
// free space.
bool FrontDeskStore::hashPlainPassword() {
    std::lock_guard lock(m_mutex);
    if (!keepsPlainPassword()) {
        return true;
    }
    std::optional<std::string> hash;
    {
        // The query has its own scope, so its statement object is destroyed before the table is
        // altered. With no row, hash stays empty and only the column is renamed.
        SqlStatement query(m_connection->handle(), "SELECT password FROM staff_password");
        if (query.nextRow()) {
            hash = PasswordHash::hash(query.textColumn(0));
            if (!hash) {
                return false;
            }
        }
    }
    // Both steps run inside inTransaction, and the lambda returns false as soon as either one
    // fails.
    const bool replaced = m_connection->inTransaction([&] {
        if (!m_connection->run("ALTER TABLE staff_password RENAME COLUMN password TO password_hash")) {
            return false;
        }
        SqlStatement update(m_connection->handle(), "UPDATE staff_password SET password_hash = ?1");
        return !hash || update.bind(1, *hash).execute();
    });
    // VACUUM runs only after the conversion succeeded, and the TRUNCATE checkpoint then empties
    // the WAL file that the schema's journal mode writes to.
    return replaced && m_connection->run("VACUUM") && m_connection->run("PRAGMA wal_checkpoint(TRUNCATE)");
}

// Called with the mutex held.
bool FrontDeskStore::keepsPlainPassword() const {
    // The old layout is recognised by a column named password; after the rename this finds
    // nothing, so the conversion runs only once per file.
    SqlStatement query(m_connection->handle(),
                       "SELECT 1 FROM pragma_table_info('staff_password') WHERE name = 'password'");
    return query.nextRow();
}

} // namespace hallwise::services
