/*
 * Keeps each site's dining restaurants, orders and items in a SQLite database behind one mutex.
 * open applies the schema, then rebuilds an orders table whose stored definition still has a
 * unique creation second. Every public method takes the mutex, and the private helpers expect it
 * to be held. Orders and items are read through joins on restaurants, so each query is limited to
 * one site. Order changes move the status, with status_before_edit holding the status that
 * openOrder replaced until closeOrder puts it back.
 */
#include "DiningOrderStore.h"

#include "SqlConnection.h"
#include "SqlStatement.h"

#include <algorithm>
#include <limits>

namespace hallwise::services {

namespace {

// Order ids are not autoincrement; addOrder picks MAX(id) + 1. The UNIQUE created_at on items is
// why freeItemSecond moves a new item to an unused second. UNIQUE (site, menu_type) allows each
// site one restaurant per menu type.
constexpr std::string_view schema = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS restaurants (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    site TEXT NOT NULL,
    menu_type TEXT NOT NULL,
    name TEXT NOT NULL,
    UNIQUE (site, menu_type)
);
CREATE TABLE IF NOT EXISTS dining_orders (
    id INTEGER PRIMARY KEY,
    restaurant_id INTEGER NOT NULL REFERENCES restaurants (id),
    destination TEXT NOT NULL,
    status INTEGER NOT NULL,
    status_before_edit INTEGER,
    status_by TEXT,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS dining_items (
    id INTEGER PRIMARY KEY,
    order_id INTEGER NOT NULL REFERENCES dining_orders (id),
    description TEXT NOT NULL,
    amount_cents INTEGER NOT NULL,
    quantity INTEGER NOT NULL,
    status INTEGER NOT NULL,
    status_by TEXT,
    created_at INTEGER NOT NULL UNIQUE,
    updated_at INTEGER NOT NULL
);
)sql";

// Earlier versions kept one order per creation second; their table is rebuilt without that constraint.
constexpr std::string_view uniqueOrderSecond = "created_at INTEGER NOT NULL UNIQUE";
// Copies every row into a table with the same columns but without the unique created_at, then
// swaps it in under the old name.
constexpr std::string_view ordersWithoutUniqueSecond = R"sql(
CREATE TABLE dining_orders_rebuilt (
    id INTEGER PRIMARY KEY,
    restaurant_id INTEGER NOT NULL REFERENCES restaurants (id),
    destination TEXT NOT NULL,
    status INTEGER NOT NULL,
    status_before_edit INTEGER,
    status_by TEXT,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL
);
INSERT INTO dining_orders_rebuilt SELECT id, restaurant_id, destination, status, status_before_edit, status_by,
    created_at, updated_at FROM dining_orders;
DROP TABLE dining_orders;
ALTER TABLE dining_orders_rebuilt RENAME TO dining_orders;
)sql";

// Each query text ends in a space so that sql() can append a condition. The order query's total
// sums amount_cents * quantity over the order's items, with COALESCE giving 0 for an order without
// items.
constexpr std::string_view restaurantColumns = "SELECT id, site, menu_type, name FROM restaurants ";
// An order with its restaurant's type code and its total; ?1 is the site.
constexpr std::string_view orderColumns = R"sql(
SELECT o.id, o.restaurant_id, r.menu_type, o.destination, o.status, o.status_by, o.created_at, o.updated_at,
       (SELECT COALESCE(SUM(i.amount_cents * i.quantity), 0) FROM dining_items i WHERE i.order_id = o.id)
FROM dining_orders o JOIN restaurants r ON r.id = o.restaurant_id WHERE r.site = ?1 )sql";
// An item with its order's restaurant; ?1 is the site.
constexpr std::string_view itemColumns = R"sql(
SELECT i.id, i.order_id, o.restaurant_id, i.description, i.amount_cents, i.quantity, i.status, i.status_by,
       i.created_at, i.updated_at
FROM dining_items i JOIN dining_orders o ON o.id = i.order_id JOIN restaurants r ON r.id = o.restaurant_id
WHERE r.site = ?1 )sql";

// This is the lower bound used when no updatedSince is given, so the updated_at >= ?2 condition
// matches every row.
constexpr std::int64_t always = std::numeric_limits<std::int64_t>::min();

std::string sql(std::string_view columns, std::string_view condition) {
    return std::string(columns) + std::string(condition);
}

// A NULL column becomes nothing, so a status that was never changed reads as having no status_by.
std::optional<std::string> optionalText(const SqlStatement& row, int index) {
    return row.isNullColumn(index) ? std::nullopt : std::optional(row.textColumn(index));
}

