#include "FrontDeskStore.h"

#include "SqlConnection.h"
#include "SqlStatement.h"

#include <algorithm>

namespace hallwise::services {

namespace {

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
CREATE TABLE IF NOT EXISTS staff_password (
    only INTEGER PRIMARY KEY CHECK (only = 1),
    password TEXT NOT NULL,
    update_time INTEGER NOT NULL
);
)sql";

std::string_view typeName(CheckOutRequestType type) {
    return type == CheckOutRequestType::CheckOut ? "CheckOut" : "RoomBill";
}

} // namespace

std::unique_ptr<FrontDeskStore> FrontDeskStore::open(const std::filesystem::path& file, std::string* error) {
    auto connection = SqlConnection::open(file, schema, error);
    return connection ? std::unique_ptr<FrontDeskStore>(new FrontDeskStore(std::move(connection))) : nullptr;
}

FrontDeskStore::FrontDeskStore(std::unique_ptr<SqlConnection> connection)
    : m_connection(std::move(connection)) {}

FrontDeskStore::~FrontDeskStore() = default;

bool FrontDeskStore::putDeparture(const Departure& departure) {
    std::lock_guard lock(m_mutex);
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
    SqlStatement query(m_connection->handle(),
                       "SELECT 1 FROM departures WHERE location = ?1 AND departure_date >= ?2 LIMIT 1");
    return query.bind(1, location).bind(2, date).nextRow();
}

std::optional<CheckOutRequest> FrontDeskStore::addRequest(CheckOutRequest request, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    SqlStatement latest(m_connection->handle(), "SELECT MAX(input_time) FROM checkout_requests");
    request.inputTime =
        latest.nextRow() && !latest.isNullColumn(0) ? std::max(now, latest.integerColumn(0) + 1) : now;
    request.updateTime = request.inputTime;
    request.status = 0;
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
        return std::nullopt;
    }
    request.id = m_connection->lastInsertId();
    return request;
}

std::vector<CheckOutRequest> FrontDeskStore::requests() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), R"sql(
SELECT id, location, device, last_name, room_number, request_type, auto_email, input_time, status, update_time
FROM checkout_requests ORDER BY input_time DESC)sql");
    std::vector<CheckOutRequest> found;
    while (query.nextRow()) {
        found.push_back(CheckOutRequest{query.integerColumn(0), query.textColumn(1), query.textColumn(2),
                                        query.textColumn(3), query.textColumn(4),
                                        query.textColumn(5) == "CheckOut" ? CheckOutRequestType::CheckOut
                                                                          : CheckOutRequestType::RoomBill,
                                        query.integerColumn(6) != 0, query.integerColumn(7),
                                        query.integerColumn(8), query.integerColumn(9)});
    }
    return found;
}

std::optional<StaffPassword> FrontDeskStore::staffPassword() const {
    std::lock_guard lock(m_mutex);
    return readStaffPassword();
}

// Called with the mutex held.
std::optional<StaffPassword> FrontDeskStore::readStaffPassword() const {
    SqlStatement query(m_connection->handle(), "SELECT password, update_time FROM staff_password");
    if (!query.nextRow()) {
        return std::nullopt;
    }
    return StaffPassword{query.textColumn(0), query.integerColumn(1)};
}

bool FrontDeskStore::setStaffPassword(std::string_view password, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    const auto kept = readStaffPassword();
    if (kept && kept->password == password) {
        return true;
    }
    SqlStatement store(
        m_connection->handle(),
        "INSERT OR REPLACE INTO staff_password (only, password, update_time) VALUES (1, ?1, ?2)");
    return store.bind(1, password).bind(2, kept ? std::max(now, kept->updateTime + 1) : now).execute();
}

} // namespace hallwise::services
