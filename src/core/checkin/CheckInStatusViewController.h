#pragma once

#include "boards/BoardScreen.h"
#include "checkin/CheckInBoardList.h"
#include "checkin/CheckInDetailViewController.h"

#include <chrono>

namespace hallwise {

/// The staff board of the guests' check-ins sent from the check-in form: newest first, with the guest,
/// room, e-mail address, status icon and note of each, searched by guest name and room; a tapped check-in
/// opens its detail (polling stops meanwhile), which marks it in progress half a second later.
class CheckInStatusViewController : public BoardScreen {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds inProgressDelay{500};

    explicit CheckInStatusViewController(ScreenContext& context, QObject* parent = nullptr);
    ~CheckInStatusViewController() override;

    PollingBoard& board() override { return m_list.board(); }
    CheckInDetailViewController* detail() const { return detailAs<CheckInDetailViewController>(); }

protected:
    void showStored() override { m_list.showStored(); }
    QObject* makeDetail() override;
    void fillDetail(const Value& record) override;

private:
    CheckInBoardList m_list;
};

} // namespace hallwise
