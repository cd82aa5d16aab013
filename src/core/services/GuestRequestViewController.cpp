/*
 * Implements the request form shared by the housekeeping and bell-desk screens. Each text setter
 * stores its value, marks the field as edited in the validator and signals only on a real change.
 * okBtnClick records the ticked services, runs the validator and then the ordered missing-input
 * check, and only after both pass calls the subclass's send(). The subclass reports back through
 * showConfirmation or showFailure; a confirmation empties the form through resetForm, which calls
 * the subclass's resetDetail last. The date pop-over is made on first use and reports its pick
 * through popoverControllerDidDismissPopover.
 */
#include "services/GuestRequestViewController.h"

#include "foundation/TextConversion.h"
#include "runtime/Scheduler.h"
#include "screens/DateViewController.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsStore.h"

#include <algorithm>

namespace hallwise {

namespace {

// The alert names only the first gap missingInput finds: the name, then the room number, then the
// screen's own detail.
const QString nameMissing = QStringLiteral("Please type in your name");
const QString roomNumberMissing = QStringLiteral("Please type in your room number");

} // namespace

// m_serviceList reads m_screen and m_dateButtonTitle reads m_chosenDate, so both sources must stay
// declared before them; members are set up in declaration order, not in the order of this list.
GuestRequestViewController::GuestRequestViewController(ScreenContext& context, Screen screen, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_screen(std::move(screen))
    , m_requests(context)
    , m_serviceList(m_screen.arrayServices, m_screen.choice)
    , m_validator({{"textFieldName", FormValidator::Kind::Text, "Enter your name."},
                   {"textFieldRoomNumber", FormValidator::Kind::Text, "Enter your room number."},
                   {"textViewMessage", FormValidator::Kind::Message}})
    , m_chosenDate(context.scheduler.currentDateTime())
    , m_dateButtonTitle(dateTitle(m_chosenDate)) {
    // An absent setting and an empty one both fall back to the built-in default for the same key,
    // which is itself empty when no default row has that key.
    const std::optional<std::string> email = context.settings.readSettingsData(m_screen.emailKey);
    m_strEmailTo =
        email && !email->empty() ? QString::fromStdString(*email) : defaultAddress(m_screen.emailKey);
}

GuestRequestViewController::~GuestRequestViewController() = default;

void GuestRequestViewController::setTextFieldName(const QString& text) {
    // Equal text returns here, so neither the validator's edited mark nor the change signal fires
    // when a binding writes back the value it just read.
    if (text == m_textFieldName)
        return;
    m_textFieldName = text;
    m_validator.edited(QStringLiteral("textFieldName"));
    emit textFieldNameChanged();
}

void GuestRequestViewController::setTextFieldRoomNumber(const QString& text) {
    if (text == m_textFieldRoomNumber)
        return;
    m_textFieldRoomNumber = text;
    m_validator.edited(QStringLiteral("textFieldRoomNumber"));
    emit textFieldRoomNumberChanged();
}

void GuestRequestViewController::setTextViewMessage(const QString& text) {
    if (text == m_textViewMessage)
        return;
    m_textViewMessage = text;
    m_validator.edited(QStringLiteral("textViewMessage"));
    emit textViewMessageChanged();
}

// Taps are dropped while a send is out. The selection text is stored before any check, so
// strServiceSelection reflects this tap even when the checks stop it.
void GuestRequestViewController::okBtnClick() {
    if (isSending())
        return;
    m_strServiceSelection = m_serviceList.selectionText();
    // The validator runs on every tap, even when the missing-input alert below then stops the
    // send.
    const bool passed = m_validator.checkProperties(*this);
    if (const QString missing = missingInput(); !missing.isEmpty()) {
        m_requests.alert(m_screen.alertTitle, missing);
        return;
    }
    // With every required text present, a validator failure still stops the send, and no alert is
    // shown.
    if (!passed)
        return;
    // Editing ends before send(), so the keyboard is already down when the subclass shows its busy
    // indicator or result alert.
    emit endEditingRequested();
    send();
}

void GuestRequestViewController::statusBtnClick() {
    // The board takes this screen's place: nothing of this object may be used after the call.
    m_context.navigator.showScreen(FeatureScreen::Names::serviceStatus,
                                   Value(m_screen.statusType.toStdString()));
}

void GuestRequestViewController::homeBtnClick() {
    emit endEditingRequested();
    closeScreen();
}

void GuestRequestViewController::dateBtnClick() {
    emit endEditingRequested();
    // The pop-over is made and connected once; later taps present the same object, so its date
    // carries over between presentations. popoverDateChanged fires only here, when the property
    // stops being null.
    if (!m_popoverDate) {
        m_popoverDate =
            std::make_unique<DateViewController>(m_context.scheduler, DateViewController::Zone::Device);
        m_popoverDate->setDatePickerMode(DateViewController::Mode::DateAndTime);
        connect(m_popoverDate.get(), &DateViewController::dismissed, this,
                &GuestRequestViewController::popoverControllerDidDismissPopover);
        emit popoverDateChanged();
    }
    m_popoverDate->present(popoverAnchor);
}

void GuestRequestViewController::tableViewDidSelectRow(int row) {
    closeInputKeypad();
    m_serviceList.select(row);
}

void GuestRequestViewController::closeInputKeypad() {
    emit endEditingRequested();
}

// The button title is updated before datePicked, so an override already sees the new chosenDate.
void GuestRequestViewController::popoverControllerDidDismissPopover() {
    const QDateTime picked = m_popoverDate->date();
    setChosenDate(picked);
    datePicked(picked);
}

QString GuestRequestViewController::dateTitle(const QDateTime& date) {
    return date.toLocalTime().toString(QLatin1String(dateTitleFormat));
}

// Linear search of the default text rows by key; an unknown key gives an empty QString, not an
// error.
QString GuestRequestViewController::defaultAddress(std::string_view emailKey) {
    const auto& rows = SettingsDefaults::textDefaults;
    const auto row =
        std::find_if(rows.begin(), rows.end(), [emailKey](const auto& r) { return r.key == emailKey; });
    return row == rows.end() ? QString() : TextConversion::fromUtf8(row->value);
}

void GuestRequestViewController::datePicked(const QDateTime& /*date*/) {}

// The form is emptied before the alert appears, so the guest's texts are gone even if the alert is
// never answered; only the closing waits for OK.
void GuestRequestViewController::showConfirmation(const QString& title, const QString& message) {
    resetForm();
    m_requests.alert(title, message, QStringLiteral("OK"), [this] { closeScreen(); });
}

void GuestRequestViewController::showFailure(const QString& title, const QString& message) {
    m_requests.alert(title, message);
}

QString GuestRequestViewController::missingInput() const {
    if (m_textFieldName.isEmpty())
        return nameMissing;
    if (m_textFieldRoomNumber.isEmpty())
        return roomNumberMissing;
    return missingDetail();
}

// The setters are used instead of clearing members directly, so each property signals its change
// and the validator sees the edit. resetDetail runs last.
void GuestRequestViewController::resetForm() {
    setTextFieldName({});
    setTextFieldRoomNumber({});
    setTextViewMessage({});
    m_serviceList.untickAll();
    m_strServiceSelection.clear();
    // A pop-over that already exists is moved back to the current time too, so it does not open on
    // the previous guest's pick.
    const QDateTime now = m_context.scheduler.currentDateTime();
    setChosenDate(now);
    if (m_popoverDate)
        m_popoverDate->setDate(now);
    resetDetail();
}

void GuestRequestViewController::closeScreen() {
    m_requests.close();
    m_context.navigator.hideScreen(m_screen.name);
}

// m_chosenDate always takes the new value, but the signal fires only when the minute-level title
// changes; a pick in the same minute emits nothing.
void GuestRequestViewController::setChosenDate(const QDateTime& date) {
    m_chosenDate = date;
    const QString title = dateTitle(date);
    if (title == m_dateButtonTitle)
        return;
    m_dateButtonTitle = title;
    emit dateButtonTitleChanged();
}

} // namespace hallwise
