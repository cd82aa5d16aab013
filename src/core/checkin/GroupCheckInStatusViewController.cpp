/*
 * The group check-in board. It works like the check-in board but over the group list, and it
 * passes the placeholder photo function on to each detail it creates. fillDetail schedules no
 * mark, because the group detail's reload() marks new check-ins itself.
 */
#include "checkin/GroupCheckInStatusViewController.h"

#include "checkin/CheckInRows.h"
#include "screens/FeatureScreen.h"

#include <utility>

namespace hallwise {

GroupCheckInStatusViewController::GroupCheckInStatusViewController(
    ScreenContext& context, GroupCheckInDetailViewController::PlaceholderPhoto placeholder, QObject* parent)
    : BoardScreen({.screenName = FeatureScreen::Names::groupCheckInStatus,
                   .detailFile = QStringLiteral("checkin/GroupCheckInDetailView"),
                   .populateDelay = {},
                   .backStopsPolling = true},
                  context, parent)
    , m_placeholder(std::move(placeholder))
    , m_list(CheckInBoardList::groupCheckIns(), context, requests(), CheckInRows::presenter()) {}

GroupCheckInStatusViewController::~GroupCheckInStatusViewController() = default;

QObject* GroupCheckInStatusViewController::makeDetail() {
    // Each detail gets its own copy of the placeholder function and shares the board's request
    // lane.
    return adoptDetail(
        new GroupCheckInDetailViewController(m_context, m_placeholder, requests().lane(), this));
}

void GroupCheckInStatusViewController::fillDetail(const Value& record) {
    detail()->setReceipt(record);
    detail()->reload();
}

} // namespace hallwise
