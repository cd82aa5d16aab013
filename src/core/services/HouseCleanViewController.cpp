/*
 * Implements the housekeeping screen, which sends one service order through the bridge for each
 * ticked row and counts the answers in a tally. send() shows the busy indicator, starts the tally
 * and calls sendOrder for each ticked row. Each answer reaches webServiceResponse through the
 * requests guard; when the tally reports that the last answer is in, showOutcome hides the
 * indicator and shows either the failure or the confirmation. While the tally counts services,
 * isSending blocks further OK taps. The pop-over's pick is also kept in selectedDate and cleared
 * when the form is reset.
 */
#include "services/HouseCleanViewController.h"

#include "foundation/TextConversion.h"
#include "screens/FeatureScreen.h"
#include "services/HotsosWebService.h"
#include "settings/SettingsKeys.h"

namespace hallwise {

namespace {

const QString alertTitle = QStringLiteral("Housekeeping");
const QString failedTitle = QStringLiteral("Message Not Sent");
const QString confirmTitle = QStringLiteral("Housekeeping has received your request.");
const QString confirmMessage = QStringLiteral("We will process this as soon as possible");

// What the guest reads when orders failed: the services that could not be requested, when the bridge named
// them, and what to do.
QString failureMessage(const QString& failedServices) {
    const QString advice = QStringLiteral("Please try again, or ask at the front desk.");
    // With a service error text of "Toothbrush", the guest reads "These services could not be
    // requested:", then "Toothbrush", then the advice; with no names only the short sentence and
    // the advice.
    if (failedServices.isEmpty())
        return QStringLiteral("Your request could not be sent. ") + advice;
    return QStringLiteral("These services could not be requested:\n%1\n").arg(failedServices) + advice;
}

GuestRequestViewController::Screen houseCleanScreen() {
    return {FeatureScreen::Names::houseClean,
            alertTitle,
            HouseCleanViewController::arrayServices,
            ServiceChoiceList::Choice::One,
            QStringLiteral("HouseKeeping"),
            SettingsKeys::HouseKeepingEmail,
            QSizeF(764, 543)};
}

} // namespace

const QStringList HouseCleanViewController::arrayServices = {
    QStringLiteral("Clean the Room"), QStringLiteral("Toothbrush"),  QStringLiteral("More Pillows!"),
    QStringLiteral("No Hot Water"),   QStringLiteral("More Towels"), QStringLiteral("Bring Luggage"),
    QStringLiteral("Bring out car"),
};

HouseCleanViewController::HouseCleanViewController(ScreenContext& context, const HotsosWebService& webService,
                                                   QObject* parent)
    : GuestRequestViewController(context, houseCleanScreen(), parent)
    , m_webService(webService)
    , m_tally(arrayServices) {}

QString HouseCleanViewController::actionTime(const QDateTime& date) {
    // The seconds are written as a fixed "00" after conversion to UTC, so a moment at 14:30:59
    // goes out as 14:30:00Z and is not rounded up.
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm':00Z'"));
}

QString HouseCleanViewController::missingDetail() const {
    // Only a ticked service is required here; the message may stay empty.
    return services().tickedRows().empty() ? QStringLiteral("Please pick a service") : QString();
}

void HouseCleanViewController::send() {
    requests().showBusy(QLatin1String(busyText));
    // The tally starts before the first order goes out, so every orderSent and every answer is
    // counted against this send.
    m_tally.start();
    for (const int row : services().tickedRows())
        sendOrder(row);
}

QString HouseCleanViewController::comment() const {
    const QString nameLine = QStringLiteral("Name: ") + textFieldName();
    // With no message the comment is the single line "Name: " plus the name; otherwise the message
    // follows on a second line.
    return textViewMessage().isEmpty() ? nameLine : nameLine + QLatin1Char('\n') + textViewMessage();
}

void HouseCleanViewController::sendOrder(int row) {
    m_tally.orderSent();
    HotsosWebService::Order order;
    // The issue id is the row plus one: "Clean the Room" at row 0 goes out as issueId 1.
    order.issueId = row + 1;
    order.roomId = TextConversion::intValue(textFieldRoomNumber().toStdString());
    order.comment = comment();
    // -1 leaves priority, assignedID and assignedLogin out of the posted form.
    order.priority = -1;
    order.actionTime = actionTime(chosenDate());
    order.assignedId = -1;
    order.assignedLogin = -1;
    m_webService.createServiceOrder(
        order, requests().guard([this](const Dictionary& answer) { webServiceResponse(answer); }));
}

void HouseCleanViewController::webServiceResponse(const Dictionary& answer) {
    // Only the answer that completes the tally shows the outcome; earlier answers are only
    // counted.
    if (m_tally.answerArrived(answer))
        showOutcome();
}

void HouseCleanViewController::showOutcome() {
    requests().hideBusy();
    if (m_tally.anyFailed())
        showFailure(failedTitle, failureMessage(m_tally.strServiceError()));
    else
        showConfirmation(confirmTitle, confirmMessage);
}

void HouseCleanViewController::datePicked(const QDateTime& date) {
    m_selectedDate = date;
    emit selectedDateChanged();
}

void HouseCleanViewController::resetDetail() {
    // A signal is sent only when there was a pick to clear.
    if (!m_selectedDate.isValid())
        return;
    m_selectedDate = QDateTime();
    emit selectedDateChanged();
}

} // namespace hallwise
