#pragma once

#include "foundation/Value.h"
#include "runtime/Lifetime.h"
#include "screens/ScreenRequests.h"
#include "services/HotsosWebService.h"

#include <QObject>
#include <QString>

#include <chrono>

namespace hallwise {

struct ScreenContext;

/// The pop-over of one service order over the services board: the order's fields, the "in progress" mark
/// for the service host, and updates of the order's comment and status through the service-order bridge.
/// An accepted update closes it (`closeRequested`) and the board refreshes. While a bridge request is out
/// (`waiting`) it takes no action.
class ServicesDetailViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString serviceID READ serviceID NOTIFY receiptChanged)
    Q_PROPERTY(QString txtDateTime READ txtDateTime NOTIFY receiptChanged)
    Q_PROPERTY(QString txtGuestName READ txtGuestName NOTIFY receiptChanged)
    Q_PROPERTY(QString txtRequest READ txtRequest NOTIFY receiptChanged)
    Q_PROPERTY(QString txtRoomNumber READ txtRoomNumber WRITE setTxtRoomNumber NOTIFY txtRoomNumberChanged)
    Q_PROPERTY(QString txtServiceType READ txtServiceType NOTIFY receiptChanged)
    Q_PROPERTY(QString txtStatusComment READ txtStatusComment WRITE setTxtStatusComment NOTIFY
                   txtStatusCommentChanged)
    /// False for a completed order: no field takes touches.
    Q_PROPERTY(bool fieldsEnabled READ fieldsEnabled NOTIFY receiptChanged)
    /// The update and complete buttons; hidden for a completed order.
    Q_PROPERTY(bool buttonsShown READ fieldsEnabled NOTIFY receiptChanged)
    /// A bridge request is out: the waiting view turns and the screen takes no touches.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    /// The screen stands `moveHeight` points higher while the comment is edited (moved in `moveMs`).
    Q_PROPERTY(bool viewMovedUp READ viewMovedUp NOTIFY viewMovedUpChanged)
    Q_PROPERTY(int moveHeight READ moveHeight CONSTANT)
    Q_PROPERTY(int moveMs READ moveMs CONSTANT)

public:
    static constexpr std::chrono::milliseconds closeDelay{500};
    static constexpr int commentMoveHeight = 190;
    static constexpr std::chrono::milliseconds moveDuration{500};

    explicit ServicesDetailViewController(ScreenContext& context, QObject* parent = nullptr);
    ~ServicesDetailViewController() override;

    const QString& serviceID() const { return m_serviceID; }
    const QString& txtDateTime() const { return m_txtDateTime; }
    const QString& txtGuestName() const { return m_txtGuestName; }
    const QString& txtRequest() const { return m_txtRequest; }
    const QString& txtRoomNumber() const { return m_txtRoomNumber; }
    void setTxtRoomNumber(const QString& text);
    const QString& txtServiceType() const { return m_txtServiceType; }
    const QString& txtStatusComment() const { return m_txtStatusComment; }
    void setTxtStatusComment(const QString& text);
    bool fieldsEnabled() const { return !m_completed; }
    bool waiting() const { return m_waiting; }
    bool viewMovedUp() const { return m_viewMovedUp; }
    int moveHeight() const { return commentMoveHeight; }
    int moveMs() const { return int(moveDuration.count()); }
    const Value& dictReceipt() const { return m_dictReceipt; }

    /// Takes the order record (a null value only clears it) and asks the bridge for its status; answers of
    /// an earlier order are dropped.
    void setAndRequestDetail(const Value& record);
    /// Shows the record's fields; a completed order is locked.
    Q_INVOKABLE void reloadReceipt();
    /// Tells the service host that staff are looking at the order; the answer is not used.
    Q_INVOKABLE void setInProgress();
    /// Sends an update with the comment, the room and the status (empty: the status stays).
    void processRequest(const QString& status);
    /// Update with "STARTED".
    Q_INVOKABLE void submitRequest();
    /// Update of the comment alone.
    Q_INVOKABLE void updateBtnRequest();
    /// Update with "COMPLETED": the order is done.
    Q_INVOKABLE void completeRequest();
    /// Update with "STOPPED".
    Q_INVOKABLE void cancelInProgress();
    Q_INVOKABLE void closeBtnClick();
    /// Closes after an accepted update.
    void safeClose();
    Q_INVOKABLE void commentEditingBegan();
    Q_INVOKABLE void commentEditingEnded();
    /// The board has closed: answers, alerts and delayed calls still to come are dropped.
    void close();

signals:
    void receiptChanged();
    void txtRoomNumberChanged();
    void txtStatusCommentChanged();
    void waitingChanged();
    void viewMovedUpChanged();
    /// The board is to refresh and hide this screen.
    void closeRequested();

private:
    void webServiceResponse(const Dictionary& answer);
    HotsosWebService::Delegate delegate();
    void setWaiting(bool waiting);
    void setViewMovedUp(bool movedUp);

    ScreenContext& m_context;
    HotsosWebService m_webService;
    ScreenRequests m_requests;
    Lifetime m_lifetime;
    Value m_dictReceipt;
    QString m_serviceID;
    QString m_txtDateTime;
    QString m_txtGuestName;
    QString m_txtRequest;
    QString m_txtRoomNumber;
    QString m_txtServiceType;
    QString m_txtStatusComment;
    bool m_completed = false;
    bool m_waiting = false;
    bool m_viewMovedUp = false;
};

} // namespace hallwise
