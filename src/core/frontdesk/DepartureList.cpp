/*
 * Keeps the front desk's departure list in one of two ways: the built-in demo records, filled once
 * when the list opens, or a stored list refreshed from the property server on a background thread
 * and handed back on the main thread. open() picks the way from the BuiltInDepartures setting.
 * loadGDListWithOperation() copies what the background work needs into a Refresh, and refreshed()
 * does the storage and network work without touching the object. A delivery guarded by m_lifetime
 * then installs the new search and arms the next one-shot timer. close() and suspend() stop the
 * cycle, and resume() restarts it.
 */
#include "frontdesk/DepartureList.h"

#include "frontdesk/DepartureRecords.h"
#include "frontdesk/FrontDeskLog.h"
#include "frontdesk/PropertyName.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/ServerConnection.h"
#include "runtime/Dispatcher.h"
#include "runtime/Scheduler.h"
#include "runtime/Timer.h"
#include "screens/ScreenContext.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

namespace hallwise {

// Everything the background work reads, copied on the main thread so that refreshed() touches no
// member; the settings and connection are only referenced, so they must outlive the task.
struct DepartureList::Refresh {
    SettingsStore& settings;
    const ServerConnection& connection;
    std::string location;
    std::string today;
    /// The newest stamp of a departure skipped so far: the refresh asks past it.
    std::int64_t skippedStamp;
};

// The background work's result: the list it ended with and the skipped stamp to send on the next
// refresh.
struct DepartureList::Refreshed {
    Array list;
    std::int64_t skippedStamp;
};

DepartureList::DepartureList(ScreenContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_search(DepartureSearch::over({})) {}

DepartureList::~DepartureList() = default;

bool DepartureList::builtIn() const {
    // A missing setting reads as "1", so only an explicit "0" takes the server path.
    return m_context.settings.readSettingsData(SettingsKeys::BuiltInDepartures).value_or("1") != "0";
}

void DepartureList::open() {
    m_open = true;
    if (builtIn())
        loadGDList();
    else
        loadGDListWithOperation();
}

void DepartureList::close() {
    m_open = false;
    // Dropping the pending guarded work lets a refresh already running finish, but its result is
    // never installed; clearing m_refreshing lets the next open() start a new refresh at once.
    m_lifetime.dropPending();
    m_timerGDList.reset();
    m_refreshing = false;
}

void DepartureList::suspend() {
    // m_refreshing stays set, so a refresh already out is still delivered; armRefresh() then sets
    // no timer because the list is suspended.
    m_suspended = true;
    m_timerGDList.reset();
}

void DepartureList::resume() {
    if (!m_suspended)
        return;
    m_suspended = false;
    // The built-in list never refreshes, and a closed list waits for open().
    if (m_open && !builtIn())
        loadGDListWithOperation();
}

void DepartureList::loadGDList() {
    setList(DepartureSearch::over(DepartureRecords::builtIn(today())));
}

void DepartureList::loadGDListWithOperation() {
    // Only one refresh may be out at a time; a timer tick or resume() that comes in the meantime
    // is dropped, and the delivery arms the next one.
    if (m_refreshing)
        return;
    m_refreshing = true;
    // Cancelling a pending tick keeps it from starting a second refresh right after this one.
    m_timerGDList.reset();
    Refresh refresh{m_context.settings, m_context.connection, PropertyName::of(m_context.identity), today(),
                    m_skippedStamp};
    struct Outcome {
        std::shared_ptr<const DepartureSearch> search;
        std::int64_t skippedStamp;
    };
    // The guard makes a delivery after close() do nothing; the shared_ptr lets both lambdas share
    // one callback.
    auto deliver = std::make_shared<std::function<void(const Outcome&)>>(
        m_lifetime.guard([this](const Outcome& outcome) {
            m_refreshing = false;
            m_skippedStamp = outcome.skippedStamp;
            setList(outcome.search);
            armRefresh();
        }));
    Dispatcher& dispatcher = m_context.dispatcher;
    // The dispatcher is captured by reference, so the context's dispatcher must outlive the task.
    dispatcher.runInBackground([&dispatcher, refresh = std::move(refresh), deliver] {
        Refreshed done = refreshed(refresh);
        // The search, with its sort and case folding, is built here off the main thread, so the
        // main thread only swaps a pointer.
        auto outcome = std::make_shared<Outcome>(
            Outcome{DepartureSearch::over(std::move(done.list)), done.skippedStamp});
        dispatcher.runOnMain([deliver, outcome] { (*deliver)(*outcome); });
    });
}

DepartureList::Refreshed DepartureList::refreshed(const Refresh& refresh) {
    const std::optional<Value> storedValue = refresh.settings.objectForKey(storedKey);
    std::optional<DepartureRecords::Read> stored =
        storedValue ? DepartureRecords::fromStored(*storedValue) : std::nullopt;
    // An absent or unreadable stored value starts from an empty list; the skipped stamp passed in
    // is carried over unchanged.
    Refreshed done{stored ? std::move(stored->records) : Array(), refresh.skippedStamp};
    Array& list = done.list;
    // Pruning happens before the request, so the stamp sent is taken only over current departures,
    // and the pruned list is stored even if the request fails.
    if (DepartureRecords::prune(list, refresh.today))
        store(refresh.settings, list);

    // Asks for the changes newer than the greatest stamp held, or than the skipped stamp if that
    // is greater; for example, records at 17 and 42 with a skipped stamp of 50 send "50".
    const std::vector<FormField> fields{
        IdentityFields::capitalLocation(refresh.location),
        FormField::text("UpdateTime", DepartureRecords::newestStamp(list, refresh.skippedStamp))};
    const NetResult<std::string> answer = refresh.connection.post(Endpoints::departureList, fields);
    if (!answer) {
        qCInfo(lcFrontDesk) << "departure refresh failed; the list stays as stored";
        return done;
    }
    // An answer of two bytes or fewer, such as "[]", counts as no changes.
    if (answer.value().size() <= 2)
        return done;
    const std::optional<DepartureRecords::Read> received = DepartureRecords::fromAnswer(answer.value());
    if (!received) {
        qCWarning(lcFrontDesk) << "departure answer of" << answer.value().size()
                               << "bytes is no list; nothing changed";
        return done;
    }
    if (received->skipped > 0) {
        qCWarning(lcFrontDesk) << "departure answer: skipped" << received->skipped
                               << "elements that are no departure record";
        // The skipped stamp only grows, so the next request asks past a bad element instead of
        // receiving it again.
        done.skippedStamp = std::max(done.skippedStamp, received->skippedStamp);
    }
    // With no readable stored list the answer becomes the list; otherwise it is merged by ID.
    if (stored)
        DepartureRecords::merge(list, received->records);
    else
        list = received->records;
    // A second prune drops received records whose departure date has already passed.
    DepartureRecords::prune(list, refresh.today);
    store(refresh.settings, list);
    qCInfo(lcFrontDesk) << "departures refreshed:" << received->records.size() << "changed," << list.size()
                        << "held";
    return done;
}

void DepartureList::store(SettingsStore& settings, const Array& list) {
    if (list.empty())
        settings.removeObject(storedKey);
    else
        settings.writeSettingsData(Value(list), storedKey);
}

std::string DepartureList::today() const {
    return m_context.scheduler.currentDateTime()
        .toString(QLatin1String(DepartureRecords::dateFormat))
        .toStdString();
}

void DepartureList::setList(std::shared_ptr<const DepartureSearch> search) {
    m_search = std::move(search);
    emit listChanged();
}

// Nothing is armed while closed or suspended. The timer fires once and the next delivery arms it
// again, so each refresh starts 15 s after the previous answer was handled.
void DepartureList::armRefresh() {
    if (!m_open || m_suspended)
        return;
    m_timerGDList = m_context.scheduler.scheduleOnce(refreshInterval, [this] { loadGDListWithOperation(); });
}

} // namespace hallwise
