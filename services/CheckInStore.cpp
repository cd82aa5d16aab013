/*
 * Keeps check-ins in a SQLite file through one connection, which every public method uses while
 * holding m_mutex. Each check-in is one checkins row keyed by its creation second date_time, with
 * its form texts as one checkin_fields row per name and its photos as one checkin_photos row per
 * kind. Adding and changing check the photo quota first, then write the row, fields and photos
 * inside one inTransaction call. freeSecond and nextStamp read the current maxima to pick a new
 * identity and a growing stamp, so they run under the same lock as the writes that use their
 * result.
 */
#include "CheckInStore.h"

#include "SqlConnection.h"
#include "SqlStatement.h"

#include <algorithm>

namespace hallwise::services {

namespace {

// Runs when the connection opens; IF NOT EXISTS lets an existing file open unchanged. The index on
// (is_group, location, update_time) matches the list query's filters. status_before_edit,
// status_by and status_time stay NULL until a status is written, and the kind CHECK admits only
// the two names photoName produces.
constexpr std::string_view schema = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS checkins (
    date_time INTEGER PRIMARY KEY,
    is_group INTEGER NOT NULL,
    location TEXT NOT NULL,
    room_number TEXT NOT NULL,
    status INTEGER NOT NULL,
    status_before_edit INTEGER,
    status_by TEXT,
    status_time INTEGER,
    status_comment TEXT NOT NULL,
    update_time INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS checkins_by_stamp ON checkins (is_group, location, update_time);
CREATE TABLE IF NOT EXISTS checkin_fields (
    date_time INTEGER NOT NULL REFERENCES checkins (date_time),
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (date_time, name)
);
CREATE TABLE IF NOT EXISTS checkin_photos (
    date_time INTEGER NOT NULL REFERENCES checkins (date_time),
    kind TEXT NOT NULL CHECK (kind IN ('cc', 'id')),
    bytes BLOB NOT NULL,
    PRIMARY KEY (date_time, kind)
);
)sql";

// checkInFrom reads these columns by position, 0 to 8, so adding or moving one means changing
// both. The trailing space lets callers append their WHERE clause directly.
constexpr std::string_view checkInColumns = R"sql(
SELECT date_time, is_group, location, room_number, status, status_by, status_time, status_comment, update_time
FROM checkins )sql";

// Any value other than Card is stored as "id", the only other kind the schema's CHECK accepts.
std::string_view photoName(CheckInPhoto which) {
    return which == CheckInPhoto::Card ? "cc" : "id";
}

// Every lookup also filters on this flag, so an id asked for under the wrong kind finds nothing.
std::int64_t groupFlag(CheckInKind kind) {
    return kind == CheckInKind::Group ? 1 : 0;
}

// Leaves fields empty; readFields fills them with a separate query. status_by may be NULL, so it
// is tested before its text is read.
CheckIn checkInFrom(const SqlStatement& row) {
    CheckIn checkIn;
    checkIn.dateTime = row.integerColumn(0);
    checkIn.kind = row.integerColumn(1) ? CheckInKind::Group : CheckInKind::Single;
    checkIn.location = row.textColumn(2);
    checkIn.roomNumber = row.textColumn(3);
    checkIn.status = row.integerColumn(4);
    checkIn.statusBy = row.isNullColumn(5) ? std::nullopt : std::optional(row.textColumn(5));
    checkIn.statusTime = row.optionalIntegerColumn(6);
    checkIn.statusComment = row.textColumn(7);
    checkIn.updateTime = row.integerColumn(8);
    return checkIn;
}

} // namespace

// Returns null when the connection or its schema cannot be opened, with the reason left in error
// by SqlConnection. The constructor is private, so every store comes through here.
std::unique_ptr<CheckInStore> CheckInStore::open(const std::filesystem::path& file, std::int64_t photoQuota,
                                                 std::string* error) {
    auto connection = SqlConnection::open(file, schema, error);
    return connection ? std::unique_ptr<CheckInStore>(new CheckInStore(std::move(connection), photoQuota))
                      : nullptr;
}

