#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise::services {

class SqlConnection;

/// The status codes of check-ins as the check-in boards read them.
struct CheckInStatus {
    static constexpr std::int64_t newCheckIn = 0;
    /// Open on a kiosk's detail; closing it without a change gives back the status before.
    static constexpr std::int64_t open = 1;
    static constexpr std::int64_t done = 2;
    /// Modified and not done yet (a group check-in's photos are held from here on).
    static constexpr std::int64_t modified = 3;
};

/// The two photos a check-in may hold: the payment card and (group check-ins) the identity document.
enum class CheckInPhoto { Card, Identity };

/// Whether a check-in came from the guest's form or the group form; each kind has its own board.
enum class CheckInKind { Single, Group };

/// A check-in as the host keeps it. `dateTime` (seconds since 1970) is its identity on the boards and in
/// the detail pages; `fields` holds the form's texts by field name (names, address, special requests, ...).
struct CheckIn {
    std::int64_t dateTime = 0;
    CheckInKind kind = CheckInKind::Single;
    /// The site identifier the form carried (`location`), by which the boards list.
    std::string location;
    std::map<std::string, std::string, std::less<>> fields;
    std::string roomNumber;
    std::int64_t status = CheckInStatus::newCheckIn;
    /// Who changed the status last and when; nothing while no one has.
    std::optional<std::string> statusBy;
    std::optional<std::int64_t> statusTime;
    std::string statusComment;
    /// The stamp of its last change; every change gets a stamp above every earlier one.
    std::int64_t updateTime = 0;
};

/// What a detail page changes: the texts given replace the kept ones, each photo given is stored.
struct CheckInChange {
    std::int64_t status = CheckInStatus::modified;
    std::optional<std::string> roomNumber;
    std::optional<std::string> statusComment;
    std::map<std::string, std::string, std::less<>> fields;
    std::map<CheckInPhoto, std::string> photos;
};

/// The check-in host's check-ins and group check-ins with their photos (as blobs), in their own SQLite
/// file. No two check-ins share a creation second (one made no later than the newest gets the second after
/// it), and
/// update stamps only grow, so "changed after the newest stamp a board holds" never misses a change.
/// Photos together may hold at most the quota given at opening. One connection behind a mutex, prepared
/// statements only.
class CheckInStore {
public:
    enum class Added { Added, OverQuota, Failed };
    enum class Changed { Changed, Unknown, Done, OverQuota, Failed };

    static std::unique_ptr<CheckInStore> open(const std::filesystem::path& file, std::int64_t photoQuota,
                                              std::string* error);
    ~CheckInStore();
    CheckInStore(const CheckInStore&) = delete;
    CheckInStore& operator=(const CheckInStore&) = delete;

    bool isEmpty() const;
    /// Keeps a new check-in made `now` (its creation second and stamp are chosen here) with its photos;
    /// the kept check-in comes back through `added`.
    Added add(CheckIn checkIn, const std::map<CheckInPhoto, std::string>& photos, std::int64_t now,
              CheckIn* added = nullptr);
    std::optional<CheckIn> find(CheckInKind kind, std::int64_t dateTime) const;
    /// The location's check-ins of that kind changed after `changedAfter` (all without it), newest first.
    std::vector<CheckIn> list(CheckInKind kind, std::string_view location,
                              std::optional<std::int64_t> changedAfter = {}) const;
    std::optional<std::string> photo(CheckInKind kind, std::int64_t dateTime, CheckInPhoto which) const;

    /// Marks a new or modified check-in open on the kiosk `by`; an open or done one keeps its status.
    /// False when there is no such check-in.
    bool openCheckIn(CheckInKind kind, std::int64_t dateTime, std::string_view by, std::int64_t now);
    /// Gives a check-in that is still open the status it had before; false when there is no such check-in.
    bool closeCheckIn(CheckInKind kind, std::int64_t dateTime, std::string_view by, std::int64_t now);
    /// Applies a detail's change, unless the check-in is unknown or done or its photos would pass the quota.
    Changed change(CheckInKind kind, std::int64_t dateTime, const CheckInChange& change, std::string_view by,
                   std::int64_t now);

private:
    struct StatusState {
        std::int64_t status = 0;
        std::optional<std::int64_t> statusBeforeEdit;
    };

    CheckInStore(std::unique_ptr<SqlConnection> connection, std::int64_t photoQuota);
    std::optional<CheckIn> findCheckIn(CheckInKind kind, std::int64_t dateTime) const;
    std::optional<StatusState> statusState(CheckInKind kind, std::int64_t dateTime) const;
    bool writeStatus(std::int64_t dateTime, const StatusState& state, std::string_view by, std::int64_t now);
    bool writeFields(std::int64_t dateTime, const std::map<std::string, std::string, std::less<>>& fields);
    bool fitsQuota(std::int64_t dateTime, const std::map<CheckInPhoto, std::string>& photos) const;
    bool writePhotos(std::int64_t dateTime, const std::map<CheckInPhoto, std::string>& photos);
    std::int64_t nextStamp(std::int64_t now) const;
    std::int64_t freeSecond(std::int64_t now) const;
    void readFields(CheckIn& checkIn) const;

    std::unique_ptr<SqlConnection> m_connection;
    std::int64_t m_photoQuota;
    mutable std::mutex m_mutex;
};

} // namespace hallwise::services
