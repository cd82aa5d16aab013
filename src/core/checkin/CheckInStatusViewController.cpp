#include "checkin/CheckInStatusViewController.h"

#include "menu/FeatureScreen.h"
#include "runtime/Scheduler.h"
#include "screens/ScreenContext.h"

namespace hallwise {

CheckInStatusViewController::CheckInStatusViewController(ScreenContext& context, QObject* parent)
    : CheckInBoard(CheckInBoardList::checkIns(), FeatureScreen::Names::checkInStatus, context, parent) {}

CheckInStatusViewController::~CheckInStatusViewController() = default;

void CheckInStatusViewController::openDetail(const Value& record) {
    if (!m_detail) {
        m_detail = new CheckInDetailViewController(m_context, lane(), this);
        connect(m_detail, &CheckInDetailViewController::closeRequested, this, [this] { detailClosing(); });
        emit detailChanged();
    }
    m_detail->setReceipt(record);
    m_detail->reload();
    // A detail closed meanwhile is not marked again after its cancel.
    m_context.scheduler.after(inProgressDelay, m_lifetime.guard([this] {
        if (detailShown())
            m_detail->mark();
    }));
}

void CheckInStatusViewController::closeDetail() {
    if (m_detail)
        m_detail->close();
}

} // namespace hallwise
