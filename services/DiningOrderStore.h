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
class SqlStatement;

/// The status codes of dining orders and their items as the dining board reads them.
struct DiningStatus {
    // Orders.
    static constexpr std::int64_t newOrder = 0;
    /// Open on a kiosk's order detail; closing it without a change gives back the status before.
    static constexpr std::int64_t open = 1;
    static constexpr std::int64_t completed = 2;
    static constexpr std::int64_t processing = 3;
    // Items: ticked as done or not. A new item is not done.
    static constexpr std::int64_t itemDone = 2;
    static constexpr std::int64_t itemNotDone = 4;
};

/// A kitchen or bar that takes orders of one menu (its type code) for one site directory.
struct DiningRestaurant {
    std::int64_t id = 0;
    std::string site;
    std::string menuType;
    std::string name;
};

struct DiningOrder {
    std::int64_t id = 0;
    std::int64_t restaurantId = 0;
    /// The menu type code of its restaurant.
    std::string menuType;
    /// The room or table.
    std::string destination;
    std::int64_t status = DiningStatus::newOrder;
    /// Who changed the status last; nothing while no one has.
    std::optional<std::string> statusBy;
    /// Seconds since 1970, when it was made (two orders of one second share it; the number tells them apart).
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    /// The sum of its items' totals.
    std::int64_t totalCents = 0;
};

struct DiningItem {
    std::int64_t id = 0;
    std::int64_t orderId = 0;
    std::int64_t restaurantId = 0;
    std::string description;
    std::int64_t amountCents = 0;
    std::int64_t quantity = 0;
    std::int64_t status = DiningStatus::itemNotDone;
    std::optional<std::string> statusBy;
    /// Seconds since 1970; no two items share a creation second.
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;

    std::int64_t totalCents() const { return amountCents * quantity; }
};

/// The restaurants, dining orders and their items of the simulated service host, in their own SQLite file.
/// Orders and items are reached through their restaurant's site directory. Orders keep the second they were
/// made in and are told apart by their number; an item's creation second is its identity on the board, so an
/// item made in a second another item already has gets the next free second. One connection behind a mutex,
/// prepared statements only.
class DiningOrderStore {
public:
    /// The number of the first order.
    static constexpr std::int64_t firstOrderId = 1001;

    /// Opens or creates the file and its tables; nothing (and the reason) on failure.
    static std::unique_ptr<DiningOrderStore> open(const std::filesystem::path& file, std::string* error);
    ~DiningOrderStore();
    DiningOrderStore(const DiningOrderStore&) = delete;
    DiningOrderStore& operator=(const DiningOrderStore&) = delete;

    /// True while no restaurant is kept.
    bool isEmpty() const;
    std::optional<DiningRestaurant> addRestaurant(std::string_view site, std::string_view menuType,
                                                  std::string_view name);
    std::optional<DiningRestaurant> restaurant(std::string_view site, std::string_view menuType) const;

    /// A new order of the restaurant, made `now`; nothing when there is no such restaurant.
    std::optional<DiningOrder> addOrder(std::int64_t restaurantId, std::string_view destination,
                                        std::int64_t now);
    /// A new item of the order, which must be the restaurant's, made `now` (the order's update time too).
    std::optional<DiningItem> addItem(std::int64_t orderId, std::int64_t restaurantId,
                                      std::string_view description, std::int64_t amountCents,
                                      std::int64_t quantity, std::int64_t now);

    std::optional<DiningOrder> order(std::string_view site, std::int64_t id) const;
    /// The site's orders updated at `updatedSince` or later (all without it), newest first.
    std::vector<DiningOrder> orders(std::string_view site,
                                    std::optional<std::int64_t> updatedSince = {}) const;
    /// The site's items updated at `updatedSince` or later (all without it), newest first.
    std::vector<DiningItem> items(std::string_view site, std::optional<std::int64_t> updatedSince = {}) const;

    /// Marks a new or processing order open on the kiosk `by`; a completed or open order keeps its status.
    /// False when the site has no such order.
    bool openOrder(std::string_view site, std::int64_t id, std::string_view by, std::int64_t now);
    /// Gives an order that is still open the status it had before; false when the site has no such order.
    bool closeOrder(std::string_view site, std::int64_t id, std::string_view by, std::int64_t now);
    bool setOrderStatus(std::string_view site, std::int64_t id, std::int64_t status, std::string_view by,
                        std::int64_t now);
    bool setItemStatus(std::string_view site, std::int64_t itemId, std::int64_t status, std::string_view by,
                       std::int64_t now);

private:
    struct OrderState {
        std::int64_t status = 0;
        std::optional<std::int64_t> statusBeforeEdit;
    };

    explicit DiningOrderStore(std::unique_ptr<SqlConnection> connection);
    static bool dropUniqueOrderSecond(SqlConnection& connection);
    std::optional<DiningOrder> findOrder(std::string_view site, std::int64_t id) const;
    std::optional<OrderState> orderState(std::string_view site, std::int64_t id) const;
    bool writeOrderState(std::int64_t id, const OrderState& state, std::string_view by, std::int64_t now);
    std::int64_t freeItemSecond(std::int64_t now) const;

    std::unique_ptr<SqlConnection> m_connection;
    mutable std::mutex m_mutex;
};

} // namespace hallwise::services
