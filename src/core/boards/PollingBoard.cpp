/*
 * Runs one status board's poll cycle and holds the list it shows. pollNow hands the since value to
 * the board's Fetch, and the guarded callback brings the answer to receive. receive turns the
 * answer into records, combines them with the held list (highest identity first), trims them, and
 * only when they differ stores them through BoardListWriter and refilters them into the
 * RecordListModel. m_pollOut and m_pollAgain keep at most one poll out, and the one-shot poll
 * timer is armed only after an answer has been processed. stop drops pending answers and clears
 * m_pollOut, so after resume the board can poll again.
 */
#include "boards/PollingBoard.h"

#include "foundation/TextConversion.h"
#include "runtime/Scheduler.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <utility>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcBoards, "hallwise.boards")

// Between the search fields of a record, so that a search text never matches across two fields.
constexpr QChar fieldSeparator(0x1F);

// Walks the path one key at a time from the record; an empty path yields the record itself.
const Value& valueAt(const Value& record, const BoardDescriptor::KeyPath& path) {
    const Value* value = &record;
    for (const std::string_view key : path)
        value = &(*value)[key];
    return *value;
}

// A number, or a text that is not empty: an empty text (a null made into the key's default) names nothing.
bool hasIdentity(const Value& record, std::string_view key) {
    const Value& identity = record[key];
    const std::string* text = identity.asString();
    return identity.isNumber() || (text && !text->empty());
}

// Highest identity first. combined and the cap in trim both rely on this order; the stable sort
// keeps equal identities in their arrival order.
void sortByIdentity(std::vector<BoardRecord>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const BoardRecord& a, const BoardRecord& b) { return a.identity > b.identity; });
}

// Equal only when both lists have the same length and pair up record by record. The pointer test
// first skips a deep compare for records that combined reused from the held list.
bool sameRecords(const std::vector<BoardRecord>& a, const std::vector<BoardRecord>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const BoardRecord& x, const BoardRecord& y) {
        return x.identity == y.identity && (x.value == y.value || *x.value == *y.value);
    });
}

} // namespace

PollingBoard::PollingBoard(BoardDescriptor descriptor, SettingsStore& settings, Scheduler& scheduler,
                           Dispatcher& dispatcher, RowPresenter presenter, Fetch fetch)
    : m_descriptor(std::move(descriptor))
    , m_settings(settings)
    , m_scheduler(scheduler)
    , m_listWriter(settings, dispatcher, m_descriptor.storedKey)
    , m_fetch(std::move(fetch))
    , m_model(std::make_unique<RecordListModel>(std::move(presenter)))
    , m_freshness(std::make_unique<BoardFreshness>(scheduler)) {}

PollingBoard::~PollingBoard() = default;

// Nothing changes when no array is stored. Stored entries that are not records are skipped, and a
// repeated identity keeps its first entry.
void PollingBoard::showStored() {
    const std::optional<Value> stored = m_settings.objectForKey(m_descriptor.storedKey);
    const Array* list = stored ? stored->asArray() : nullptr;
    if (!list)
        return;
    std::vector<BoardRecord> records;
    records.reserve(list->size());
    QSet<std::int64_t> seen;
    for (const Value& value : *list) {
        std::optional<BoardRecord> record = recordOf(value);
        if (record && !seen.contains(record->identity)) {
            seen.insert(record->identity);
            records.push_back(std::move(*record));
        }
    }
    sortByIdentity(records);
    trim(records);
    m_records = std::move(records);
    showDisplayed();
}

// A stopped board ignores the call. While a poll is out, the request is only noted, and receive
// sends it right after the answer.
void PollingBoard::pollNow() {
    if (m_stopped)
        return;
    m_pollTimer.reset();
    if (m_pollOut) {
        m_pollAgain = true;
        return;
    }
    m_pollOut = true;
    // Trimming here removes aged records even when the polls keep failing.
    trimHeld();
    // The guard ties the delivery to m_lifetime, so stop() can drop an answer that is still to
    // come.
    m_fetch(sinceValue(),
            m_lifetime.guard([this](std::optional<Array> answer) { receive(std::move(answer)); }));
}

void PollingBoard::detailOpened() {
    m_detailOpen = true;
    m_refreshTimer.reset();
    if (m_descriptor.whileDetailOpen == BoardDescriptor::WhileDetailOpen::StopPolling)
        m_pollTimer.reset();
}

// With StopPolling, the poll timer resumes after the refresh delay (or the interval). Otherwise
// only a one-shot refresh is scheduled, and only when none is already waiting.
void PollingBoard::detailClosed() {
    m_detailOpen = false;
    if (m_stopped)
        return;
    const auto refresh = m_descriptor.refreshAfterDetail;
    if (m_descriptor.whileDetailOpen == BoardDescriptor::WhileDetailOpen::StopPolling)
        armPollTimer(refresh.value_or(m_descriptor.interval));
    else if (refresh && !(m_refreshTimer && m_refreshTimer->isActive()))
        m_refreshTimer = m_scheduler.scheduleOnce(*refresh, [this] { pollNow(); });
}

