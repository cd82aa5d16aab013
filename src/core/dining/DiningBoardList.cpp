#include "dining/DiningBoardList.h"

#include "foundation/ApplicationIdentity.h"
#include "foundation/JsonConvenience.h"
#include "foundation/SettingsKeys.h"
#include "foundation/SettingsStore.h"
#include "foundation/TextConversion.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenRequests.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace hallwise {

namespace {

using namespace std::chrono_literals;

constexpr std::string_view ageKey = "Datetime";
constexpr std::string_view changeKey = "updateTime";

BoardDescriptor diningDescriptor(std::string_view name, std::string_view identity, std::string_view storedKey,
                                 bool ownPollTimer) {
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

} // namespace

DiningBoardList::Kind DiningBoardList::orders() {
    return Kind{diningDescriptor("dining orders", "Datetime", "DiningStatus", true),
                Endpoints::diningOrderList,
                {{"orderID", "orderID"},
                 {"Datetime", "timestamp"},
                 {"destination", "destination"},
                 {"updateTime", "updateTime"},
                 {"status", "status", "0"},
                 {"status_by", "status_by"},
                 {"status_comments", "status_comments"},
                 {"strType", "strType"},
                 {"orderTotal", "orderTotal"}}};
}

// Items are told apart by their own number: the items of one order are made within the same second, so
// their creation time would take them for one.
DiningBoardList::Kind DiningBoardList::items() {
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
                 {"Datetime", "Datetime"}}};
}

namespace {

// The field of an answer's element; answers list their fields in one order, usually the key table's, so the
// field after the last one found is looked at first.
Value* fieldOf(Dictionary& element, std::string_view key, std::size_t& next) {
    const auto entries = element.begin();
    if (next < element.size() && entries[std::ptrdiff_t(next)].first == key)
        return &entries[std::ptrdiff_t(next++)].second;
    const auto found = std::find_if(element.begin(), element.end(),
                                    [key](const Dictionary::Entry& entry) { return entry.first == key; });
    if (found == element.end())
        return nullptr;
    next = std::size_t(found - element.begin()) + 1;
    return &found->second;
}

// A field's value as text; a text is taken over rather than copied.
Value textOf(Value& value) {
    if (value.isString())
        return std::move(value);
    return Value(value.description().value_or(std::string()));
}

} // namespace

Value DiningBoardList::recordOf(Value element, const std::vector<Key>& keys) {
    if (!element.isDictionary())
        return element;
    Dictionary& fields = element.toDictionary();
    std::vector<Dictionary::Entry> record;
    record.reserve(keys.size());
    std::size_t next = 0;
    for (const Key& key : keys) {
        Value* value = fieldOf(fields, key.answerKey, next);
        record.emplace_back(std::string(key.name),
                            !value || value->isNull() ? Value(key.defaultText) : textOf(*value));
    }
    return Value(Dictionary::fromEntries(std::move(record)));
}

DiningBoardList::DiningBoardList(Kind kind, ScreenContext& context, ScreenRequests& requests,
                                 RowPresenter presenter, std::function<void()> answered)
    : m_context(context)
    , m_requests(requests)
    , m_endpoint(kind.endpoint)
    , m_keys(std::move(kind.keys))
    , m_answered(std::move(answered))
    , m_board(std::move(kind.descriptor), context.settings, context.scheduler, context.dispatcher,
              std::move(presenter), [this](const QString& since, PollingBoard::Deliver deliver) {
                  fetch(since, std::move(deliver));
              }) {}

void DiningBoardList::showStored() {
    m_askForAll = !m_context.settings.objectForKey(m_board.descriptor().storedKey).has_value();
    m_board.showStored();
}

void DiningBoardList::fetch(const QString& since, PollingBoard::Deliver deliver) {
    std::vector<FormField> fields{
        IdentityFields::a888(m_context.identity.getDeviceID()),
        FormField::text("dirLocation",
                        m_context.settings.readSettingsData(SettingsKeys::CheckoutHotelName).value_or(""))};
    if (!m_askForAll)
        fields.push_back(FormField::text(std::string(changeKey), since.toStdString()));
    m_askForAll = false;
    m_requests.postInBackground({m_endpoint, std::move(fields)},
                                [this, deliver = std::move(deliver)](const NetResult<std::string>& answer) {
                                    deliver(recordsOf(answer));
                                    m_answered();
                                });
}

std::optional<Array> DiningBoardList::recordsOf(const NetResult<std::string>& answer) const {
    if (!answer)
        return std::nullopt;
    std::optional<Value> parsed = JSONValue(answer.value());
    if (!parsed || !parsed->isArray())
        return std::nullopt;
    Array& elements = parsed->toArray();
    Array records;
    records.reserve(elements.size());
    for (Value& element : elements)
        records.push_back(recordOf(std::move(element), m_keys));
    return records;
}

} // namespace hallwise
