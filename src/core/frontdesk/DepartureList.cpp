#include "frontdesk/DepartureList.h"

#include "foundation/SettingsKeys.h"
#include "foundation/SettingsStore.h"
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

namespace hallwise {

struct DepartureList::Refresh {
    SettingsStore& settings;
    const ServerConnection& connection;
    std::string location;
    std::string today;
};

DepartureList::DepartureList(ScreenContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_search(DepartureSearch::over({})) {}

DepartureList::~DepartureList() = default;

bool DepartureList::builtIn() const {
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
    m_lifetime.dropPending();
    m_timerGDList.reset();
    m_refreshing = false;
}

void DepartureList::suspend() {
    m_suspended = true;
    m_timerGDList.reset();
}

void DepartureList::resume() {
    if (!m_suspended)
        return;
    m_suspended = false;
    if (m_open && !builtIn())
        loadGDListWithOperation();
}

void DepartureList::loadGDList() {
    setList(DepartureSearch::over(DepartureRecords::builtIn(today())));
}

void DepartureList::loadGDListWithOperation() {
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_timerGDList.reset();
    Refresh refresh{m_context.settings, m_context.connection, PropertyName::of(m_context.identity), today()};
    auto deliver = std::make_shared<std::function<void(std::shared_ptr<const DepartureSearch>)>>(
        m_lifetime.guard([this](std::shared_ptr<const DepartureSearch> search) {
            m_refreshing = false;
            if (search)
                setList(std::move(search));
            armRefresh();
        }));
    Dispatcher& dispatcher = m_context.dispatcher;
    dispatcher.runInBackground([&dispatcher, refresh = std::move(refresh), deliver] {
        auto search = std::make_shared<std::shared_ptr<const DepartureSearch>>(
            DepartureSearch::over(refreshed(refresh)));
        dispatcher.runOnMain([deliver, search] { (*deliver)(*search); });
    });
}

Array DepartureList::refreshed(const Refresh& refresh) {
    const std::optional<Value> storedValue = refresh.settings.objectForKey(storedKey);
    std::optional<Array> stored = storedValue ? DepartureRecords::fromStored(*storedValue) : std::nullopt;
    Array list = stored.value_or(Array());
    if (DepartureRecords::prune(list, refresh.today))
        store(refresh.settings, list);

    const std::vector<FormField> fields{IdentityFields::capitalLocation(refresh.location),
                                        FormField::text("UpdateTime", DepartureRecords::newestStamp(list))};
    const NetResult<std::string> answer = refresh.connection.post(Endpoints::departureList, fields);
    if (!answer) {
        qCInfo(lcFrontDesk) << "departure refresh failed; the list stays as stored";
        return list;
    }
    if (answer.value().size() <= 2)
        return list;
    const std::optional<Array> received = DepartureRecords::fromAnswer(answer.value());
    if (!received) {
        qCWarning(lcFrontDesk) << "departure answer of" << answer.value().size()
                               << "bytes is no list of departures; nothing changed";
        return list;
    }
    if (stored)
        DepartureRecords::merge(list, *received);
    else
        list = *received;
    DepartureRecords::prune(list, refresh.today);
    store(refresh.settings, list);
    qCInfo(lcFrontDesk) << "departures refreshed:" << received->size() << "changed," << list.size() << "held";
    return list;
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

void DepartureList::armRefresh() {
    if (!m_open || m_suspended)
        return;
    m_timerGDList = m_context.scheduler.scheduleOnce(refreshInterval, [this] { loadGDListWithOperation(); });
}

} // namespace hallwise