void PollingBoard::stop() {
    m_stopped = true;
    m_pollTimer.reset();
    m_refreshTimer.reset();
    m_lifetime.dropPending();
    // The dropped answer will never reach receive, so the flags are cleared here; otherwise
    // pollNow would wait forever after resume().
    m_pollOut = false;
    m_pollAgain = false;
}

void PollingBoard::setSearchText(const QString& text) {
    if (text == m_searchText)
        return;
    m_searchText = text;
    m_foldedSearch = TextConversion::searchFolded(text);
    // The separator is removed from the search text so that a search can never match across two
    // fields.
    m_foldedSearch.remove(fieldSeparator);
    showDisplayed();
}

Array PollingBoard::fullList() const {
    Array list;
    list.reserve(m_records.size());
    for (const BoardRecord& record : m_records)
        list.push_back(*record.value);
    return list;
}

bool PollingBoard::isPollWaiting() const {
    return (m_pollTimer && m_pollTimer->isActive()) || (m_refreshTimer && m_refreshTimer->isActive());
}

// Example: the newest held change is 1700 and a skipped element carried 1800, so the poll sends
// "1800" and does not fetch the skipped element again. With 1800 held and nothing skipped, the
// poll sends the held record's own change-key text.
QString PollingBoard::sinceValue() {
    if (!m_descriptor.incremental)
        return {};
    const auto newest =
        std::max_element(m_records.begin(), m_records.end(),
                         [](const auto& a, const auto& b) { return a.changeTime < b.changeTime; });
    if (newest != m_records.end() && newest->changeTime >= m_skippedChange)
        return TextConversion::displayText(*newest->value, m_descriptor.incremental->changeKey);
    const std::int64_t held = newest != m_records.end() ? newest->changeTime : lookBackTime();
    return QString::number(std::max(held, m_skippedChange));
}

// The value an empty list polls with: the age cut-off, or the descriptor's look-back from now.
std::int64_t PollingBoard::lookBackTime() {
    const BoardDescriptor::Incremental& incremental = *m_descriptor.incremental;
    if (!incremental.emptyListLookBack)
        return ageCutoff();
    // The look-back is subtracted from now floored to whole seconds.
    const auto now = std::chrono::floor<std::chrono::seconds>(m_scheduler.now());
    return (now - *incremental.emptyListLookBack).time_since_epoch().count();
}

std::int64_t PollingBoard::ageCutoff() {
    // Without an age limit, as when called from lookBackTime, the default AgeLimit's hours apply.
    const BoardDescriptor::AgeLimit limit = m_descriptor.ageLimit.value_or(BoardDescriptor::AgeLimit{});
    int hours = limit.defaultHours;
    if (const std::optional<std::string> stored = m_settings.readSettingsData(SettingsKeys::DelayedDisplay)) {
        if (limit.followsSetting)
            hours = TextConversion::intValue(*stored);
    } else {
        // When the setting is absent, the default is written back, so later calls find the setting
        // stored.
        m_settings.writeSettingsData(Value(std::to_string(limit.defaultHours)), SettingsKeys::DelayedDisplay);
    }
    // Flooring to the minute keeps the cut-off steady within a minute. Example: at 10:37:42 with
    // 24 hours, the cut-off is 10:37:00 the day before.
    const auto minute = std::chrono::floor<std::chrono::minutes>(m_scheduler.now());
    const auto cutoff = minute - std::chrono::hours(hours);
    return std::chrono::duration_cast<std::chrono::seconds>(cutoff.time_since_epoch()).count();
}

void PollingBoard::receive(std::optional<Array> answer) {
    // Cleared first so that armPollTimer below can arm the timer.
    m_pollOut = false;
    std::optional<std::vector<BoardRecord>> received;
    if (answer) {
        // Taken before the move. Example: [5, "x"] yields no records and counts as a failed poll,
        // while [] is a valid empty list.
        const bool hadElements = !answer->empty();
        received = recordsOf(std::move(*answer));
        // Elements without a single record among them are a broken answer, not an empty list.
        if (hadElements && received->empty())
            received.reset();
    }
    m_freshness->answered(received.has_value());
    if (received) {
        std::vector<BoardRecord> records = combined(std::move(*received));
        trim(records);
        // The store and the view are left alone when the answer changed nothing.
        if (!sameRecords(records, m_records)) {
            m_records = std::move(records);
            m_listWriter.write(m_records);
            showDisplayed();
        }
    }
    if (m_pollAgain) {
        m_pollAgain = false;
        pollNow();
    } else if (!m_detailOpen ||
               m_descriptor.whileDetailOpen == BoardDescriptor::WhileDetailOpen::KeepPolling) {
        armPollTimer(m_descriptor.interval);
    }
}

