#pragma once

#include "boards/RoomNoteDetail.h"
#include "checkin/CheckInDetailRequests.h"
#include "checkin/ShownPicture.h"
#include "foundation/Value.h"

#include <QString>

#include <memory>

namespace hallwise {

struct ScreenContext;

/// The pop-over of one guest's check-in over the check-in board: the guest's data and the photographed
/// card (fetched from the check-in host, kept in memory only), the room number and note staff write, and
/// the two updates (Update modifies, Complete completes). While it is open the host knows the check-in is
/// being handled; Close tells it that handling stopped. A done check-in is locked. An accepted update closes
/// it and the board polls.
class CheckInDetailViewController : public RoomNoteDetail {
    Q_OBJECT
    Q_PROPERTY(QString serviceID READ serviceID NOTIFY receiptChanged)
    Q_PROPERTY(QString lblDateTime READ lblDateTime NOTIFY receiptChanged)
    Q_PROPERTY(QString lblGuestName READ lblGuestName NOTIFY receiptChanged)
    Q_PROPERTY(QString lblAddress READ lblAddress NOTIFY receiptChanged)
    Q_PROPERTY(QString lblPhone READ lblPhone NOTIFY receiptChanged)
    Q_PROPERTY(QString lblEmail READ lblEmail NOTIFY receiptChanged)
    Q_PROPERTY(QString lblSpecial1 READ lblSpecial1 NOTIFY receiptChanged)
    Q_PROPERTY(QString lblSpecial2 READ lblSpecial2 NOTIFY receiptChanged)
    Q_PROPERTY(QString lblSpecial3 READ lblSpecial3 NOTIFY receiptChanged)
    Q_PROPERTY(QString lblSmoking READ lblSmoking NOTIFY receiptChanged)
    Q_PROPERTY(QString lblNights READ lblNights NOTIFY receiptChanged)
    /// The card photo's address ("image://memory/N"); empty while there is none.
    Q_PROPERTY(QString imgCC READ imgCC NOTIFY imgCCChanged)

public:
    /// `lane`: the board's (a lane of its own when none is given).
    explicit CheckInDetailViewController(ScreenContext& context, std::shared_ptr<RequestLane> lane = nullptr,
                                         QObject* parent = nullptr);
    ~CheckInDetailViewController() override;

    /// "MM-dd-yyyy hh:mm:ss AM" in local time of seconds since 1970 (as text); empty for an empty text.
    static QString returnDateString(const QString& seconds);
    /// The guests' line: the first name, then each further one longer than 2 characters after " ; ".
    static QString guestLine(const Value& record);

    const QString& serviceID() const { return m_requests.id(); }
    const QString& lblDateTime() const { return m_lblDateTime; }
    const QString& lblGuestName() const { return m_lblGuestName; }
    const QString& lblAddress() const { return m_lblAddress; }
    const QString& lblPhone() const { return m_lblPhone; }
    const QString& lblEmail() const { return m_lblEmail; }
    const QString& lblSpecial1() const { return m_lblSpecial[0]; }
    const QString& lblSpecial2() const { return m_lblSpecial[1]; }
    const QString& lblSpecial3() const { return m_lblSpecial[2]; }
    const QString& lblSmoking() const { return m_lblSmoking; }
    const QString& lblNights() const { return m_lblNights; }
    const QString& imgCC() const { return m_card.address(); }
    const Value& dictReceipt() const { return m_dictReceipt; }

    /// The check-in to show next; its id is set by reload().
    void setReceipt(const Value& record);
    /// Shows the check-in's data and fetches its card photo; a done check-in is locked.
    void reload() override;
    void mark() override;
    void withdrawMark() override;
    /// Sends the room number and note to the modify page.
    void update() override;
    /// Sends them to the update page (the check-in is done).
    void complete() override;

signals:
    void receiptChanged();
    void imgCCChanged();

private:
    void sendChange(const Endpoint& page);
    /// A photo still to come is dropped and the one shown is released.
    void release() override;

    ScreenContext& m_context;
    CheckInDetailRequests m_requests;
    ShownPicture m_card;
    Value m_dictReceipt;
    QString m_lblDateTime;
    QString m_lblGuestName;
    QString m_lblAddress;
    QString m_lblPhone;
    QString m_lblEmail;
    QString m_lblSpecial[3];
    QString m_lblSmoking;
    QString m_lblNights;
};

} // namespace hallwise
