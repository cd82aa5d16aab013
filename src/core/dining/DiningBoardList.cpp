/*
 * Describes the dining board's two lists, orders and order items, as list request board kinds.
 * Each kind has shared polling settings, its list endpoint, the record keys paired with their
 * names, and the form fields every request sends. Both lists merge changes by their identity key
 * and ask only for what changed since the newest updateTime the list holds.
 */
#include "dining/DiningBoardList.h"

#include "net/Endpoints.h"
#include "net/SiteDirectory.h"

#include <chrono>

namespace hallwise {

namespace {

using namespace std::chrono_literals;

// The key the age limit is applied to; changeKey is the key incremental fetching tracks.
constexpr std::string_view ageKey = "Datetime";
constexpr std::string_view changeKey = "updateTime";

BoardDescriptor diningDescriptor(std::string_view name, std::string_view identity, std::string_view storedKey,
                                 bool ownPollTimer) {
    // Each list is polled every 5 s, merged by identity, fetched incrementally by updateTime, and
    // not polled while a detail is open.
    return BoardDescriptor{
        .name = name,
        .interval = 5s,
        .ownPollTimer = ownPollTimer,
        .identityKey = identity,
        .update = BoardDescriptor::Update::Merge,
        .ageLimit = BoardDescriptor::AgeLimit{ageKey, 72, true},
        .cap = std::nullopt,
        .incremental = BoardDescriptor::Incremental{changeKey, changeKey, std::nullopt},
        .storedKey = storedKey,
        .searchFields = {},
        .whileDetailOpen = BoardDescriptor::WhileDetailOpen::StopPolling,
        .refreshAfterDetail = std::nullopt,
    };
}

// The device, the site directory, then the newest change the list holds (none for the whole list).
std::vector<FormField> listFields(const SettingsStore& settings, const ListRequestBoard::Query& query) {
    std::vector<FormField> fields{query.device, SiteDirectory::field(settings)};
    if (query.since)
        fields.push_back(FormField::text(std::string(changeKey), *query.since));
    return fields;
}

} // namespace

// Orders and items are told apart by their own numbers: two orders, or the items of one order, made within
// the same second would otherwise be taken for one.
DiningBoardList::Kind DiningBoardList::orders() {
    // Only the orders list has ownPollTimer set to true; the "0" on status is that key's default.
    return Kind{diningDescriptor("dining orders", "orderID", "DiningStatus", true),
                Endpoints::diningOrderList,
                {{"orderID", "orderID"},
                 {"Datetime", "timestamp"},
                 {"destination", "destination"},
                 {"updateTime", "updateTime"},
                 {"status", "status", "0"},
                 {"status_by", "status_by"},
                 {"status_comments", "status_comments"},
                 {"strType", "strType"},
                 {"orderTotal", "orderTotal"}},
                listFields};
}

DiningBoardList::Kind DiningBoardList::items() {
    // Items are built with ownPollTimer set to false, so they get no poll timer of their own;
    // their status also defaults to "0".
    return Kind{diningDescriptor("dining order items", "itemID", "DiningStatusDetail", false),
                Endpoints::diningDetailList,
                {{"itemID", "itemID"},
                 {"orderID", "orderID"},
                 {"restaurantID", "restaurantID"},
                 {"description", "description"},
                 {"amount", "amount"},
                 {"qty", "qty"},
                 {"amountTotal", "amountTotal"},
                 {"updateTime", "updateTime"},
                 {"status", "status", "0"},
                 {"status_by", "status_by"},
                 {"status_comments", "status_comments"},
                 {"Datetime", "Datetime"}},
                listFields};
}

} // namespace hallwise
