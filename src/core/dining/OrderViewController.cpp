#include "dining/OrderViewController.h"

#include "dining/MoneyText.h"
#include "runtime/Alerts.h"

namespace hallwise {

namespace {

constexpr int removeTag = 200;
constexpr int clearTag = 300;

} // namespace

OrderViewController::OrderViewController(Alerts& alerts, OrderCart& cart, QString strType,
                                         std::function<void()> hideOrderView, QObject* parent)
    : QObject(parent)
    , m_alerts(alerts)
    , m_cart(cart)
    , m_strType(std::move(strType))
    , m_hideOrderView(std::move(hideOrderView))
    , m_strTotal(MoneyText::text(cart.totalCents())) {
    connect(&m_cart, &OrderCart::linesChanged, this, &OrderViewController::reloadView);
}

void OrderViewController::setTextFieldRoom(const QString& text) {
    if (text == m_textFieldRoom)
        return;
    m_textFieldRoom = text;
    emit textFieldRoomChanged();
}

void OrderViewController::reloadView() {
    const QString total = MoneyText::text(m_cart.totalCents());
    if (total == m_strTotal)
        return;
    m_strTotal = total;
    emit totalChanged();
}

void OrderViewController::commitEditingStyle(int row) {
    if (row < 0 || row >= m_cart.rowCount())
        return;
    AlertRequest alert;
    alert.title = QStringLiteral("Remove item");
    alert.message = QStringLiteral("Please confirm the removal of this item.");
    alert.buttons = {QStringLiteral("Yes"), QStringLiteral("NO")};
    alert.tag = removeTag;
    alert.onChosen = m_lifetime.guard([this, row](int button) {
        if (button == 0)
            m_cart.removeAt(row);
    });
    m_alerts.show(std::move(alert));
}

void OrderViewController::btnSubmitClick() {
    AlertRequest alert;
    if (m_cart.rowCount() == 0) {
        alert.title = QStringLiteral("Continue");
        alert.message = QStringLiteral("Your cart is empty.");
        alert.buttons = {QStringLiteral("Ok")};
    } else {
        alert.title = QStringLiteral("Confirm");
        alert.message = QStringLiteral("Confirm clear menu");
        alert.buttons = {QStringLiteral("Do Not Clear"), QStringLiteral("Clear Menu")};
        alert.tag = clearTag;
        alert.onChosen = m_lifetime.guard([this](int button) {
            if (button == 1)
                clearOrder();
        });
    }
    m_alerts.show(std::move(alert));
}

// The guest's order is done with: nothing of it stays for the next guest.
void OrderViewController::clearOrder() {
    m_cart.clear();
    setTextFieldRoom({});
}

void OrderViewController::btnCloseClick() {
    closeInputKeypad();
    if (m_hideOrderView)
        m_hideOrderView();
}

void OrderViewController::textFieldDidBeginEditing() {
    setViewY(roomLiftY, liftDuration);
}

void OrderViewController::closeInputKeypad() {
    emit endEditingRequested();
    setViewY(0, dropDuration);
}

void OrderViewController::setViewY(int y, std::chrono::milliseconds duration) {
    if (y == m_viewY)
        return;
    m_viewY = y;
    m_viewMoveMs = int(duration.count());
    emit viewYChanged();
}

} // namespace hallwise
