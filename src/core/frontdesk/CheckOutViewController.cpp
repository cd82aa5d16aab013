/*
 * Drives a front-desk screen that switches between a check-out form and two embedded check-in
 * forms, one per tab. It owns helpers built from the screen context: a request sender, a form
 * validator, a password gate, a departures source and an inner board navigator. Typing at least
 * three characters into the last-name or room field searches the departures and shows the matches
 * in a popover, and picking one fills both fields. Checking out validates the form and posts an
 * express or standard request; a successful answer clears the form. close() stops every helper and
 * is run both by the Home button and by the destructor.
 */
#include "frontdesk/CheckOutViewController.h"

#include "frontdesk/DepartureRecords.h"
#include "frontdesk/FrontDeskLog.h"
#include "frontdesk/PropertyName.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"
#include "screens/SubmittableForm.h"
#include "settings/ApplicationIdentity.h"

namespace hallwise {

namespace {

const QString lastNameMissing = QStringLiteral("The last name is missing.");
const QString roomNumberMissing = QStringLiteral("The room number is missing.");
const QString sentMessage = QStringLiteral("Successfully sent request.");
const QString failedMessage = QStringLiteral("Submission failed\nNetwork communications error");
const QString processingMessage = QStringLiteral("Processing...");
// The search starts at the third character typed.
constexpr qsizetype searchLength = 3;

// With no factory the tab has no embedded form, and btnOkPressed() then does nothing on that tab.
std::unique_ptr<QObject> made(const CheckOutViewController::EmbeddedFactory& factory,
                              ScreenContext& context) {
    return factory ? factory(context) : nullptr;
}

FormField textField(const char* name, const QString& value) {
    return FormField::text(name, value.toStdString());
}

} // namespace

// m_checkIn and m_groupCheckIn are built from m_boards.context(), so m_boards must be declared
// before them in the class, since members initialise in declaration order.
CheckOutViewController::CheckOutViewController(Environment environment, QObject* parent)
    : QObject(parent)
    , m_context(environment.context)
    , m_requests(environment.context)
    , m_validator({{"textFieldFirstName", FormValidator::Kind::Text},
                   {"textFieldLastName", FormValidator::Kind::Text, "Enter the last name."},
                   {"textFieldRoomNumber", FormValidator::Kind::RoomNumber}})
    , m_gate(environment.context, std::move(environment.quit))
    , m_departures(environment.context)
    , m_boards(environment.context, std::move(environment.boards))
    , m_checkIn(made(environment.makeCheckIn, m_boards.context()))
    , m_groupCheckIn(made(environment.makeGroupCheckIn, m_boards.context())) {
    m_departures.open();
    m_gate.open();
    // Cancelling the password gate acts as the Home button: everything is closed and the screen is
    // hidden.
    connect(&m_gate, &StaffPasswordGate::cancelRequested, this, &CheckOutViewController::btnHome);
    // The departures are not refreshed while the check-out board shows over the form.
    connect(&m_boards, &InnerNavigator::shownChanged, this, [this] {
        if (m_boards.shownName() == FeatureScreen::Names::checkOutStatus)
            m_departures.suspend();
        else
            m_departures.resume();
    });
}

CheckOutViewController::~CheckOutViewController() {
    close();
}

void CheckOutViewController::checkOutBtnClick() {
    selectTab(CheckOutTab);
}

void CheckOutViewController::checkInBtnClick() {
    selectTab(CheckInTab);
}

void CheckOutViewController::groupCheckInBtnClick() {
    selectTab(GroupCheckInTab);
}

void CheckOutViewController::selectMode(Mode mode) {
    switch (mode) {
    case Mode::GroupCheckIn:
        selectTab(GroupCheckInTab);
        break;
    case Mode::CheckIn:
        selectTab(CheckInTab);
        break;
    case Mode::CheckOut:
        selectTab(CheckOutTab);
        break;
    }
}

void CheckOutViewController::selectTab(Tab tab) {
    // Selecting the current tab again emits nothing and leaves the popover as it is.
    if (tab == m_selectedTab)
        return;
    setGDListPopoverShown(false); // it belongs to the check-out page
    m_selectedTab = tab;
    emit selectedTabChanged();
}

void CheckOutViewController::btnOkPressed() {
    // On the check-out tab, OK means a standard check-out; on the other tabs it is forwarded to
    // the embedded form only if that form is a SubmittableForm.
    QObject* embedded = m_selectedTab == CheckInTab        ? m_checkIn.get()
                        : m_selectedTab == GroupCheckInTab ? m_groupCheckIn.get()
                                                           : nullptr;
    if (m_selectedTab == CheckOutTab)
        standardBtnClick();
    else if (auto* form = dynamic_cast<SubmittableForm*>(embedded))
        form->submitBtnClick();
}

void CheckOutViewController::expressBtnClick() {
    checkOut(CheckOutKind::Express);
}

void CheckOutViewController::standardBtnClick() {
    checkOut(CheckOutKind::Standard);
}

void CheckOutViewController::checkOut(CheckOutKind kind) {
    // The keypad and popover are closed even when a request is already in flight; m_sending then
    // stops a second post until the answer arrives.
    closeInputKeypad();
    setGDListPopoverShown(false);
    if (m_sending)
        return;
    // The validator runs first so it can mark the fields, then the alert names the first missing
    // one, with the last name checked before the room.
    if (const QString missing = missingField(); !missing.isEmpty()) {
        m_validator.checkProperties(*this);
        alert(missing);
        return;
    }
    // Express check-out sends a room typed with a leading zero without it, and the field shows so.
    if (kind == CheckOutKind::Express && m_textFieldRoomNumber.startsWith(QLatin1Char('0')))
        setField(m_textFieldRoomNumber, QStringLiteral("textFieldRoomNumber"), m_textFieldRoomNumber.mid(1),
                 &CheckOutViewController::textFieldRoomNumberChanged);
    // Validation runs after the zero is removed, so it checks the value that will actually be
    // sent.
    if (!m_validator.checkProperties(*this))
        return;
    m_sending = true;
    const Endpoint& endpoint =
        kind == CheckOutKind::Express ? Endpoints::expressCheckOut : Endpoints::roomBillRequest;
    m_requests.post({endpoint, checkOutFields(endpoint, kind), {}, ScreenRequests::Busy{processingMessage}},
                    [this](const NetResult<std::string>& answer) { checkOutAnswered(answer); });
}

QString CheckOutViewController::missingField() const {
    if (m_textFieldLastName.isEmpty())
        return lastNameMissing;
    if (m_textFieldRoomNumber.isEmpty())
        return roomNumberMissing;
    return {};
}

std::vector<FormField> CheckOutViewController::checkOutFields(const Endpoint& endpoint,
                                                              CheckOutKind kind) const {
    // The device field is built for the chosen endpoint; express adds AutoEmail as "1" or "0" from
    // the toggle button.
    std::vector<FormField> fields{IdentityFields::location(PropertyName::of(m_context.identity)),
                                  IdentityFields::device(endpoint, m_context.identity.getDeviceID()),
                                  textField("LastName", m_textFieldLastName),
                                  textField("RoomNumber", m_textFieldRoomNumber)};
    if (kind == CheckOutKind::Express)
        fields.push_back(FormField::text("AutoEmail", m_btnAutoSendEmailSelected ? "1" : "0"));
    return fields;
}

// Whatever the server answers is taken; a failed exchange or an error status keeps the form.
void CheckOutViewController::checkOutAnswered(const NetResult<std::string>& answer) {
    // The flag is cleared before either outcome, so a failed exchange allows an immediate retry.
    m_sending = false;
    if (!answer) {
        qCInfo(lcFrontDesk) << "check-out request failed; the form is kept";
        alert(failedMessage);
        return;
    }
    qCInfo(lcFrontDesk) << "check-out request sent";
    alert(sentMessage);
    clearForm();
}

// Nothing of the guest who has checked out stays for the next one: the form and the search results.
void CheckOutViewController::clearForm() {
    // Clearing through setField() emits each change signal and tells the validator about each
    // edit.
    setField(m_textFieldFirstName, QStringLiteral("textFieldFirstName"), {},
             &CheckOutViewController::textFieldFirstNameChanged);
    setField(m_textFieldLastName, QStringLiteral("textFieldLastName"), {},
             &CheckOutViewController::textFieldLastNameChanged);
    setField(m_textFieldRoomNumber, QStringLiteral("textFieldRoomNumber"), {},
             &CheckOutViewController::textFieldRoomNumberChanged);
    setGDListPopoverShown(false);
    // The search controller exists only once a search has run, so there may be no list to empty.
    if (m_gdlistController)
        m_gdlistController->setArrayGD({});
}

void CheckOutViewController::autoSendEmailBtnClick() {
    m_btnAutoSendEmailSelected = !m_btnAutoSendEmailSelected;
    emit btnAutoSendEmailChanged();
}

void CheckOutViewController::statusBtnClick() {
    closeInputKeypad();
    setGDListPopoverShown(false);
    m_boards.showScreen(FeatureScreen::Names::checkOutStatus);
}

void CheckOutViewController::btnHome() {
    closeInputKeypad();
    close();
    m_context.navigator.hideScreen(FeatureScreen::Names::checkInOut);
}

void CheckOutViewController::close() {
    m_requests.close();
    m_gate.close();
    m_departures.close();
    m_boards.stopTimers();
}

void CheckOutViewController::closeInputKeypad() {
    emit endEditingRequested();
}

void CheckOutViewController::setTextFieldFirstName(const QString& text) {
    setField(m_textFieldFirstName, QStringLiteral("textFieldFirstName"), text,
             &CheckOutViewController::textFieldFirstNameChanged);
}

void CheckOutViewController::setTextFieldLastName(const QString& text) {
    // The early return stops a search from running again when the same text is set twice; the
    // first-name setter never searches.
    if (text == m_textFieldLastName)
        return;
    setField(m_textFieldLastName, QStringLiteral("textFieldLastName"), text,
             &CheckOutViewController::textFieldLastNameChanged);
    searchAsTyped(text);
}

void CheckOutViewController::setTextFieldRoomNumber(const QString& text) {
    if (text == m_textFieldRoomNumber)
        return;
    setField(m_textFieldRoomNumber, QStringLiteral("textFieldRoomNumber"), text,
             &CheckOutViewController::textFieldRoomNumberChanged);
    searchAsTyped(text);
}

void CheckOutViewController::searchAsTyped(const QString& text) {
    // "Sm" does nothing on the first pass; "Smi" creates the controller, fills the list and shows
    // the popover. Going back to "Sm" later empties the list but leaves the popover shown.
    const bool searches = text.size() >= searchLength;
    if (!searches && !m_gdlistController)
        return;
    if (!m_gdlistController) {
        m_gdlistController = std::make_unique<GDListController>();
        m_gdlistController->setDelegate([this](const Value& record) { guestSelected(record); });
        emit gdlistControllerChanged();
    }
    m_gdlistController->setArrayGD(searches ? m_departures.search()->matches(text) : DepartureMatches{});
    if (searches)
        setGDListPopoverShown(true);
}

void CheckOutViewController::guestSelected(const Value& record) {
    closeInputKeypad();
    // The fields are set through setField() rather than the setters, so filling them does not
    // start a new search that would reopen the popover.
    setField(m_textFieldLastName, QStringLiteral("textFieldLastName"),
             QString::fromStdString(DepartureRecords::text(record, DepartureRecords::LastName)),
             &CheckOutViewController::textFieldLastNameChanged);
    setField(m_textFieldRoomNumber, QStringLiteral("textFieldRoomNumber"),
             QString::fromStdString(DepartureRecords::text(record, DepartureRecords::RoomNumber)),
             &CheckOutViewController::textFieldRoomNumberChanged);
    setGDListPopoverShown(false);
}

void CheckOutViewController::dismissGDListPopover() {
    setGDListPopoverShown(false);
}

void CheckOutViewController::setGDListPopoverShown(bool shown) {
    if (shown == m_gdlistPopoverShown)
        return;
    m_gdlistPopoverShown = shown;
    emit gdlistPopoverShownChanged();
}

void CheckOutViewController::setField(QString& field, const QString& input, const QString& text,
                                      void (CheckOutViewController::*changed)()) {
    // Unchanged text does nothing; otherwise the field is stored, the validator learns that the
    // named input was edited, and the given change signal is emitted.
    if (text == field)
        return;
    field = text;
    m_validator.edited(input);
    emit(this->*changed)();
}

void CheckOutViewController::alert(const QString& message) {
    // Every alert goes through the request helper under the same alertTitle.
    m_requests.alert(QString::fromLatin1(alertTitle), message);
}

} // namespace hallwise
