/*
 * Defines the plain and group check-in list kinds on one shared board descriptor: a five-second
 * poll that merges records by identity key, an age limit on that key, incremental requests
 * carrying the last change stamp, and search over guest name and room number. Each kind pairs its
 * endpoint and storage key with the record keys it reads and a function that builds the request's
 * form fields from the query and the settings.
 */
#include "checkin/CheckInBoardList.h"

#include "net/Endpoints.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <chrono>

namespace hallwise {

namespace {

using namespace std::chrono_literals;
using Key = ListRequestBoard::Key;
using Query = ListRequestBoard::Query;

// Record key that holds each record's change stamp, used by the incremental polls.
constexpr std::string_view changeKey = "updateTime";
// Name of the form field that carries the stamp in a request.
constexpr std::string_view sinceField = "B888";
// An empty board asks for the changes of a little over three days.
constexpr std::chrono::seconds emptyListLookBack{260000};

// Only the board name and the storage key differ between the two kinds.
BoardDescriptor descriptor(std::string_view name, std::string_view storedKey) {
    return BoardDescriptor{
        .name = name,
        .interval = 5s,
        .identityKey = CheckInBoardList::identityKey,
        .update = BoardDescriptor::Update::Merge,
        .ageLimit = BoardDescriptor::AgeLimit{CheckInBoardList::identityKey, 72, true},
        .cap = std::nullopt,
        .incremental = BoardDescriptor::Incremental{sinceField, changeKey, emptyListLookBack},
        .storedKey = storedKey,
        .searchFields = {{"Guest_Name"}, {"roomNumber"}},
        .whileDetailOpen = BoardDescriptor::WhileDetailOpen::StopPolling,
        .refreshAfterDetail = std::nullopt,
    };
}

// The list includes updateTime, the change key, so each record keeps the stamp that the next poll
// sends.
std::vector<Key> recordKeys() {
    std::vector<Key> keys;
    for (const std::string_view name :
         {"Date_Time",      "Guest_Name", "Guest_Name2", "Guest_Name3", "address",   "city",
          "state",          "zipcode",    "phone",       "email",       "special1",  "special2",
          "special3",       "smoking",    "nights",      "status",      "status_by", "status_timestamp",
          "status_comment", "roomNumber", "updateTime"})
        keys.push_back(Key{name, name, {}, true});
    return keys;
}

FormField location(const SettingsStore& settings) {
    // The location is the stored menu name, sent empty when none is stored.
    return FormField::text("location", settings.readSettingsData(SettingsKeys::MenuName).value_or(""));
}

FormField since(const Query& query) {
    // Dereferences the stamp without checking; both field builders call it only after testing
    // query.since.
    return FormField::text(std::string(sinceField), *query.since);
}

std::vector<FormField> checkInFields(const SettingsStore& settings, const Query& query) {
    // Without a stamp the since field is left out; with one it goes between the device and the
    // location.
    if (!query.since)
        return {query.device, location(settings)};
    return {query.device, since(query), location(settings)};
}

// The group list names `groupDisplay` before the stamp when the board holds nothing, after it otherwise.
std::vector<FormField> groupFields(const SettingsStore& settings, const Query& query) {
    // The group list always sends groupDisplay set to "1".
    const FormField groupDisplay = FormField::text("groupDisplay", "1");
    if (!query.since)
        return {query.device, groupDisplay, location(settings)};
    if (query.listEmpty)
        return {query.device, groupDisplay, since(query), location(settings)};
    return {query.device, since(query), groupDisplay, location(settings)};
}

} // namespace

CheckInBoardList::Kind CheckInBoardList::checkIns() {
    return Kind{descriptor("check-in board", "CheckinStatus"), Endpoints::checkInList, recordKeys(),
                checkInFields};
}

CheckInBoardList::Kind CheckInBoardList::groupCheckIns() {
    std::vector<Key> keys = recordKeys();
    // The group kind reads two more keys, each paired with a second name unlike the shared keys.
    keys.push_back(Key{"firstname", "nameFirst_1", {}, true});
    keys.push_back(Key{"lastname", "nameLast_1", {}, true});
    return Kind{descriptor("group check-in board", "GroupCheckInStatus"), Endpoints::groupCheckInList,
                std::move(keys), groupFields};
}

} // namespace hallwise
