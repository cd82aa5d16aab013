/*
 * Controls a check-in style board. Showing it resumes polling, shows the stored list and polls at
 * once. Opening a row pauses polling while the detail is shown, and closing the detail polls and
 * resumes. Back stops polling, drops pending work, closes the detail and hides the screen.
 */
#include "checkin/CheckInBoard.h"

#include "checkin/CheckInRows.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"

#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcCheckInBoard, "hallwise.checkin.board")

} // namespace

CheckInBoard::CheckInBoard(CheckInBoardList::Kind kind, std::string_view screenName, ScreenContext& context,
                           QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_screenName(screenName)
    , m_requests(context)
    , m_list(std::move(kind), context, m_requests, CheckInRows::presenter()) {}

CheckInBoard::~CheckInBoard() = default;

void CheckInBoard::viewDidLoad() {
    populateTable();
}

void CheckInBoard::populateTable() {
    // A board kept while it was closed (the front desk keeps its boards) polls again when it shows.
    m_list.board().resume();
    m_list.showStored();
    updateEntries();
}

void CheckInBoard::updateEntries() {
    m_list.board().pollNow();
}

void CheckInBoard::filterData(const QString& text) {
    if (text == m_list.board().searchText())
        return;
    m_list.board().setSearchText(text);
    emit searchTextChanged();
}

void CheckInBoard::clearSearch() {
    filterData(QString());
}

void CheckInBoard::showDetailsAt(int row) {
    const Value* record = m_list.board().displayedRecord(row);
    if (!record)
        return;
    qCDebug(lcCheckInBoard) << "stop timer";
    m_list.board().detailOpened();
    // The row's record is copied: the next poll may replace it while the detail shows it.
    openDetail(Value(*record));
    // The detail is filled before it is shown, so it never appears with the previous record.
    setDetailShown(true);
}

void CheckInBoard::hideDetails() {
    setDetailShown(false);
    m_list.board().detailClosed();
}

void CheckInBoard::stopTimer() {
    m_list.board().stop();
    // Pending callbacks and requests are dropped so that no late answer refills a stopped board.
    m_lifetime.dropPending();
    m_requests.close();
}

void CheckInBoard::backBtnClick() {
    stopTimer();
    // The detail is closed before the screen hides, so its own exchanges stop as well.
    closeDetail();
    setDetailShown(false);
    m_context.navigator.hideScreen(m_screenName);
}

void CheckInBoard::detailClosing() {
    updateEntries();
    hideDetails();
}

void CheckInBoard::setDetailShown(bool shown) {
    if (shown == m_detailShown)
        return;
    m_detailShown = shown;
    emit detailShownChanged();
}

} // namespace hallwise
