#pragma once

#include "boards/RoomNoteDetail.h"
#include "foundation/Value.h"
#include "screens/ScreenRequests.h"
#include "services/HotsosWebService.h"

#include <QString>

#include <chrono>

namespace hallwise {

struct ScreenContext;

/// The pop-over of one service order over the services board: the order's fields, the "in progress" mark
/// for the service host, and updates of the order's comment and status through the service-order bridge.
/// Start, Update (the comment alone) and Complete go through the bridge; the withdrawal of the mark is the
/// update "STOPPED", which Close does not send. An accepted update closes it and the board refreshes. While a
/// bridge request is out (`waiting`) it takes no action.
class ServicesDetailViewController : public RoomNoteDetail {
    Q_OBJECT
    Q_PROPERTY(QString serviceID READ serviceID NOTIFY receiptChanged)
    Q_PROPERTY(QString txtDateTime READ txtDateTime NOTIFY receiptChanged)
    Q_PROPERTY(QString txtGuestName READ txtGuestName NOTIFY receiptChanged)
    Q_PROPERTY(QString txtRequest READ txtRequest NOTIFY receiptChanged)
    Q_PROPERTY(QString txtServiceType READ txtServiceType NOTIFY receiptChanged)

public:
    static constexpr std::chrono::milliseconds closeDelay{500};

    explicit ServicesDetailViewController(ScreenContext& context, QObject* parent = nullptr);
    ~ServicesDetailViewController() override;

    const QString& serviceID() const { return m_serviceID; }
    const QString& txtDateTime() const { return m_txtDateTime; }
    const QString& txtGuestName() const { return m_txtGuestName; }
    const QString& txtRequest() const { return m_txtRequest; }
    const QString& txtServiceType() const { return m_txtServiceType; }
    const Value& dictReceipt() const { return m_dictReceipt; }

    /// Takes the order record (a null value only clears it) and asks the bridge for its status; answers of
    /// an earlier order are dropped.
    void setAndRequestDetail(const Value& record);
    /// Shows the record's fields; a completed order is locked.
    void reload() override;
    /// Tells the service host that staff are looking at the order; the answer is not used.
    void mark() override;
    /// Update with "STOPPED".
    void withdrawMark() override;
    /// Sends an update with the comment, the room and the status (empty: the status stays).
    void processRequest(const QString& status);
    /// Update with "STARTED".
    Q_INVOKABLE void start();
    /// Update of the comment alone.
    void update() override;
    /// Update with "COMPLETED": the order is done.
    void complete() override;

signals:
    void receiptChanged();

private:
    bool withdrawsOnCancel() const override { return false; }
    void release() override;
    void webServiceResponse(const Dictionary& answer);
    HotsosWebService::Delegate delegate();

    ScreenContext& m_context;
    HotsosWebService m_webService;
    ScreenRequests m_requests;
    Value m_dictReceipt;
    QString m_serviceID;
    QString m_txtDateTime;
    QString m_txtGuestName;
    QString m_txtRequest;
    QString m_txtServiceType;
};

} // namespace hallwise
