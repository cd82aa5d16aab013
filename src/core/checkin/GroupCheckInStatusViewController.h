#pragma once

#include "checkin/CheckInBoard.h"
#include "checkin/GroupCheckInDetailViewController.h"

namespace hallwise {

/// The staff board of group check-ins: the check-in board over the group list; a tapped check-in opens the
/// group detail, which takes the card and identity photos.
class GroupCheckInStatusViewController : public CheckInBoard {
    Q_OBJECT

public:
    GroupCheckInStatusViewController(ScreenContext& context,
                                     GroupCheckInDetailViewController::PlaceholderPhoto placeholder,
                                     QObject* parent = nullptr);
    ~GroupCheckInStatusViewController() override;

    QObject* detailObject() const override { return m_detail; }
    GroupCheckInDetailViewController* detail() const { return m_detail; }

protected:
    void openDetail(const Value& record) override;
    void closeDetail() override;

private:
    GroupCheckInDetailViewController::PlaceholderPhoto m_placeholder;
    GroupCheckInDetailViewController* m_detail = nullptr;
};

} // namespace hallwise