CheckInStore::CheckInStore(std::unique_ptr<SqlConnection> connection, std::int64_t photoQuota)
    : m_connection(std::move(connection))
    , m_photoQuota(photoQuota) {}

CheckInStore::~CheckInStore() = default;

bool CheckInStore::isEmpty() const {
    std::lock_guard lock(m_mutex);
    SqlStatement query(m_connection->handle(), "SELECT 1 FROM checkins LIMIT 1");
    return !query.nextRow();
}

// The id and stamp are chosen here, overwriting whatever the caller set. Example: with the newest
// check-in at second 1000, now 1000 gives 1001 and now 1005 gives 1005.
CheckInStore::Added CheckInStore::add(CheckIn checkIn, const std::map<CheckInPhoto, std::string>& photos,
                                      std::int64_t now, CheckIn* added) {
    std::lock_guard lock(m_mutex);
    checkIn.dateTime = freeSecond(now);
    checkIn.updateTime = nextStamp(now);
    // The quota is checked before anything is written, so an over-quota add leaves the file
    // untouched.
    if (!fitsQuota(checkIn.dateTime, photos)) {
        return Added::OverQuota;
    }
    // Inserts the row, then the fields, then the photos, stopping at the first step that fails;
    // the lambda's result alone decides Added::Failed.
    const bool stored = m_connection->inTransaction([&] {
        SqlStatement insert(m_connection->handle(), R"sql(
INSERT INTO checkins (date_time, is_group, location, room_number, status, status_comment, update_time)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7))sql");
        return insert.bind(1, checkIn.dateTime)
                   .bind(2, groupFlag(checkIn.kind))
                   .bind(3, checkIn.location)
                   .bind(4, checkIn.roomNumber)
                   .bind(5, checkIn.status)
                   .bind(6, checkIn.statusComment)
                   .bind(7, checkIn.updateTime)
                   .execute() &&
               writeFields(checkIn.dateTime, checkIn.fields) && writePhotos(checkIn.dateTime, photos);
    });
    if (!stored) {
        return Added::Failed;
    }
    // The caller receives the chosen id and stamp only on success.
    if (added) {
        *added = std::move(checkIn);
    }
    return Added::Added;
}

std::optional<CheckIn> CheckInStore::find(CheckInKind kind, std::int64_t dateTime) const {
    std::lock_guard lock(m_mutex);
    return findCheckIn(kind, dateTime);
}

// Called with the mutex held.
std::optional<CheckIn> CheckInStore::findCheckIn(CheckInKind kind, std::int64_t dateTime) const {
    // Filters by both id and kind; readFields then fills the texts with a second query.
    SqlStatement query(m_connection->handle(),
                       std::string(checkInColumns) + "WHERE date_time = ?1 AND is_group = ?2");
    if (!query.bind(1, dateTime).bind(2, groupFlag(kind)).nextRow()) {
        return std::nullopt;
    }
    CheckIn checkIn = checkInFrom(query);
    readFields(checkIn);
    return checkIn;
}

std::vector<CheckIn> CheckInStore::list(CheckInKind kind, std::string_view location,
                                        std::optional<std::int64_t> changedAfter) const {
    std::lock_guard lock(m_mutex);
    // When changedAfter is absent, ?3 stays NULL and the stamp test holds for every row, so one
    // statement serves both the full list and the changed-since list.
    SqlStatement query(m_connection->handle(),
                       std::string(checkInColumns) +
                           "WHERE is_group = ?1 AND location = ?2 AND (?3 IS NULL OR update_time > ?3) "
                           "ORDER BY date_time DESC");
    query.bind(1, groupFlag(kind)).bind(2, location).bind(3, changedAfter);
    std::vector<CheckIn> checkIns;
    while (query.nextRow()) {
        checkIns.push_back(checkInFrom(query));
    }
    for (CheckIn& checkIn : checkIns) {
        readFields(checkIn);
    }
    return checkIns;
}

