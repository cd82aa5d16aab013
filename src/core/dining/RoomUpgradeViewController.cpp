/*
 * Backs the room-upgrade form. The constructor takes the room's name and price from the chosen
 * room entry and sets the date title to the scheduler's current date. The setters store typed text
 * and signal only on a real change. The date button creates the date pop-over on first use, and
 * its dismissal rewrites the date title. Submit checks the name, then the room number, then shows
 * a thank-you alert whose OK hides the screen through the navigator.
 */
#include "dining/RoomUpgradeViewController.h"

#include "foundation/TextConversion.h"
#include "runtime/Alerts.h"
#include "runtime/Scheduler.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"

#include <QTimeZone>

namespace hallwise {

namespace {

// Only the alert with a callback (the thank-you alert) carries this tag; the validation alerts
// pass no callback and so get none.
constexpr int confirmationTag = 100;

} // namespace

RoomUpgradeViewController::RoomUpgradeViewController(ScreenContext& context, const Value& dictRoom,
                                                     QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_labelRoomName(TextConversion::displayText(dictRoom, "DetailTitle1"))
    , m_labelRoomPrice(TextConversion::displayText(dictRoom, "DetailTitle2"))
    , m_btnUpgradeDate(context.scheduler.currentDateTime().toString(QLatin1String(dateFormat))) {}

RoomUpgradeViewController::~RoomUpgradeViewController() = default;

void RoomUpgradeViewController::setTextFieldName(const QString& text) {
    // Equal text returns before emitting, so a view binding that writes back the same text does
    // not trigger another change signal.
    if (text == m_textFieldName)
        return;
    m_textFieldName = text;
    emit textFieldNameChanged();
}

void RoomUpgradeViewController::setTextFieldRoomNumber(const QString& text) {
    if (text == m_textFieldRoomNumber)
        return;
    m_textFieldRoomNumber = text;
    emit textFieldRoomNumberChanged();
}

void RoomUpgradeViewController::setTextViewMessage(const QString& text) {
    if (text == m_textViewMessage)
        return;
    m_textViewMessage = text;
    emit textViewMessageChanged();
}

void RoomUpgradeViewController::dateBtnClick() {
    emit endEditingRequested();
    // The pop-over is created on the first tap only, and later taps present the same one;
    // popoverDateChanged fires once, when the property stops being null.
    if (!m_popoverDate) {
        m_popoverDate = std::make_unique<DateViewController>(m_context.scheduler);
        connect(m_popoverDate.get(), &DateViewController::dismissed, this,
                &RoomUpgradeViewController::popoverControllerDidDismissPopover);
        emit popoverDateChanged();
    }
    // Every presentation uses the fixed anchor rectangle {600, 418, 10, 10}.
    m_popoverDate->present(popoverAnchor);
}

void RoomUpgradeViewController::submitBtnClick() {
    emit endEditingRequested();
    // The name is checked before the room number, so when both are empty only the name alert
    // shows.
    if (m_textFieldName.isEmpty()) {
        alert(QStringLiteral("Room Upgrade"), QStringLiteral("Please enter your name."),
              {QStringLiteral("OK")}, {});
        return;
    }
    if (m_textFieldRoomNumber.isEmpty()) {
        alert(QStringLiteral("Submit Order"), QStringLiteral("Please enter your room number."),
              {QStringLiteral("Done")}, {});
        return;
    }
    // No request is sent from here, so no confirmation number or upgrade is claimed.
    alert(
        QString(),
        QStringLiteral("Thank you, %1.\r\n\r\nPlease ask at the front desk to book your upgrade to %2 on %3.")
            .arg(m_textFieldName, m_labelRoomName, m_btnUpgradeDate),
        {QStringLiteral("Cancel"), QStringLiteral("OK")}, [this](int button) {
            // "OK" closes the form; "Cancel" leaves it with what was typed.
            if (button == 1)
                closeBtnClick();
        });
}

void RoomUpgradeViewController::closeBtnClick() {
    emit endEditingRequested();
    // This only hides the screen by its name; the controller object itself is not destroyed here.
    m_context.navigator.hideScreen(FeatureScreen::Names::roomUpgrade);
}

void RoomUpgradeViewController::closeInputKeypad() {
    emit endEditingRequested();
}

void RoomUpgradeViewController::popoverControllerDidDismissPopover() {
    // The pop-over's date is converted to UTC and formatted "yyyy-MM-dd"; if it matches the
    // current title, no signal is sent.
    const QString title =
        m_popoverDate->date().toTimeZone(QTimeZone::utc()).toString(QLatin1String(dateFormat));
    if (title == m_btnUpgradeDate)
        return;
    m_btnUpgradeDate = title;
    emit btnUpgradeDateChanged();
}

void RoomUpgradeViewController::alert(const QString& title, const QString& message,
                                      const QStringList& buttons, std::function<void(int button)> onChosen) {
    AlertRequest request;
    request.title = title;
    request.message = message;
    request.buttons = buttons;
    // Without a callback, the request keeps its default tag and no onChosen, so nothing is called
    // back when the alert is answered.
    if (onChosen) {
        request.tag = confirmationTag;
        request.onChosen = m_lifetime.guard(std::move(onChosen));
    }
    m_context.alerts.show(std::move(request));
}

} // namespace hallwise
