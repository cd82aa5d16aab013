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

/// A service order as the simulated service-management system keeps it.
struct ServiceOrder {
    static constexpr int defaultPriority = 3;

    std::int64_t id = 0;
    /// The kind of service (ServiceIssues).
    std::int64_t issueId = 0;
    /// The room; 0 when none is known.
    std::int64_t locationId = 0;
    std::string comment;
    /// What is asked for: the issue's name.
    std::string request;
    std::int64_t priority = defaultPriority;
    std::string status;
    /// When the service is wanted, as the kiosk wrote it.
    std::string actionTime;
    std::optional<std::int64_t> assignedId;
    std::int64_t createdById = 0;
    std::string createdByLogin;
    std::string trade;
    /// The guest of the room's reservation; empty when no guest is known.
    std::string guestName;
    /// Seconds since 1970.
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    /// When staff last opened the order on a kiosk, and which kiosk.
    std::optional<std::int64_t> viewedAt;
    std::string viewedBy;
};

/// What a create or an update gives: each value that is there replaces the order's.
struct ServiceOrderChange {
    std::optional<std::int64_t> locationId;
    std::optional<std::string> comment;
    std::optional<std::int64_t> priority;
    std::optional<std::string> status;
    std::optional<std::string> actionTime;
    std::optional<std::int64_t> assignedId;
    std::optional<std::string> trade;

    void applyTo(ServiceOrder& order) const;
};

/// The service orders of the simulated service-management system, and the guests in house by room, in
/// their own SQLite file. One connection behind a mutex, prepared statements only.
class ServiceOrderStore {
public:
    /// Opens or creates the file and its tables; nothing (and the reason) on failure.
    static std::unique_ptr<ServiceOrderStore> open(const std::filesystem::path& file, std::string* error);
    ~ServiceOrderStore();
    ServiceOrderStore(const ServiceOrderStore&) = delete;
    ServiceOrderStore& operator=(const ServiceOrderStore&) = delete;

    /// Keeps a new order under the next id (its own id is ignored); the order as kept, or nothing.
    std::optional<ServiceOrder> add(ServiceOrder order);
    std::optional<ServiceOrder> order(std::int64_t id) const;
    /// Every order, newest (highest id) first.
    std::vector<ServiceOrder> orders() const;
    bool isEmpty() const;
    /// Applies the change to the order and stamps its update time; the updated order, or nothing when
    /// there is no such order.
    std::optional<ServiceOrder> update(std::int64_t id, const ServiceOrderChange& change, std::int64_t now);
    /// Records that staff opened the order on that kiosk; false when there is no such order.
    bool markViewed(std::int64_t id, std::string_view deviceId, std::int64_t now);

    /// The guest in the room, when the room is occupied.
    std::optional<std::string> guestInRoom(std::int64_t room) const;
    bool checkIn(std::int64_t room, std::string_view guestName);

private:
    explicit ServiceOrderStore(std::unique_ptr<SqlConnection> connection);
    std::optional<ServiceOrder> find(std::int64_t id) const;
    bool write(const ServiceOrder& order);

    std::unique_ptr<SqlConnection> m_connection;
    mutable std::mutex m_mutex;
};

} // namespace hallwise::services
