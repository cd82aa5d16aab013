#pragma once

#include "checkin/CheckInBoard.h"
#include "checkin/CheckInDetailViewController.h"

#include <chrono>

namespace hallwise {

/// The staff board of the guests' check-ins sent from the check-in form: newest first, with the guest,
/// room, e-mail address, status icon and note of each; a tapped check-in opens its detail, which marks it
/// in progress half a second later.
class CheckInStatusViewController : public CheckInBoard {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds inProgressDelay{500};

    explicit CheckInStatusViewController(ScreenContext& context, QObject* parent = nullptr);
    ~CheckInStatusViewController() override;

    QObject* detailObject() const override { return m_detail; }
    CheckInDetailViewController* detail() const { return m_detail; }

protected:
    void openDetail(const Value& record) override;
    void closeDetail() override;

private:
    CheckInDetailViewController* m_detail = nullptr;
};

} // namespace hallwise
