#include "checkin/GroupCheckInStatusViewController.h"

#include "menu/FeatureScreen.h"

#include <utility>

namespace hallwise {

GroupCheckInStatusViewController::GroupCheckInStatusViewController(
    ScreenContext& context, GroupCheckInDetailViewController::PlaceholderPhoto placeholder, QObject* parent)
    : CheckInBoard(CheckInBoardList::groupCheckIns(), FeatureScreen::Names::groupCheckInStatus, context,
                   parent)
    , m_placeholder(std::move(placeholder)) {}

GroupCheckInStatusViewController::~GroupCheckInStatusViewController() = default;

void GroupCheckInStatusViewController::openDetail(const Value& record) {
    if (!m_detail) {
        m_detail = new GroupCheckInDetailViewController(m_context, m_placeholder, lane(), this);
        connect(m_detail, &GroupCheckInDetailViewController::closeRequested, this,
                [this] { detailClosing(); });
        emit detailChanged();
    }
    m_detail->setReceipt(record);
    m_detail->reload();
}

void GroupCheckInStatusViewController::closeDetail() {
    if (m_detail)
        m_detail->close();
}

} // namespace hallwise
