/*
 * The check-in board screen. BoardScreen drives polling and the detail pop-over, while m_list
 * supplies the board over the check-in list, with rows from CheckInRows. When a check-in is
 * tapped, makeDetail builds a CheckInDetailViewController on the board's request lane. fillDetail
 * then loads the record and, inProgressDelay later, marks it in progress if the detail is still
 * shown.
 */
#include "checkin/CheckInStatusViewController.h"

#include "checkin/CheckInRows.h"
#include "runtime/Scheduler.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"

namespace hallwise {

CheckInStatusViewController::CheckInStatusViewController(ScreenContext& context, QObject* parent)
    : BoardScreen({.screenName = FeatureScreen::Names::checkInStatus,
                   .detailFile = QStringLiteral("checkin/CheckInDetailView"),
                   .populateDelay = {},
                   .backStopsPolling = true},
                  context, parent)
    , m_list(CheckInBoardList::checkIns(), context, requests(), CheckInRows::presenter()) {}

CheckInStatusViewController::~CheckInStatusViewController() = default;

QObject* CheckInStatusViewController::makeDetail() {
    // The detail shares the board's request lane instead of having one of its own.
    return adoptDetail(new CheckInDetailViewController(m_context, requests().lane(), this));
}

void CheckInStatusViewController::fillDetail(const Value& record) {
    detail()->setReceipt(record);
    detail()->reload();
    // A detail closed meanwhile is not marked again after its cancel.
    m_context.scheduler.after(inProgressDelay, m_lifetime.guard([this] {
        // This runs after the delay, so the detail may have been closed by then; only a detail
        // still shown gets the mark.
        if (detailShown())
            detail()->mark();
    }));
}

} // namespace hallwise
