/*
 * Holds the three texts of a group check-in form behind Qt properties, checks them and posts them
 * to the group check-in endpoint in the background. Each setter goes through setText, which
 * ignores unchanged text, marks the input edited in the validator and emits that property's
 * signal. submitBtnClick checks the form, turns the menu items off and posts. answered turns them
 * back on, shows the result and empties the fields only after an answer of "1". While the items
 * are off, a second submit returns at once, so at most one post is out.
 */
#include "checkin/GroupCheckInViewController.h"

#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/TransportFailure.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"
#include "settings/ApplicationIdentity.h"

#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcGroupCheckIn, "hallwise.checkin.group")

const QString failedMessage = QStringLiteral("Submission failed\nNetwork communications error");
const QString sentMessage = QStringLiteral("Successfully sent request.");

// Converts the QString with toStdString, which gives UTF-8, because FormField takes std::string.
FormField textField(const char* name, const QString& value) {
    return FormField::text(name, value.toStdString());
}

} // namespace

// The validator gets one rule per input, named as setText names them. Only the first name carries
// its own message.
GroupCheckInViewController::GroupCheckInViewController(ScreenContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_requests(context)
    , m_validator({{"textFieldFirstName", FormValidator::Kind::Text, "Enter the first name."},
                   {"textFieldLastName", FormValidator::Kind::Text},
                   {"textFieldRoomNumber", FormValidator::Kind::RoomNumber}}) {}

GroupCheckInViewController::~GroupCheckInViewController() = default;

// Shared by the three setters. `input` is the field's name as the validator knows it, and
// `changed` is the signal to emit, reached through a pointer to member. Writing the same text
// again marks nothing edited and emits nothing.
void GroupCheckInViewController::setText(QString& field, const QString& text, const QString& input,
                                         void (GroupCheckInViewController::*changed)()) {
    if (field == text)
        return;
    field = text;
    // The input is marked edited before the signal goes out, and only on a real change.
    m_validator.edited(input);
    emit(this->*changed)();
}

void GroupCheckInViewController::setTextFieldFirstName(const QString& text) {
    setText(m_textFieldFirstName, text, QStringLiteral("textFieldFirstName"),
            &GroupCheckInViewController::textFieldFirstNameChanged);
}

void GroupCheckInViewController::setTextFieldLastName(const QString& text) {
    setText(m_textFieldLastName, text, QStringLiteral("textFieldLastName"),
            &GroupCheckInViewController::textFieldLastNameChanged);
}

void GroupCheckInViewController::setTextFieldRoomNumber(const QString& text) {
    setText(m_textFieldRoomNumber, text, QStringLiteral("textFieldRoomNumber"),
            &GroupCheckInViewController::textFieldRoomNumberChanged);
}

void GroupCheckInViewController::closeInputKeypad() {
    emit endEditingRequested();
}

// The last name is not required here. The first name is checked first, so with both inputs empty
// the alert names the first name.
QString GroupCheckInViewController::missingInput() const {
    if (m_textFieldFirstName.isEmpty())
        return QStringLiteral("The first name is missing.");
    if (m_textFieldRoomNumber.isEmpty())
        return QStringLiteral("The room number is missing.");
    return {};
}

// Order: the device identity for the insert endpoint, the three texts, then the location. With no
// menu name, the location field is sent empty.
std::vector<FormField> GroupCheckInViewController::requestFields() const {
    return {
        IdentityFields::device(Endpoints::groupCheckInInsert, m_context.identity.getDeviceID()),
        textField("firstname", m_textFieldFirstName),
        textField("lastname", m_textFieldLastName),
        textField("room", m_textFieldRoomNumber),
        IdentityFields::location(m_context.identity.getMenuName().value_or("")),
    };
}

// The keypad is closed even when nothing is sent.
void GroupCheckInViewController::submitBtnClick() {
    closeInputKeypad();
    // Off while a post is out, so repeated taps send nothing until answered runs.
    if (!m_menuItemsEnabled)
        return;
    // The validator checks every input before the missing-input alert can return, so its messages
    // are up to date either way. Its result is used only after that alert.
    const bool passed = m_validator.checkProperties(*this);
    if (const QString missing = missingInput(); !missing.isEmpty()) {
        m_requests.alert(QString::fromLatin1(alertTitle), missing);
        return;
    }
    if (!passed)
        return;
    // Turned off before the post, so no second submit can start until answered turns it back on.
    setMenuItemsEnabled(false);
    m_requests.postInBackground({Endpoints::groupCheckInInsert,
                                 requestFields(),
                                 {},
                                 ScreenRequests::Busy{QString::fromLatin1(busyText)}},
                                [this](const NetResult<std::string>& answer) { answered(answer); });
}

// A transport failure and a refusal both show failedMessage to the user. Only the log tells them
// apart, and a refusal is logged by its size alone, not its text.
void GroupCheckInViewController::answered(const NetResult<std::string>& answer) {
    // The group page answers "1" for a check-in it took; any other answer is a refusal.
    const bool taken = answer && answer.value() == "1";
    if (!answer)
        qCWarning(lcGroupCheckIn).noquote()
            << "send failed:"
            << QString::fromStdString(std::string(transportErrorKindName(answer.failure().kind)));
    else if (!taken)
        qCWarning(lcGroupCheckIn) << "send refused: an answer of" << answer.value().size() << "bytes";
    m_requests.alert(QString::fromLatin1(alertTitle), taken ? sentMessage : failedMessage);
    // Clearing goes through the setters, so each field emits its signal and is marked edited in
    // the validator.
    if (taken) {
        setTextFieldFirstName({});
        setTextFieldLastName({});
        setTextFieldRoomNumber({});
    }
    // Turned back on whatever the outcome, so a failed send can be tried again.
    setMenuItemsEnabled(true);
}

void GroupCheckInViewController::statusBtnClick() {
    closeInputKeypad();
    // A screen that cannot be shown is only logged; the user sees nothing.
    if (!m_context.navigator.showScreen(statusScreen))
        qCInfo(lcGroupCheckIn) << "the group check-in board is not there";
}

void GroupCheckInViewController::setMenuItemsEnabled(bool enabled) {
    // The signal goes out only on a real change.
    if (enabled == m_menuItemsEnabled)
        return;
    m_menuItemsEnabled = enabled;
    emit menuItemsEnabledChanged();
}

void GroupCheckInViewController::btnHomePressed() {
    closeInputKeypad();
    // Hides the whole check-in/out feature screen, not just this form.
    m_context.navigator.hideScreen(FeatureScreen::Names::checkInOut);
}

} // namespace hallwise
