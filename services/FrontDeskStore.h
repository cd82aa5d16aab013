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

/// A guest due to depart, as the property server lists it.
struct Departure {
    std::string id;
    /// The property name (`HotelName`) it belongs to.
    std::string location;
    /// "Last, First".
    std::string lastName;
    std::string roomNumber;
    std::string reservationNumber;
    /// "yyMMdd".
    std::string departureDate;
    bool checkedOut = false;
    /// The stamp of its last change.
    std::int64_t updateTime = 0;
};

/// The two kinds of requests the check-out front screen sends.
enum class CheckOutRequestType { CheckOut, RoomBill };

/// An express check-out or a room bill request, kept for the check-out board.
struct CheckOutRequest {
    std::int64_t id = 0;
    std::string location;
    std::string device;
    std::string lastName;
    std::string roomNumber;
    CheckOutRequestType type = CheckOutRequestType::CheckOut;
    bool autoEmail = false;
    /// Seconds since 1970; the board's identity of the request, so no two requests share one.
    std::int64_t inputTime = 0;
    /// 0 until the property system answers it.
    std::int64_t status = 0;
    std::int64_t updateTime = 0;
};

/// The staff password of the check-out gate with the stamp of its last change.
struct StaffPassword {
    std::string password;
    std::int64_t updateTime = 0;
};

/// The property system behind the front desk, in its own SQLite file: the departures the property server
/// lists, the check-out requests the service host receives and the staff password the check-out host
/// hands to the gate. One connection behind a mutex, prepared statements only.
class FrontDeskStore {
public:
    static std::unique_ptr<FrontDeskStore> open(const std::filesystem::path& file, std::string* error);
    ~FrontDeskStore();
    FrontDeskStore(const FrontDeskStore&) = delete;
    FrontDeskStore& operator=(const FrontDeskStore&) = delete;

    /// Adds or replaces (by id) a departure.
    bool putDeparture(const Departure& departure);
    /// The location's departures changed after `changedAfter`, in the order of their ids.
    std::vector<Departure> departures(std::string_view location, std::int64_t changedAfter) const;
    /// True when the location has a departure on `date` ("yyMMdd") or later.
    bool hasDepartureFrom(std::string_view location, std::string_view date) const;

    /// Keeps a request received `now`; nothing on failure.
    std::optional<CheckOutRequest> addRequest(CheckOutRequest request, std::int64_t now);
    /// Every request, newest first.
    std::vector<CheckOutRequest> requests() const;

    std::optional<StaffPassword> staffPassword() const;
    /// Keeps the password; a new one (and only a new one) gets a stamp above the old one's, `now` at least.
    bool setStaffPassword(std::string_view password, std::int64_t now);

private:
    explicit FrontDeskStore(std::unique_ptr<SqlConnection> connection);
    std::optional<StaffPassword> readStaffPassword() const;

    std::unique_ptr<SqlConnection> m_connection;
    mutable std::mutex m_mutex;
};

} // namespace hallwise::services
