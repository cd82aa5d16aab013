/*
 * Keeps service orders and a room-to-guest table in one SQLite file, reached through a single
 * connection that each public method uses only while holding the mutex. Every statement names the
 * sixteen non-id columns through one shared list, so bindOrder() writes them as ?1 to ?16 and
 * orderFrom() reads them back at indexes 1 to 16, after the id at 0. Updates and view marks read
 * the whole row with find(), change it in memory and rewrite all sixteen columns with write(), all
 * under one lock.
 */
#include "ServiceOrderStore.h"

#include "SqlConnection.h"
#include "SqlStatement.h"

namespace hallwise::services {

namespace {

// Run when the connection opens; IF NOT EXISTS lets an existing file keep its rows. assigned_id
// and viewed_at are the only nullable columns, matching the two optional integers of ServiceOrder,
// and in_house_guests holds one name per room.
constexpr std::string_view schema = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS service_orders (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    issue_id INTEGER NOT NULL,
    location_id INTEGER NOT NULL,
    comment TEXT NOT NULL,
    request TEXT NOT NULL,
    priority INTEGER NOT NULL,
    status TEXT NOT NULL,
    action_time TEXT NOT NULL,
    assigned_id INTEGER,
    created_by_id INTEGER NOT NULL,
    created_by_login TEXT NOT NULL,
    trade TEXT NOT NULL,
    guest_name TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL,
    viewed_at INTEGER,
    viewed_by TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS in_house_guests (
    room INTEGER PRIMARY KEY,
    name TEXT NOT NULL
);
)sql";

// Every column but the id, in the order of orderFrom() and bindOrder().
constexpr std::string_view orderColumns =
    "issue_id, location_id, comment, request, priority, status, action_time, assigned_id, created_by_id, "
    "created_by_login, trade, guest_name, created_at, updated_at, viewed_at, viewed_by";
// write() appends ?17 for the id after these sixteen placeholders, so orderColumnCount must stay
// equal to the number of columns listed here.
constexpr std::string_view orderValues =
    "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)";
constexpr int orderColumnCount = 16;

// SQL text around the column list.
std::string withColumns(std::string_view before, std::string_view after) {
    return std::string(before) + std::string(orderColumns) + std::string(after);
}

// Binds the order's columns to ?1 .. ?16.
SqlStatement& bindOrder(SqlStatement& statement, const ServiceOrder& order) {
    // Each index must match the column's position in orderColumns; a column added to one list but
    // not the other shifts every later value into the wrong column.
    return statement.bind(1, order.issueId)
        .bind(2, order.locationId)
        .bind(3, order.comment)
        .bind(4, order.request)
        .bind(5, order.priority)
        .bind(6, order.status)
        .bind(7, order.actionTime)
        .bind(8, order.assignedId)
        .bind(9, order.createdById)
        .bind(10, order.createdByLogin)
        .bind(11, order.trade)
        .bind(12, order.guestName)
        .bind(13, order.createdAt)
        .bind(14, order.updatedAt)
        .bind(15, order.viewedAt)
        .bind(16, order.viewedBy);
}

// A row of "SELECT id, " and the column list.
ServiceOrder orderFrom(const SqlStatement& row) {
    // Index 0 is the id that each SELECT here puts before the column list, so every column sits at
    // the same number it is bound to.
    ServiceOrder order;
    order.id = row.integerColumn(0);
    order.issueId = row.integerColumn(1);
    order.locationId = row.integerColumn(2);
    order.comment = row.textColumn(3);
    order.request = row.textColumn(4);
    order.priority = row.integerColumn(5);
    order.status = row.textColumn(6);
    order.actionTime = row.textColumn(7);
    order.assignedId = row.optionalIntegerColumn(8);
    order.createdById = row.integerColumn(9);
    order.createdByLogin = row.textColumn(10);
    order.trade = row.textColumn(11);
    order.guestName = row.textColumn(12);
    order.createdAt = row.integerColumn(13);
    order.updatedAt = row.integerColumn(14);
    order.viewedAt = row.optionalIntegerColumn(15);
    order.viewedBy = row.textColumn(16);
    return order;
}

} // namespace

void ServiceOrderChange::applyTo(ServiceOrder& order) const {
    // Only fields present in the change overwrite the order, so a change can never clear a field,
    // and an assignedId once set can only be replaced by another id.
    const auto replace = [](auto& target, const auto& value) {
        if (value) {
            target = *value;
        }
    };
    replace(order.locationId, locationId);
    replace(order.comment, comment);
    replace(order.priority, priority);
    replace(order.status, status);
    replace(order.actionTime, actionTime);
    if (assignedId) {
        order.assignedId = assignedId;
    }
    replace(order.trade, trade);
}

std::unique_ptr<ServiceOrderStore> ServiceOrderStore::open(const std::filesystem::path& file,
                                                           std::string* error) {
    auto connection = SqlConnection::open(file, schema, error);
    return connection ? std::unique_ptr<ServiceOrderStore>(new ServiceOrderStore(std::move(connection)))
                      : nullptr;
}

ServiceOrderStore::ServiceOrderStore(std::unique_ptr<SqlConnection> connection)
    : m_connection(std::move(connection)) {}

ServiceOrderStore::~ServiceOrderStore() = default;

std::optional<ServiceOrder> ServiceOrderStore::add(ServiceOrder order) {
    std::lock_guard lock(m_mutex);
    // The insert lists no id, so AUTOINCREMENT picks it; reading lastInsertId under the same lock
    // keeps another add on this connection from changing it in between.
    SqlStatement insert(m_connection->handle(),
                        withColumns("INSERT INTO service_orders (", ") VALUES " + std::string(orderValues)));
    if (!bindOrder(insert, order).execute()) {
        return std::nullopt;
    }
    order.id = m_connection->lastInsertId();
    return order;
}

std::optional<ServiceOrder> ServiceOrderStore::order(std::int64_t id) const {
    std::lock_guard lock(m_mutex);
    return find(id);
}

// Called with the mutex held.
std::optional<ServiceOrder> ServiceOrderStore::find(std::int64_t id) const {
    // Shared by order(), update() and markViewed(); it takes no lock itself, so a caller holding
    // the mutex can read and then write without locking again.
    SqlStatement query(m_connection->handle(),
                       withColumns("SELECT id, ", " FROM service_orders WHERE id = ?1"));
    query.bind(1, id);
    return query.nextRow() ? std::optional(orderFrom(query)) : std::nullopt;
}

std::vector<ServiceOrder> ServiceOrderStore::orders() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(),
                       withColumns("SELECT id, ", " FROM service_orders ORDER BY id DESC"));
    std::vector<ServiceOrder> orders;
    while (query.nextRow()) {
        orders.push_back(orderFrom(query));
    }
    return orders;
}

