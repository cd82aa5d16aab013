#include "dining/DiningStatusViewController.h"

#include "dining/DiningOrderRows.h"
#include "dining/MenuType.h"
#include "foundation/TextConversion.h"
#include "menu/FeatureScreen.h"
#include "runtime/Scheduler.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"

#include <QLoggingCategory>

#include <algorithm>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcDiningBoard, "hallwise.dining.board")

// The item list is read through the tally and the detail, never shown as rows of its own.
RowPresenter noRows() {
    return RowPresenter{{}, [](const Value&, int) { return QVariant(); }};
}

} // namespace

DiningStatusViewController::DiningStatusViewController(ScreenContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_requests(context)
    , m_orders(DiningBoardList::orders(), context, m_requests, DiningOrderRows::presenter(m_tally),
               [this] { m_items.board().pollNow(); })
    , m_items(DiningBoardList::items(), context, m_requests, noRows(), [this] { itemsAnswered(); }) {}

DiningStatusViewController::~DiningStatusViewController() = default;

void DiningStatusViewController::viewDidLoad() {
    m_context.scheduler.after(populateDelay, m_lifetime.guard([this] { populateTable(); }));
}

void DiningStatusViewController::populateTable() {
    m_orders.showStored();
    m_items.showStored();
    itemsAnswered();
    updateEntries();
}

void DiningStatusViewController::updateEntries() {
    m_orders.board().pollNow();
}

void DiningStatusViewController::showDetailsAt(int row) {
    if (const Value* order = m_orders.board().displayedRecord(row))
        showDetails(*order);
}

void DiningStatusViewController::showDetails(const Value& order) {
    qCDebug(lcDiningBoard) << "stop timer";
    m_orders.board().detailOpened();
    if (!m_detail) {
        m_detail = new DiningDetailViewController(m_context, m_requests.lane(), this);
        connect(m_detail, &DiningDetailViewController::closeRequested, this, [this] {
            updateEntries();
            hideDetails();
        });
        emit detailChanged();
    }
    m_detailAwaitingItems.reset();
    const bool filled = fillDetail(order);
    setDetailShown(true);
    if (!filled) {
        // An order newer than the items the board holds: its items are asked for now and shown when they
        // come.
        m_detailAwaitingItems = order;
        m_items.board().pollNow();
    }
}

bool DiningStatusViewController::fillDetail(const Value& order) {
    const QString type = TextConversion::displayText(order, "strType");
    Array items = itemsOf(TextConversion::displayText(order, "orderID"));
    const bool found = !items.empty();
    m_detail->setOrder(type, destinationCaption(type, TextConversion::displayText(order, "destination")),
                       TextConversion::displayText(order, "status"), std::move(items));
    m_detail->reload();
    return found;
}

void DiningStatusViewController::hideDetails() {
    m_detailAwaitingItems.reset();
    setDetailShown(false);
    m_orders.board().detailClosed();
}

void DiningStatusViewController::stopTimer() {
    m_orders.board().stop();
    m_items.board().stop();
    m_lifetime.dropPending();
    m_requests.close();
}

void DiningStatusViewController::backBtnClick() {
    stopTimer();
    if (m_detail)
        m_detail->close();
    m_context.navigator.hideScreen(FeatureScreen::Names::diningStatus);
}

Array DiningStatusViewController::itemsOf(const QString& orderID) const {
    std::vector<const BoardRecord*> found;
    for (const BoardRecord& item : m_items.board().records()) {
        if (TextConversion::displayText(*item.value, "orderID") == orderID)
            found.push_back(&item);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const BoardRecord* a, const BoardRecord* b) { return a->identity < b->identity; });
    Array items;
    items.reserve(found.size());
    for (const BoardRecord* item : found)
        items.push_back(*item->value);
    return items;
}

QString DiningStatusViewController::destinationCaption(const QString& type, const QString& destination) {
    const bool bar = type.toStdString() == MenuType::bar;
    return (bar ? QStringLiteral("Table #: ") : QStringLiteral("Room #: ")) + destination;
}

void DiningStatusViewController::itemsAnswered() {
    if (m_tally.recount(m_items.board().records()))
        m_orders.board().model().presentAgain();
    if (m_detailShown && m_detailAwaitingItems && fillDetail(*m_detailAwaitingItems))
        m_detailAwaitingItems.reset();
}

void DiningStatusViewController::setDetailShown(bool shown) {
    if (shown == m_detailShown)
        return;
    m_detailShown = shown;
    emit detailShownChanged();
}

} // namespace hallwise
