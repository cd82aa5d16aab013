#include "checkout/CheckOutBoardList.h"

#include "checkout/CheckOutRecord.h"
#include "frontdesk/PropertyName.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"

#include <chrono>

namespace hallwise {

namespace {

using namespace std::chrono_literals;
using Key = ListRequestBoard::Key;
using Query = ListRequestBoard::Query;

constexpr std::string_view identityKey = "InputTime";
constexpr std::string_view changeKey = "UpdateTime";
// An empty board asks for the changes of a little over three days.
constexpr std::chrono::seconds emptyListLookBack{260000};

BoardDescriptor descriptor() {
    return BoardDescriptor{
        .name = "check-out board",
        .interval = 5s,
        .identityKey = identityKey,
        .update = BoardDescriptor::Update::Merge,
        .ageLimit = BoardDescriptor::AgeLimit{identityKey, CheckOutBoardList::ageLimitHours, false},
        .cap = CheckOutBoardList::cap,
        .incremental = BoardDescriptor::Incremental{changeKey, changeKey, emptyListLookBack},
        .storedKey = CheckOutBoardList::storedKey,
        .searchFields = {{"LastName"}, {"RoomNumber"}},
        // The viewers of a row do not hold the polls up.
        .whileDetailOpen = BoardDescriptor::WhileDetailOpen::KeepPolling,
        .refreshAfterDetail = std::nullopt,
    };
}

std::vector<Key> recordKeys() {
    std::vector<Key> keys;
    for (const std::string_view key : CheckOutRecord::keys)
        keys.push_back(Key{key, key});
    return keys;
}

// The first fill names the device first; the polls after it name the property first. The stamp is always
// there: the board never asks for the whole list.
std::vector<FormField> listFields(const ApplicationIdentity& identity, const Query& query) {
    FormField location = IdentityFields::location(PropertyName::of(identity));
    FormField since = FormField::text(std::string(changeKey), query.since.value_or(std::string()));
    if (query.firstFill)
        return {query.device, std::move(location), std::move(since)};
    return {std::move(location), query.device, std::move(since)};
}

} // namespace

ListRequestBoard::Kind CheckOutBoardList::kind(const ApplicationIdentity& identity,
                                               std::function<void(const Array& records)> received) {
    return Kind{descriptor(),
                Endpoints::checkOutList,
                recordKeys(),
                [&identity](const SettingsStore&, const Query& query) { return listFields(identity, query); },
                false,
                CheckOutRecord::mergeCharges,
                std::move(received)};
}

Value CheckOutBoardList::recordOf(Value element) {
    Value record = ListRequestBoard::recordOf(std::move(element), recordKeys());
    if (record.isDictionary())
        CheckOutRecord::mergeCharges(record.toDictionary());
    return record;
}

} // namespace hallwise