bool ServiceOrderStore::isEmpty() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), "SELECT 1 FROM service_orders LIMIT 1");
    return !query.nextRow();
}

// Called with the mutex held.
bool ServiceOrderStore::write(const ServiceOrder& order) {
    // SQLite's row-value form SET (columns) = (values) rewrites all sixteen columns at once; the
    // id is bound to ?17, orderColumnCount + 1.
    SqlStatement update(
        m_connection->handle(),
        withColumns("UPDATE service_orders SET (", ") = " + std::string(orderValues) + " WHERE id = ?17"));
    return bindOrder(update, order).bind(orderColumnCount + 1, order.id).execute();
}

std::optional<ServiceOrder> ServiceOrderStore::update(std::int64_t id, const ServiceOrderChange& change,
                                                      std::int64_t now) {
    std::lock_guard lock(m_mutex);
    std::optional<ServiceOrder> order = find(id);
    if (!order) {
        return std::nullopt;
    }
    change.applyTo(*order);
    // Stamped even when the change holds no value, so an empty update still moves the update time;
    // a missing order and a failed write both give nothing.
    order->updatedAt = now;
    return write(*order) ? order : std::nullopt;
}

bool ServiceOrderStore::markViewed(std::int64_t id, std::string_view deviceId, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    std::optional<ServiceOrder> order = find(id);
    if (!order) {
        return false;
    }
    // Each view overwrites the last, so only the latest time and kiosk are kept.
    order->viewedAt = now;
    order->viewedBy = std::string(deviceId);
    return write(*order);
}

std::optional<std::string> ServiceOrderStore::guestInRoom(std::int64_t room) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), "SELECT name FROM in_house_guests WHERE room = ?1");
    query.bind(1, room);
    return query.nextRow() ? std::optional(query.textColumn(0)) : std::nullopt;
}

bool ServiceOrderStore::checkIn(std::int64_t room, std::string_view guestName) {
    std::lock_guard lock(m_mutex);
    // INSERT OR REPLACE keys on room, so checking a new guest into an occupied room replaces the
    // previous name.
    SqlStatement insert(m_connection->handle(),
                        "INSERT OR REPLACE INTO in_house_guests (room, name) VALUES (?1, ?2)");
    return insert.bind(1, room).bind(2, guestName).execute();
}

} // namespace hallwise::services
