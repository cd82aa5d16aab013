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
    /// 0 new, 1 and 3 on their way, 2 answered, 5 cancelled.
    std::int64_t status = 0;
    /// Above every other request's stamp at its last change, so that a list of what changed since a stamp
    /// misses nothing.
    std::int64_t updateTime = 0;
    /// The answer: the charges and the balance as JSON text (empty until answered) and the result code.
    std::string charges;
    std::string balance;
    std::string resultCode;
    /// The property system's notes and the guest's e-mail address.
    std::string notes;
    std::string email;
    /// When the folio was mailed and the failure reported, 0 until then.
    std::int64_t folioMailTime = 0;
    std::int64_t failureReportTime = 0;
};

/// The property system's answer to a request.
struct CheckOutAnswer {
    CheckOutRequestType type = CheckOutRequestType::CheckOut;
    std::string resultCode;
    std::string charges;
    std::string balance;
};

/// A failed check-out the board reported to the desk, as its form gave it.
struct FailedCheckOutReport {
    std::int64_t id = 0;
    std::int64_t time = 0;
    std::int64_t requestId = 0;
    std::string device;
    std::string firstName;
    std::string lastName;
    std::string room;
    std::string email;
    std::string kioskEmail;
    std::string location;
    std::string reservationNumber;
};

/// The staff password of the check-out gate as kept: its salted hash (never the text) and the stamp of its
/// last change.
struct StaffPasswordRecord {
    std::string hash;
    std::int64_t updateTime = 0;
};

/// The property system behind the front desk, in its own SQLite file: the departures the property server
/// lists, the check-out requests the service host receives and the hash of the staff password the
/// check-out host hands to the gate. One connection behind a mutex, prepared statements only.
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
    /// Keeps a whole record as it is (the demo's records in every state); nothing on failure.
    std::optional<std::int64_t> putRequest(const CheckOutRequest& request);
    /// Every request, newest first.
    std::vector<CheckOutRequest> requests() const;
    /// The location's requests changed after `changedAfter`, oldest change first, at most `limit`.
    std::vector<CheckOutRequest> changedRequests(std::string_view location, std::int64_t changedAfter,
                                                 std::int64_t limit) const;
    std::optional<CheckOutRequest> request(std::int64_t id) const;

    /// Answers a request of the answer's type that is not answered or cancelled yet (status 2).
    bool answer(std::int64_t id, const CheckOutAnswer& answer, std::int64_t now);
    /// Notes that the request's folio was mailed.
    bool noteFolioMailed(std::int64_t id, std::int64_t now);
    /// Keeps the report and notes it on its request, once per request.
    bool addFailureReport(FailedCheckOutReport report, std::int64_t now);
    /// Every report, oldest first.
    std::vector<FailedCheckOutReport> failureReports() const;
    /// The guest of a room bill answered "OK" checked out at the kiosk: the request notes it and the
    /// room's departures are checked out.
    bool checkOutRoomBill(std::int64_t id, std::int64_t now);

    std::optional<StaffPasswordRecord> staffPassword() const;
    /// Keeps the password's hash; a new password (and only a new one) gets a stamp above the old one's,
    /// `now` at least.
    bool setStaffPassword(std::string_view password, std::int64_t now);

private:
    explicit FrontDeskStore(std::unique_ptr<SqlConnection> connection);
    bool hashPlainPassword();
    bool keepsPlainPassword() const;
    std::optional<StaffPasswordRecord> readStaffPassword() const;
    std::int64_t nextStamp(std::int64_t now) const;
    std::optional<CheckOutRequest> readRequest(std::int64_t id) const;
    bool updateRequest(std::int64_t id, std::int64_t status, std::string_view notes, std::int64_t now);
    bool insertRequest(CheckOutRequest& request);
    bool storeResult(const CheckOutRequest& request);

    std::unique_ptr<SqlConnection> m_connection;
    mutable std::mutex m_mutex;
};

} // namespace hallwise::services