std::optional<std::string> CheckInStore::photo(CheckInKind kind, std::int64_t dateTime,
                                               CheckInPhoto which) const {
    std::lock_guard lock(m_mutex);
    // The join on checkins lets the kind filter apply to photos; an unknown id, the wrong kind or
    // a missing photo all give nullopt.
    SqlStatement query(m_connection->handle(), R"sql(
SELECT p.bytes FROM checkin_photos p JOIN checkins c ON c.date_time = p.date_time
WHERE p.date_time = ?1 AND c.is_group = ?2 AND p.kind = ?3)sql");
    if (!query.bind(1, dateTime).bind(2, groupFlag(kind)).bind(3, photoName(which)).nextRow()) {
        return std::nullopt;
    }
    return query.blobColumn(0);
}

bool CheckInStore::openCheckIn(CheckInKind kind, std::int64_t dateTime, std::string_view by,
                               std::int64_t now) {
    std::lock_guard lock(m_mutex);
    const auto state = statusState(kind, dateTime);
    if (!state) {
        return false;
    }
    if (state->status == CheckInStatus::open || state->status == CheckInStatus::done) {
        return true;
    }
    // The current status goes into status_before_edit so closeCheckIn can restore it. Example: a
    // modified check-in (3) becomes open (1) remembering 3.
    return writeStatus(dateTime, StatusState{CheckInStatus::open, state->status}, by, now);
}

bool CheckInStore::closeCheckIn(CheckInKind kind, std::int64_t dateTime, std::string_view by,
                                std::int64_t now) {
    std::lock_guard lock(m_mutex);
    const auto state = statusState(kind, dateTime);
    if (!state) {
        return false;
    }
    // Only an open check-in with a remembered status is restored; anything else returns true
    // unchanged. Example: open with status_before_edit 0 goes back to 0, and status_before_edit is
    // cleared to NULL.
    if (state->status != CheckInStatus::open || !state->statusBeforeEdit) {
        return true;
    }
    return writeStatus(dateTime, StatusState{*state->statusBeforeEdit, std::nullopt}, by, now);
}

CheckInStore::Changed CheckInStore::change(CheckInKind kind, std::int64_t dateTime,
                                           const CheckInChange& change, std::string_view by,
                                           std::int64_t now) {
    std::lock_guard lock(m_mutex);
    const auto state = statusState(kind, dateTime);
    if (!state) {
        return Changed::Unknown;
    }
    if (state->status == CheckInStatus::done) {
        return Changed::Done;
    }
    // The quota is measured against this check-in's own kept photos, so replacing a photo counts
    // only the difference in size.
    if (!fitsQuota(dateTime, change.photos)) {
        return Changed::OverQuota;
    }
    const bool written = m_connection->inTransaction([&] {
        SqlStatement update(m_connection->handle(), R"sql(
UPDATE checkins SET room_number = COALESCE(?1, room_number), status_comment = COALESCE(?2, status_comment)
WHERE date_time = ?3)sql");
        update.bind(3, dateTime); // an unbound text stays NULL and keeps the column
        if (change.roomNumber) {
            update.bind(1, *change.roomNumber);
        }
        if (change.statusComment) {
            update.bind(2, *change.statusComment);
        }
        // writeStatus runs last and always sets the change's status, clears status_before_edit and
        // takes a new stamp, even when only texts changed.
        return update.execute() && writeFields(dateTime, change.fields) &&
               writePhotos(dateTime, change.photos) &&
               writeStatus(dateTime, StatusState{change.status, std::nullopt}, by, now);
    });
    return written ? Changed::Changed : Changed::Failed;
}

// Called with the mutex held.
std::optional<CheckInStore::StatusState> CheckInStore::statusState(CheckInKind kind,
                                                                   std::int64_t dateTime) const {
    SqlStatement query(
        m_connection->handle(),
        "SELECT status, status_before_edit FROM checkins WHERE date_time = ?1 AND is_group = ?2");
    if (!query.bind(1, dateTime).bind(2, groupFlag(kind)).nextRow()) {
        return std::nullopt;
    }
    return StatusState{query.integerColumn(0), query.optionalIntegerColumn(1)};
}

