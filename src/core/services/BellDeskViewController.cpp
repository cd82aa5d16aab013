/*
 * Sets up the shared guest-request screen for the bell desk: its name, alert title, service list
 * with several choices, service type and the settings key of its address. On top of that it adds a
 * required ticket-number input. send() posts the request fields on the main thread with no busy
 * view and reports the outcome in an alert. The message, subject and request texts are built fresh
 * from the current inputs each time the fields are made.
 */
#include "services/BellDeskViewController.h"

#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsKeys.h"

namespace hallwise {

namespace {

const QString alertTitle = QStringLiteral("Bell Desk");
const QString failedTitle = QStringLiteral("Message Not Sent");
const QString failedMessage = QStringLiteral("please check your internet connection\nand try again.");
const QString confirmTitle = QStringLiteral("Our Bell Desk has received your request");
const QString confirmMessage = QStringLiteral("We will process this as soon as possible.");
// The site sent when no menu name is stored.
constexpr const char* demoLocation = "demo";

// The values are given by position, in the order of the `Screen` fields.
GuestRequestViewController::Screen bellDeskScreen() {
    return {FeatureScreen::Names::bellDesk,
            alertTitle,
            BellDeskViewController::arrayServices,
            ServiceChoiceList::Choice::Several,
            QStringLiteral("BellDesk"),
            SettingsKeys::BellDeskEmail,
            QSizeF(774, 593)};
}

// The value is converted to `std::string` with `toStdString()`, which gives UTF-8.
FormField textField(const char* name, const QString& value) {
    return FormField::text(name, value.toStdString());
}

} // namespace

// The guest chooses one or more of these; the chosen ones come back through
// `strServiceSelection()` into the message and request texts.
const QStringList BellDeskViewController::arrayServices = {
    QStringLiteral("Pick Up Luggage"),
    QStringLiteral("Pick Up Vehicles"),
    QStringLiteral("Drop Off Luggage"),
    QStringLiteral("Drop Off VehicleCourier"),
    QStringLiteral("Courier and Delivery Service"),
};

BellDeskViewController::BellDeskViewController(ScreenContext& context, QObject* parent)
    : GuestRequestViewController(context, bellDeskScreen(), parent) {}

void BellDeskViewController::setTextFieldTicketNumber(const QString& text) {
    // The signal is emitted only for a real change, so the view's own write-back does not loop.
    if (text == m_textFieldTicketNumber)
        return;
    m_textFieldTicketNumber = text;
    emit textFieldTicketNumberChanged();
}

QString BellDeskViewController::missingDetail() const {
    // An empty ticket number yields a message; any other text yields an empty string.
    return m_textFieldTicketNumber.isEmpty() ? QStringLiteral("Please type in your ticker number")
                                             : QString();
}

std::vector<FormField> BellDeskViewController::requestFields() const {
    // When no menu name is stored, or the stored one is empty, the location field falls back to
    // `demoLocation`.
    const std::optional<std::string> menuName = context().identity.getMenuName();
    return {
        IdentityFields::device(Endpoints::bellDeskRequest, context().identity.getDeviceID()),
        textField("email", strEmailTo()),
        textField("from", defaultAddress(SettingsKeys::BellDeskEmail)),
        textField("subject", subjectText()),
        textField("message", messageText()),
        FormField::text("serviceType", "BellDesk"),
        textField("roomNumber", textFieldRoomNumber()),
        textField("guestName", textFieldName()),
        textField("request", requestText()),
        IdentityFields::location(menuName && !menuName->empty() ? *menuName : demoLocation),
    };
}

void BellDeskViewController::send() {
    // With no `busy` set, the post goes out at once on the main thread, and the alert shows before
    // send() returns.
    requests().post({Endpoints::bellDeskRequest, requestFields()},
                    [this](const NetResult<std::string>& answer) {
                        // Whatever the server answers is taken: only a failed exchange is reported.
                        if (answer)
                            showConfirmation(confirmTitle, confirmMessage);
                        else
                            showFailure(failedTitle, failedMessage);
                    });
}

// Each text is filled in one pass, so a typed "%1" stays as it is.
QString BellDeskViewController::messageText() const {
    // With room 12 and ticket 7, the text holds "ROOM: 12 \nTICKETNUMBER: 7 \n", with a space
    // before each line break. The services and the typed message follow "MESSAGE:" and are set
    // apart by a blank line.
    return QStringLiteral("DATE: %1 \nNAME: %2 \nROOM: %3 \nTICKETNUMBER: %4 \nMESSAGE: \n%5\n\n%6")
        .arg(dateButtonTitle(), textFieldName(), textFieldRoomNumber(), m_textFieldTicketNumber,
             strServiceSelection(), textViewMessage());
}

QString BellDeskViewController::subjectText() const {
    // For room 12 this gives "Bell Desk Request - " followed by the date title and " - room: 12".
    return QStringLiteral("Bell Desk Request - %1 - room: %2").arg(dateButtonTitle(), textFieldRoomNumber());
}

QString BellDeskViewController::requestText() const {
    // The chosen services come first, then a blank line, then "MESSAGE: " and the typed message.
    return QStringLiteral("%1\n\nMESSAGE: %2").arg(strServiceSelection(), textViewMessage());
}

} // namespace hallwise
