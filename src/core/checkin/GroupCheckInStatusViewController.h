#pragma once

#include "boards/BoardScreen.h"
#include "checkin/CheckInBoardList.h"
#include "checkin/GroupCheckInDetailViewController.h"

namespace hallwise {

/// The staff board of group check-ins: the check-in board over the group list; a tapped check-in opens the
/// group detail, which takes the card and identity photos.
class GroupCheckInStatusViewController : public BoardScreen {
    Q_OBJECT

public:
    GroupCheckInStatusViewController(ScreenContext& context,
                                     GroupCheckInDetailViewController::PlaceholderPhoto placeholder,
                                     QObject* parent = nullptr);
    ~GroupCheckInStatusViewController() override;

    PollingBoard& board() override { return m_list.board(); }
    GroupCheckInDetailViewController* detail() const { return detailAs<GroupCheckInDetailViewController>(); }

protected:
    void showStored() override { m_list.showStored(); }
    QObject* makeDetail() override;
    void fillDetail(const Value& record) override;

private:
    GroupCheckInDetailViewController::PlaceholderPhoto m_placeholder;
    CheckInBoardList m_list;
};

} // namespace hallwise
