#pragma once

#include "services/GuestRequestViewController.h"
#include "services/ServiceOrderTally.h"

#include <QDateTime>

namespace hallwise {

class HotsosWebService;

/// The housekeeping request screen: one service to pick, sent as a service order through the
/// service-order bridge; the answers are counted back in and one alert tells the outcome.
class HouseCleanViewController : public GuestRequestViewController {
    Q_OBJECT
    /// The date last picked in the pop-over; invalid until one is picked.
    Q_PROPERTY(QDateTime selectedDate READ selectedDate NOTIFY selectedDateChanged)

public:
    static const QStringList arrayServices;
    static constexpr const char* busyText = "Sending the services to server....";

    /// The bridge must outlive the controller.
    HouseCleanViewController(ScreenContext& context, const HotsosWebService& webService,
                             QObject* parent = nullptr);

    QDateTime selectedDate() const { return m_selectedDate; }
    int serviceCount() const { return m_tally.serviceCount(); }
    const QString& strServiceError() const { return m_tally.strServiceError(); }

    /// The bridge's answer to one service order of the current send.
    void webServiceResponse(const Dictionary& answer);

    /// The bridge's action time, in GMT to the minute: the moment the date button shows as
    /// "2013-05-02 20:15" in a device 5:45 ahead of GMT is "2013-05-02T14:30:00Z".
    static QString actionTime(const QDateTime& date);

signals:
    void selectedDateChanged();

protected:
    QString missingDetail() const override;
    void send() override;
    bool isSending() const override { return m_tally.serviceCount() > 0; }
    void datePicked(const QDateTime& date) override;
    void resetDetail() override;

private:
    void sendOrder(int row);
    /// The bridge has no field for the guest's name: the order's comment carries it on its first line
    /// ("Name: ..."), then the message, so that the hotel sees who asked.
    QString comment() const;
    void showOutcome();

    const HotsosWebService& m_webService;
    ServiceOrderTally m_tally;
    QDateTime m_selectedDate;
};

} // namespace hallwise