// The answer's records: each element a dictionary with an identity. Any other element is skipped (and
// logged) so that one bad record never holds the rest back; its change time still counts for the next
// poll, or every later answer would bring it again. A repeated identity keeps its first record.
std::vector<BoardRecord> PollingBoard::recordsOf(Array answer) {
    std::vector<BoardRecord> records;
    records.reserve(answer.size());
    QSet<std::int64_t> seen;
    seen.reserve(qsizetype(answer.size()));
    for (std::size_t i = 0; i < answer.size(); ++i) {
        // Read before recordOf consumes the element. An element that is not a dictionary gives 0,
        // so only a dictionary missing its identity can move m_skippedChange.
        const std::int64_t changed = changeTimeOf(answer[i]);
        std::optional<BoardRecord> record = recordOf(std::move(answer[i]));
        if (!record) {
            qCWarning(lcBoards).noquote()
                << m_descriptor.name.data() << "skipped element" << i << "of an answer: it is no record";
            m_skippedChange = std::max(m_skippedChange, changed);
            continue;
        }
        if (seen.contains(record->identity))
            continue;
        seen.insert(record->identity);
        records.push_back(std::move(*record));
    }
    return records;
}

std::optional<BoardRecord> PollingBoard::recordOf(Value value) const {
    if (!value.isDictionary() || !hasIdentity(value, m_descriptor.identityKey))
        return std::nullopt;
    BoardRecord record;
    record.identity = TextConversion::longLongOf(value[m_descriptor.identityKey]);
    if (m_descriptor.ageLimit)
        record.ageTime = TextConversion::longLongOf(value[m_descriptor.ageLimit->timeKey]);
    record.changeTime = changeTimeOf(value);
    // Each search path is folded and appended, with fieldSeparator between fields.
    for (const BoardDescriptor::KeyPath& path : m_descriptor.searchFields) {
        if (!record.searchText.isEmpty())
            record.searchText += fieldSeparator;
        record.searchText += TextConversion::searchFolded(TextConversion::displayText(valueAt(value, path)));
    }
    // Shared so that the model, the stored list and later answers can hold the same value and
    // compare it by pointer.
    record.value = std::make_shared<const Value>(std::move(value));
    return record;
}

std::int64_t PollingBoard::changeTimeOf(const Value& value) const {
    if (!m_descriptor.incremental || !value.isDictionary())
        return 0;
    return TextConversion::longLongOf(value[m_descriptor.incremental->changeKey]);
}

// A received record equal to the one the board holds is the held one again, so that the list, the store's
// check and the rows compare it by pointer from then on. Both lists are highest identity first, so one walk
// pairs them and keeps that order.
std::vector<BoardRecord> PollingBoard::combined(std::vector<BoardRecord> received) const {
    sortByIdentity(received);
    const bool merge = m_descriptor.update == BoardDescriptor::Update::Merge;
    std::vector<BoardRecord> list;
    list.reserve(received.size() + (merge ? m_records.size() : 0));
    auto held = m_records.begin();
    const auto keepHeldAbove = [&](std::int64_t identity) {
        for (; held != m_records.end() && held->identity > identity; ++held) {
            if (merge)
                list.push_back(*held);
        }
    };
    for (BoardRecord& record : received) {
        keepHeldAbove(record.identity);
        if (held != m_records.end() && held->identity == record.identity) {
            // Both pointers are checked before the deep compare.
            if (held->value && record.value && *held->value == *record.value)
                record = *held;
            ++held;
        }
        list.push_back(std::move(record));
    }
    if (merge)
        list.insert(list.end(), held, m_records.end());
    return list;
}

// Records older than the cut-off go first. The cap then keeps the first records, which in the
// sorted list are the highest identities.
void PollingBoard::trim(std::vector<BoardRecord>& records) {
    if (m_descriptor.ageLimit) {
        const std::int64_t cutoff = ageCutoff();
        std::erase_if(records, [cutoff](const BoardRecord& record) { return record.ageTime < cutoff; });
    }
    if (m_descriptor.cap && records.size() > std::size_t(*m_descriptor.cap))
        records.resize(std::size_t(*m_descriptor.cap));
}

// Before each poll, so that records grown too old go even while the polls fail.
void PollingBoard::trimHeld() {
    if (!m_descriptor.ageLimit)
        return;
    const std::size_t before = m_records.size();
    trim(m_records);
    if (m_records.size() == before)
        return;
    // Stored and shown only when the trim removed something.
    m_listWriter.write(m_records);
    showDisplayed();
}

void PollingBoard::armPollTimer(std::chrono::milliseconds delay) {
    // While a poll is out, receive arms the timer instead. Boards without their own poll timer are
    // never armed here.
    if (m_stopped || m_pollOut || !m_descriptor.ownPollTimer)
        return;
    m_pollTimer = m_scheduler.scheduleOnce(delay, [this] { pollNow(); });
}

// The model works out the row changes itself, so the whole filtered list is handed over each time.
void PollingBoard::showDisplayed() {
    if (m_foldedSearch.isEmpty()) {
        m_model->setRecords(m_records);
        return;
    }
    std::vector<BoardRecord> shown;
    for (const BoardRecord& record : m_records) {
        if (record.searchText.contains(m_foldedSearch))
            shown.push_back(record);
    }
    m_model->setRecords(std::move(shown));
}

} // namespace hallwise
