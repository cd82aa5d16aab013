/*
 * Drives a board's screen over its PollingBoard. Loading fills the board from the stored list and
 * then polls. Rows open a detail, made on first use, whose close request polls and hides it.
 * stopTimer and Back stop the lists, drop delayed calls and close the exchanges.
 */
#include "boards/BoardScreen.h"

#include "runtime/Scheduler.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"

#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcBoardScreen, "hallwise.boards.screen")

} // namespace

BoardScreen::BoardScreen(Behaviour behaviour, ScreenContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_behaviour(std::move(behaviour))
    , m_requests(context) {}

BoardScreen::~BoardScreen() = default;

void BoardScreen::viewDidLoad() {
    if (m_behaviour.populateDelay == std::chrono::milliseconds::zero()) {
        populateTable();
        return;
    }
    // The delayed fill is guarded, so a stopTimer() before it fires cancels it.
    m_context.scheduler.after(m_behaviour.populateDelay, m_lifetime.guard([this] { populateTable(); }));
}

void BoardScreen::populateTable() {
    // A board kept while it was closed (the front desk keeps its boards) polls again when it shows.
    for (PollingBoard* list : lists())
        list->resume();
    // The stored list shows before the poll, so the board is not empty while the first answer is
    // out.
    showStored();
    updateEntries();
}

void BoardScreen::updateEntries() {
    board().pollNow();
}

void BoardScreen::filterData(const QString& text) {
    // An unchanged text sets nothing and emits no signal.
    if (text == board().searchText())
        return;
    board().setSearchText(text);
    emit searchTextChanged();
}

void BoardScreen::clearSearch() {
    filterData(QString());
}

void BoardScreen::showDetailsAt(int row) {
    if (const Value* record = board().displayedRecord(row))
        openRecord(Value(*record));
}

void BoardScreen::openRecord(const Value& record) {
    if (!m_detail) {
        m_detail = makeDetail();
        // Without a detail, a tap opens nothing and the board's polling is left untouched.
        if (!m_detail)
            return;
        emit detailChanged();
    }
    qCDebug(lcBoardScreen) << "stop timer";
    board().detailOpened();
    setDetailShown(true);
    fillDetail(record);
}

void BoardScreen::hideDetails() {
    setDetailShown(false);
    board().detailClosed();
}

void BoardScreen::stopTimer() {
    for (PollingBoard* list : lists())
        list->stop();
    m_lifetime.dropPending();
    m_requests.close();
}

void BoardScreen::backBtnClick() {
    if (m_behaviour.backStopsPolling)
        stopTimer();
    closeDetail();
    setDetailShown(false);
    m_context.navigator.hideScreen(m_behaviour.screenName);
}

void BoardScreen::closeDetail() {
    // Only a detail that is a BoardDetail is closed here; any other detail is left as it is.
    if (auto* detail = qobject_cast<BoardDetail*>(m_detail))
        detail->close();
}

QObject* BoardScreen::adoptDetail(BoardDetail* detail) {
    connect(detail, &BoardDetail::closeRequested, this, [this] { detailClosing(); });
    return detail;
}

void BoardScreen::detailClosing() {
    // The poll is asked for before detailClosed(), so it goes out after the detail's own exchanges
    // on the shared lane.
    updateEntries();
    hideDetails();
}

void BoardScreen::setDetailShown(bool shown) {
    if (shown == m_detailShown)
        return;
    m_detailShown = shown;
    emit detailShownChanged();
}

} // namespace hallwise