DiningRestaurant restaurantFrom(const SqlStatement& row) {
    return {row.integerColumn(0), row.textColumn(1), row.textColumn(2), row.textColumn(3)};
}

// The column indexes follow the select order of orderColumns, with the computed total at index 8.
DiningOrder orderFrom(const SqlStatement& row) {
    DiningOrder order;
    order.id = row.integerColumn(0);
    order.restaurantId = row.integerColumn(1);
    order.menuType = row.textColumn(2);
    order.destination = row.textColumn(3);
    order.status = row.integerColumn(4);
    order.statusBy = optionalText(row, 5);
    order.createdAt = row.integerColumn(6);
    order.updatedAt = row.integerColumn(7);
    order.totalCents = row.integerColumn(8);
    return order;
}

// The indexes follow itemColumns; restaurantId comes from the item's order.
DiningItem itemFrom(const SqlStatement& row) {
    DiningItem item;
    item.id = row.integerColumn(0);
    item.orderId = row.integerColumn(1);
    item.restaurantId = row.integerColumn(2);
    item.description = row.textColumn(3);
    item.amountCents = row.integerColumn(4);
    item.quantity = row.integerColumn(5);
    item.status = row.integerColumn(6);
    item.statusBy = optionalText(row, 7);
    item.createdAt = row.integerColumn(8);
    item.updatedAt = row.integerColumn(9);
    return item;
}

} // namespace

// error may be null. When SqlConnection::open gives nothing, nothing is returned; a failed rebuild
// sets its own message before returning null.
std::unique_ptr<DiningOrderStore> DiningOrderStore::open(const std::filesystem::path& file,
                                                         std::string* error) {
    auto connection = SqlConnection::open(file, schema, error);
    if (connection && !dropUniqueOrderSecond(*connection)) {
        if (error) {
            *error = "cannot rebuild the dining orders of " + file.string();
        }
        return nullptr;
    }
    return connection ? std::unique_ptr<DiningOrderStore>(new DiningOrderStore(std::move(connection)))
                      : nullptr;
}

bool DiningOrderStore::dropUniqueOrderSecond(SqlConnection& connection) {
    bool unique = false;
    {
        // Finished before the table may be dropped.
        SqlStatement table(connection.handle(),
                           "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'dining_orders'");
        // Looks for the unique column text in the table's stored CREATE statement. A missing table
        // or different text counts as not unique.
        unique = table.nextRow() && table.textColumn(0).find(uniqueOrderSecond) != std::string::npos;
    }
    // Only a table that still has the constraint is rebuilt, and the copy, drop and rename run in
    // one inTransaction call.
    return !unique || connection.inTransaction([&] { return connection.run(ordersWithoutUniqueSecond); });
}

DiningOrderStore::DiningOrderStore(std::unique_ptr<SqlConnection> connection)
    : m_connection(std::move(connection)) {}

DiningOrderStore::~DiningOrderStore() = default;

// Only restaurants are checked, so a store with restaurants but no orders counts as not empty.
bool DiningOrderStore::isEmpty() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), "SELECT 1 FROM restaurants LIMIT 1");
    return !query.nextRow();
}

std::optional<DiningRestaurant>
DiningOrderStore::addRestaurant(std::string_view site, std::string_view menuType, std::string_view name) {
    std::lock_guard lock(m_mutex);
    SqlStatement insert(m_connection->handle(),
                        "INSERT INTO restaurants (site, menu_type, name) VALUES (?1, ?2, ?3)");
    // A second restaurant with the same site and menu type breaks the UNIQUE constraint, so
    // execute fails and nothing is returned.
    if (!insert.bind(1, site).bind(2, menuType).bind(3, name).execute()) {
        return std::nullopt;
    }
    return DiningRestaurant{m_connection->lastInsertId(), std::string(site), std::string(menuType),
                            std::string(name)};
}

std::optional<DiningRestaurant> DiningOrderStore::restaurant(std::string_view site,
                                                             std::string_view menuType) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), sql(restaurantColumns, "WHERE site = ?1 AND menu_type = ?2"));
    query.bind(1, site).bind(2, menuType);
    // At most one row can match, because of UNIQUE (site, menu_type).
    return query.nextRow() ? std::optional(restaurantFrom(query)) : std::nullopt;
}

// Called with the mutex held. The item table keeps one item per creation second.
std::int64_t DiningOrderStore::freeItemSecond(std::int64_t now) const {
    SqlStatement query(m_connection->handle(), "SELECT MAX(created_at) FROM dining_items");
    if (query.nextRow() && !query.isNullColumn(0)) {
        return std::max(now, query.integerColumn(0) + 1);
    }
    return now;
}