// Called with the mutex held.
bool CheckInStore::writeStatus(std::int64_t dateTime, const StatusState& state, std::string_view by,
                               std::int64_t now) {
    // Every status write also records who and when and takes a fresh stamp from nextStamp, which
    // is what lets a board's changed-after query pick the change up.
    SqlStatement update(m_connection->handle(), R"sql(
UPDATE checkins SET status = ?1, status_before_edit = ?2, status_by = ?3, status_time = ?4, update_time = ?5
WHERE date_time = ?6)sql");
    return update.bind(1, state.status)
        .bind(2, state.statusBeforeEdit)
        .bind(3, by)
        .bind(4, now)
        .bind(5, nextStamp(now))
        .bind(6, dateTime)
        .execute();
}

bool CheckInStore::writeFields(std::int64_t dateTime,
                               const std::map<std::string, std::string, std::less<>>& fields) {
    // INSERT OR REPLACE on the (date_time, name) key overwrites a given field; names not given
    // keep their values, and none are deleted.
    for (const auto& [name, value] : fields) {
        SqlStatement insert(
            m_connection->handle(),
            "INSERT OR REPLACE INTO checkin_fields (date_time, name, value) VALUES (?1, ?2, ?3)");
        if (!insert.bind(1, dateTime).bind(2, name).bind(3, value).execute()) {
            return false;
        }
    }
    return true;
}

// Whether the photos fit beside every kept photo, not counting those they replace.
bool CheckInStore::fitsQuota(std::int64_t dateTime, const std::map<CheckInPhoto, std::string>& photos) const {
    // Example: 900 bytes kept, a new card photo of 300 replacing one of 200, quota 1000: adding is
    // 100, and 900 + 100 = 1000 fits. A photo with nothing kept under its kind counts its full
    // size.
    std::int64_t adding = 0;
    for (const auto& [which, bytes] : photos) {
        SqlStatement replaced(m_connection->handle(),
                              "SELECT length(bytes) FROM checkin_photos WHERE date_time = ?1 AND kind = ?2");
        adding += static_cast<std::int64_t>(bytes.size());
        if (replaced.bind(1, dateTime).bind(2, photoName(which)).nextRow()) {
            adding -= replaced.integerColumn(0);
        }
    }
    SqlStatement kept(m_connection->handle(), "SELECT COALESCE(SUM(length(bytes)), 0) FROM checkin_photos");
    // A failed sum query counts as not fitting.
    return kept.nextRow() && kept.integerColumn(0) + adding <= m_photoQuota;
}

bool CheckInStore::writePhotos(std::int64_t dateTime, const std::map<CheckInPhoto, std::string>& photos) {
    // A photo given replaces the kept one of the same kind; a kind not given keeps its photo.
    for (const auto& [which, bytes] : photos) {
        SqlStatement insert(
            m_connection->handle(),
            "INSERT OR REPLACE INTO checkin_photos (date_time, kind, bytes) VALUES (?1, ?2, ?3)");
        if (!insert.bind(1, dateTime).bind(2, photoName(which)).bindBlob(3, bytes).execute()) {
            return false;
        }
    }
    return true;
}

// A stamp above every kept one: `now`, or one more than the newest when the clock is not ahead of it.
std::int64_t CheckInStore::nextStamp(std::int64_t now) const {
    SqlStatement query(m_connection->handle(), "SELECT MAX(update_time) FROM checkins");
    // Example: newest stamp 50 with now 40 gives 51, with now 60 gives 60; an empty table gives
    // now.
    return query.nextRow() && !query.isNullColumn(0) ? std::max(now, query.integerColumn(0) + 1) : now;
}

// `now`, or the next second after the newest check-in when `now` is not after it.
std::int64_t CheckInStore::freeSecond(std::int64_t now) const {
    SqlStatement query(m_connection->handle(), "SELECT MAX(date_time) FROM checkins");
    return query.nextRow() && !query.isNullColumn(0) ? std::max(now, query.integerColumn(0) + 1) : now;
}

void CheckInStore::readFields(CheckIn& checkIn) const {
    // The (date_time, name) key means each name comes back once, so emplace never meets a
    // duplicate.
    SqlStatement query(m_connection->handle(), "SELECT name, value FROM checkin_fields WHERE date_time = ?1");
    query.bind(1, checkIn.dateTime);
    while (query.nextRow()) {
        checkIn.fields.emplace(query.textColumn(0), query.textColumn(1));
    }
}

} // namespace hallwise::services
