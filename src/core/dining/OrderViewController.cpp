/*
 * Drives the cart overlay. It holds the room number and the total text shown, and it keeps that
 * total in step with the shared cart through linesChanged. The buttons become alerts or an order
 * placement. Removal and clearing act only when the guest's choice returns through an alert
 * callback guarded by m_lifetime. Submitting copies the cart's lines into an OrderPlacement order,
 * and an outcome marked placed empties the cart and the room. Each kind of alert carries its own
 * tag.
 */
#include "dining/OrderViewController.h"

#include "dining/MoneyText.h"
#include "dining/OrderLine.h"
#include "screens/ScreenContext.h"

#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcCart, "hallwise.dining.cart")

constexpr int placedTag = 100;
constexpr int removeTag = 200;
constexpr int clearTag = 300;
const QString emptyCartText = QStringLiteral("Your cart is empty.");

} // namespace

// m_placement is built with a reference to m_requests, so m_requests must stay declared before it.
// m_strTotal starts from the cart's current lines, so the label is right before any change.
OrderViewController::OrderViewController(ScreenContext& context, OrderCart& cart, QString strType,
                                         std::function<void()> hideOrderView, QObject* parent)
    : QObject(parent)
    , m_alerts(context.alerts)
    , m_requests(context)
    , m_placement(context, m_requests)
    , m_cart(cart)
    , m_strType(std::move(strType))
    , m_hideOrderView(std::move(hideOrderView))
    , m_strTotal(MoneyText::text(cart.totalCents())) {
    // The cart is shared with the menu screen, so any change to it, made here or there, recomputes
    // the total.
    connect(&m_cart, &OrderCart::linesChanged, this, &OrderViewController::reloadView);
}

OrderViewController::~OrderViewController() = default;

AlertRequest OrderViewController::clearMenuQuestion() {
    AlertRequest alert;
    alert.title = QStringLiteral("Confirm");
    alert.message = QStringLiteral("Confirm clear menu");
    alert.buttons = {QStringLiteral("Do Not Clear"), QStringLiteral("Clear Menu")};
    alert.tag = clearTag;
    return alert;
}

void OrderViewController::setTextFieldRoom(const QString& text) {
    if (text == m_textFieldRoom)
        return;
    m_textFieldRoom = text;
    emit textFieldRoomChanged();
}

void OrderViewController::reloadView() {
    const QString total = MoneyText::text(m_cart.totalCents());
    // An unchanged total emits nothing, for example after adding a line priced "0".
    if (total == m_strTotal)
        return;
    m_strTotal = total;
    emit totalChanged();
}

void OrderViewController::commitEditingStyle(int row) {
    if (row < 0 || row >= m_cart.rowCount())
        return;
    // The row is checked again by removeAt when the choice comes back, and a row no longer in the
    // cart is then left alone.
    m_alerts.show(OrderLine::removalQuestion(removeTag, m_lifetime.guard([this, row](int button) {
        if (button == 0)
            m_cart.removeAt(row);
    })));
}

void OrderViewController::btnSubmitClick() {
    closeInputKeypad();
    // An empty cart is reported first, even when the room is empty too.
    const QString refusal = m_cart.rowCount() == 0      ? emptyCartText
                            : m_textFieldRoom.isEmpty() ? QStringLiteral("Please enter your room number.")
                                                        : QString();
    if (!refusal.isEmpty()) {
        m_requests.alert(QStringLiteral("Submit Order"), refusal, QStringLiteral("Done"));
        return;
    }
    // The Order copies the cart's lines, so lines added or removed while the placement waits do
    // not change what is sent.
    m_placement.place({m_cart.lines(), m_textFieldRoom.toStdString(), m_strType.toStdString()},
                      [this](const OrderPlacement::Outcome& outcome) { placed(outcome); });
}

// The lines stay until the host has taken the whole order, so that a failed order can be sent again.
void OrderViewController::placed(const OrderPlacement::Outcome& outcome) {
    AlertRequest alert;
    alert.buttons = {QStringLiteral("Cancel"), QStringLiteral("OK")};
    alert.tag = placedTag;
    if (outcome.placed) {
        qCInfo(lcCart).noquote() << "order" << QString::fromStdString(outcome.orderID)
                                 << "placed from the cart";
        clearOrder();
        alert.message = QStringLiteral("Confirmation#:%1\r\nThank you for your order!")
                            .arg(QString::fromStdString(outcome.orderID));
    } else {
        alert.message =
            QStringLiteral("Failed to place your order\r\n please checked your network connection!.");
    }
    m_alerts.show(std::move(alert));
}

void OrderViewController::btnClearClick() {
    closeInputKeypad();
    // An empty cart gets a one-button notice with no callback, and nothing is cleared.
    if (m_cart.rowCount() == 0) {
        AlertRequest alert;
        alert.title = QStringLiteral("Continue");
        alert.message = emptyCartText;
        alert.buttons = {QStringLiteral("Ok")};
        m_alerts.show(std::move(alert));
        return;
    }
    AlertRequest alert = clearMenuQuestion();
    alert.onChosen = m_lifetime.guard([this](int button) {
        if (button == 1)
            clearOrder();
    });
    m_alerts.show(std::move(alert));
}

// The guest's order is done with: nothing of it stays for the next guest.
void OrderViewController::clearOrder() {
    m_cart.clear();
    // Clearing the cart emits linesChanged, which updates the total. The room is emptied through
    // its setter, so the field is told of the change.
    setTextFieldRoom({});
}

void OrderViewController::btnCloseClick() {
    closeInputKeypad();
    // A null hideOrderView is allowed; the keypad is still asked to close.
    if (m_hideOrderView)
        m_hideOrderView();
}

void OrderViewController::closeInputKeypad() {
    emit endEditingRequested();
}

} // namespace hallwise