std::optional<DiningOrder> DiningOrderStore::addOrder(std::int64_t restaurantId, std::string_view destination,
                                                      std::int64_t now) {
    // The mutex is held from the restaurant check through the insert, so two calls on this store
    // cannot take the same MAX(id) + 1.
    std::lock_guard lock(m_mutex);
    SqlStatement restaurantQuery(m_connection->handle(), sql(restaurantColumns, "WHERE id = ?1"));
    if (!restaurantQuery.bind(1, restaurantId).nextRow()) {
        return std::nullopt;
    }
    const DiningRestaurant restaurant = restaurantFrom(restaurantQuery);
    SqlStatement insert(m_connection->handle(), R"sql(
INSERT INTO dining_orders (id, restaurant_id, destination, status, created_at, updated_at)
VALUES ((SELECT COALESCE(MAX(id) + 1, ?1) FROM dining_orders), ?2, ?3, ?4, ?5, ?6))sql");
    // ?1 is only used as the id of the first order in an empty table; after that, each id is one
    // above the largest.
    insert.bind(1, firstOrderId)
        .bind(2, restaurantId)
        .bind(3, destination)
        .bind(4, DiningStatus::newOrder)
        .bind(5, now)
        .bind(6, now);
    if (!insert.execute()) {
        return std::nullopt;
    }
    // The order is built from the inputs rather than read back, so fields not set here keep their
    // DiningOrder defaults.
    DiningOrder order;
    order.id = m_connection->lastInsertId();
    order.restaurantId = restaurantId;
    order.menuType = restaurant.menuType;
    order.destination = std::string(destination);
    order.createdAt = now;
    order.updatedAt = now;
    return order;
}

std::optional<DiningItem> DiningOrderStore::addItem(std::int64_t orderId, std::int64_t restaurantId,
                                                    std::string_view description, std::int64_t amountCents,
                                                    std::int64_t quantity, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    SqlStatement orderQuery(m_connection->handle(),
                            "SELECT 1 FROM dining_orders WHERE id = ?1 AND restaurant_id = ?2");
    // The order must exist with this restaurant; the site is not checked here.
    if (!orderQuery.bind(1, orderId).bind(2, restaurantId).nextRow()) {
        return std::nullopt;
    }
    DiningItem item;
    item.orderId = orderId;
    item.restaurantId = restaurantId;
    item.description = std::string(description);
    item.amountCents = amountCents;
    item.quantity = quantity;
    // createdAt may land after now when several items arrive in the same second, while updatedAt
    // stays at now.
    item.createdAt = freeItemSecond(now);
    item.updatedAt = now;
    SqlStatement insert(m_connection->handle(), R"sql(
INSERT INTO dining_items (order_id, description, amount_cents, quantity, status, created_at, updated_at)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7))sql");
    insert.bind(1, orderId)
        .bind(2, description)
        .bind(3, amountCents)
        .bind(4, quantity)
        .bind(5, item.status)
        .bind(6, item.createdAt)
        .bind(7, now);
    // Touching the order's updated_at makes an order list filtered by updateTime show the order
    // again after a new item.
    SqlStatement touch(m_connection->handle(), "UPDATE dining_orders SET updated_at = ?1 WHERE id = ?2");
    if (!insert.execute() || !touch.bind(1, now).bind(2, orderId).execute()) {
        return std::nullopt;
    }
    // The UPDATE does not change SQLite's last insert rowid, so this is still the new item's id.
    item.id = m_connection->lastInsertId();
    return item;
}

std::optional<DiningOrder> DiningOrderStore::order(std::string_view site, std::int64_t id) const {
    std::lock_guard lock(m_mutex);
    return findOrder(site, id);
}

// Called with the mutex held.
std::optional<DiningOrder> DiningOrderStore::findOrder(std::string_view site, std::int64_t id) const {
    // Also checks that the order's restaurant belongs to the site.
    SqlStatement query(m_connection->handle(), sql(orderColumns, "AND o.id = ?2"));
    query.bind(1, site).bind(2, id);
    return query.nextRow() ? std::optional(orderFrom(query)) : std::nullopt;
}

