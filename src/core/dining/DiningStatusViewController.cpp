/*
 * Runs the dining status board as two polled lists, orders and items. The item list is never shown
 * as rows; it feeds a tally of per-order counts and the order detail. An orders answer polls the
 * items at once. Each items answer recounts the tally and re-presents the order rows only if a
 * count changed. It then completes a detail that opened before its items had arrived. A tapped
 * order's detail gets the order's type, destination caption, status and its items sorted by
 * identity.
 */
#include "dining/DiningStatusViewController.h"

#include "dining/DiningOrderRows.h"
#include "dining/MenuType.h"
#include "foundation/TextConversion.h"
#include "runtime/Scheduler.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"

#include <QLoggingCategory>

#include <algorithm>

namespace hallwise {

namespace {

// The item list is read through the tally and the detail, never shown as rows of its own.
RowPresenter noRows() {
    return RowPresenter{{}, [](const Value&, int) { return QVariant(); }};
}

} // namespace

DiningStatusViewController::DiningStatusViewController(ScreenContext& context, QObject* parent)
    : BoardScreen({.screenName = FeatureScreen::Names::diningStatus,
                   .detailFile = QStringLiteral("dining/DiningDetailView"),
                   .populateDelay = populateDelay,
                   .backStopsPolling = true},
                  context, parent)
    , m_orders(DiningBoardList::orders(), context, requests(), DiningOrderRows::presenter(m_tally),
               [this] { m_items.board().pollNow(); })
    , m_items(DiningBoardList::items(), context, requests(), noRows(), [this] { itemsAnswered(); }) {}

DiningStatusViewController::~DiningStatusViewController() = default;

void DiningStatusViewController::showStored() {
    m_orders.showStored();
    m_items.showStored();
    // Counting the stored items lets the status lines show item counts before the first poll
    // answers.
    itemsAnswered();
}

QObject* DiningStatusViewController::makeDetail() {
    return adoptDetail(new DiningDetailViewController(m_context, requests().lane(), this));
}

void DiningStatusViewController::fillDetail(const Value& order) {
    // Clearing first drops an earlier order still waiting for items when another order is tapped.
    m_detailAwaitingItems.reset();
    if (showOrder(order))
        return;
    // An order newer than the items the board holds: its items are asked for now and shown when they come.
    m_detailAwaitingItems = order;
    m_items.board().pollNow();
}

bool DiningStatusViewController::showOrder(const Value& order) {
    const QString type = TextConversion::displayText(order, "strType");
    Array items = itemsOf(TextConversion::displayText(order, "orderID"));
    const bool found = !items.empty();
    detail()->setOrder(type, destinationCaption(type, TextConversion::displayText(order, "destination")),
                       TextConversion::displayText(order, "status"), std::move(items));
    detail()->reload();
    return found;
}

Array DiningStatusViewController::itemsOf(const QString& orderID) const {
    std::vector<const BoardRecord*> found;
    for (const BoardRecord& item : m_items.board().records()) {
        if (TextConversion::displayText(*item.value, "orderID") == orderID)
            found.push_back(&item);
    }
    // Items with equal identities keep the order the board holds them in.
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
    // The waiting order is kept until showOrder finds one of its items, so each items answer
    // retries it while the detail is open.
    if (detailShown() && m_detailAwaitingItems && showOrder(*m_detailAwaitingItems))
        m_detailAwaitingItems.reset();
}

} // namespace hallwise
