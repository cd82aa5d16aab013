#pragma once

#include "dining/OrderCart.h"
#include "dining/OrderPlacement.h"
#include "runtime/Alerts.h"
#include "runtime/Lifetime.h"
#include "screens/ScreenRequests.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

namespace hallwise {

struct ScreenContext;

/// The cart laid over a menu screen: the lines its owner collected, their total, removal of a line after
/// a confirmation, the room number field, Submit, which places the order for that room with the service
/// host, and Clear, which empties the cart after a confirmation. It works on its owner's cart itself.
class OrderViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(hallwise::OrderCart* arrayOrder READ arrayOrder CONSTANT)
    /// "$" and the total with two decimals.
    Q_PROPERTY(QString labelTotal READ labelTotal NOTIFY totalChanged)
    Q_PROPERTY(QString textFieldRoom READ textFieldRoom WRITE setTextFieldRoom NOTIFY textFieldRoomChanged)
    /// The caption of the room field.
    Q_PROPERTY(QString lblRoomTable READ lblRoomTable CONSTANT)

public:

    /// `strType` is the type code of the menu that fills the cart; `hideOrderView` closes the cart. The
    /// context outlives the cart screen.
    OrderViewController(ScreenContext& context, OrderCart& cart, QString strType,
                        std::function<void()> hideOrderView, QObject* parent = nullptr);
    ~OrderViewController() override;

    /// The question that comes before a cart with lines is emptied: "Clear Menu" (button 1) empties it.
    static AlertRequest clearMenuQuestion();

    OrderCart* arrayOrder() const { return &m_cart; }
    QString labelTotal() const { return QStringLiteral("$") + m_strTotal; }
    /// The total with two decimals.
    const QString& strTotal() const { return m_strTotal; }
    const QString& strType() const { return m_strType; }
    const QString& textFieldRoom() const { return m_textFieldRoom; }
    void setTextFieldRoom(const QString& text);
    QString lblRoomTable() const { return QStringLiteral("Room #:"); }

    /// The list is shown again: the total is computed anew.
    Q_INVOKABLE void reloadView();
    /// The guest asked to remove the line at the row: it goes once the removal is confirmed.
    Q_INVOKABLE void commitEditingStyle(int row);
    /// Places the cart's lines as an order for the room typed. An empty cart or room is refused with a
    /// word to the guest; a placed order empties the cart and the room field and shows its confirmation
    /// number; a failed one keeps both and says so.
    Q_INVOKABLE void btnSubmitClick();
    /// Offers to clear the cart (its lines and the room number), or says that it is empty.
    Q_INVOKABLE void btnClearClick();
    Q_INVOKABLE void btnCloseClick();
    /// The room field ends editing (the keyboard goes, the return key, or a row was tapped).
    Q_INVOKABLE void closeInputKeypad();

signals:
    void totalChanged();
    void textFieldRoomChanged();
    /// The room field is to end editing (the keyboard goes).
    void endEditingRequested();

private:
    void clearOrder();
    void placed(const OrderPlacement::Outcome& outcome);

    Alerts& m_alerts;
    ScreenRequests m_requests;
    OrderPlacement m_placement;
    OrderCart& m_cart;
    QString m_strType;
    std::function<void()> m_hideOrderView;
    QString m_strTotal;
    QString m_textFieldRoom;
    Lifetime m_lifetime;
};

} // namespace hallwise