std::vector<DiningOrder> DiningOrderStore::orders(std::string_view site,
                                                  std::optional<std::int64_t> updatedSince) const {
    std::lock_guard lock(m_mutex);
    // Newest created first; orders created in the same second are ordered by id, highest first.
    SqlStatement query(m_connection->handle(),
                       sql(orderColumns, "AND o.updated_at >= ?2 ORDER BY o.created_at DESC, o.id DESC"));
    query.bind(1, site).bind(2, updatedSince.value_or(always));
    std::vector<DiningOrder> orders;
    while (query.nextRow()) {
        orders.push_back(orderFrom(query));
    }
    return orders;
}

std::vector<DiningItem> DiningOrderStore::items(std::string_view site,
                                                std::optional<std::int64_t> updatedSince) const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(),
                       sql(itemColumns, "AND i.updated_at >= ?2 ORDER BY i.created_at DESC"));
    query.bind(1, site).bind(2, updatedSince.value_or(always));
    std::vector<DiningItem> items;
    while (query.nextRow()) {
        items.push_back(itemFrom(query));
    }
    return items;
}

// Called with the mutex held.
std::optional<DiningOrderStore::OrderState> DiningOrderStore::orderState(std::string_view site,
                                                                         std::int64_t id) const {
    // Joins the restaurant so that an order of another site is not found.
    SqlStatement query(m_connection->handle(), R"sql(
SELECT o.status, o.status_before_edit FROM dining_orders o JOIN restaurants r ON r.id = o.restaurant_id
WHERE r.site = ?1 AND o.id = ?2)sql");
    query.bind(1, site).bind(2, id);
    return query.nextRow() ? std::optional(OrderState{query.integerColumn(0), query.optionalIntegerColumn(1)})
                           : std::nullopt;
}

// Called with the mutex held.
bool DiningOrderStore::writeOrderState(std::int64_t id, const OrderState& state, std::string_view by,
                                       std::int64_t now) {
    // Every change writes status_by and updated_at, even when the status stays the same.
    SqlStatement update(m_connection->handle(), R"sql(
UPDATE dining_orders SET status = ?1, status_before_edit = ?2, status_by = ?3, updated_at = ?4 WHERE id = ?5)sql");
    return update.bind(1, state.status)
        .bind(2, state.statusBeforeEdit)
        .bind(3, by)
        .bind(4, now)
        .bind(5, id)
        .execute();
}

bool DiningOrderStore::openOrder(std::string_view site, std::int64_t id, std::string_view by,
                                 std::int64_t now) {
    std::lock_guard lock(m_mutex);
    const auto state = orderState(site, id);
    if (!state) {
        return false;
    }
    // Only a new or processing order is opened. Any other status, including open, is left as it is
    // and still counts as success. For example, processing becomes open, with processing set
    // aside.
    if (state->status != DiningStatus::newOrder && state->status != DiningStatus::processing) {
        return true;
    }
    return writeOrderState(id, {DiningStatus::open, state->status}, by, now);
}

bool DiningOrderStore::closeOrder(std::string_view site, std::int64_t id, std::string_view by,
                                  std::int64_t now) {
    std::lock_guard lock(m_mutex);
    const auto state = orderState(site, id);
    if (!state) {
        return false;
    }
    // Nothing is restored unless the order is open with a status set aside. An order made open
    // through setOrderStatus has none, so it stays open.
    if (state->status != DiningStatus::open || !state->statusBeforeEdit) {
        return true;
    }
    // Puts back the set-aside status and clears it, so processing to open to processing ends with
    // status_before_edit null.
    return writeOrderState(id, {*state->statusBeforeEdit, std::nullopt}, by, now);
}

bool DiningOrderStore::setOrderStatus(std::string_view site, std::int64_t id, std::int64_t status,
                                      std::string_view by, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    // Any status value is written here and the set-aside status is dropped, so a later closeOrder
    // has nothing to restore.
    return orderState(site, id) && writeOrderState(id, {status, std::nullopt}, by, now);
}

bool DiningOrderStore::setItemStatus(std::string_view site, std::int64_t itemId, std::int64_t status,
                                     std::string_view by, std::int64_t now) {
    std::lock_guard lock(m_mutex);
    // Checks through itemColumns' joins that the item belongs to the site before updating it by id
    // alone.
    SqlStatement query(m_connection->handle(), sql(itemColumns, "AND i.id = ?2"));
    if (!query.bind(1, site).bind(2, itemId).nextRow()) {
        return false;
    }
    SqlStatement update(m_connection->handle(),
                        "UPDATE dining_items SET status = ?1, status_by = ?2, updated_at = ?3 WHERE id = ?4");
    return update.bind(1, status).bind(2, by).bind(3, now).bind(4, itemId).execute();
}

} // namespace hallwise::services
