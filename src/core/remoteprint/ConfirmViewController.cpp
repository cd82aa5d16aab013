/*
 * Drives the confirmation panel for a found print job. showJob keeps the typed identifiers and the
 * lookup answer's first four fields, then slides the panel in; btnSubmitEntry sends those
 * identifiers and the location to the move endpoint in the background. The answer falls into one
 * of three cases: a failed exchange, the exact text "good", or anything else, which is taken as
 * the reprint limit. Each case raises an alert and slides the panel out, and only success clears
 * the job and signals printed.
 */
#include "remoteprint/ConfirmViewController.h"

#include "foundation/Loggable.h"
#include "net/Endpoints.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenRequests.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QLoggingCategory>

#include <optional>
#include <string>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcRemotePrintConfirm, "hallwise.remoteprint.confirm")

const QString outcomeTitle = QStringLiteral("Hallwise");
const QString networkProblem =
    QStringLiteral("I'm sorry.\r\nThere was a network problem during your submission.");
const QString submitted = QStringLiteral("Thank you!\r\nYour document is being submitted to the printer.");
const QString reprintLimit = QStringLiteral("I'm sorry.\r\nYou have exceed the number of allowed reprints.");
// The one answer that means the job was moved.
constexpr const char* movedAnswer = "good";
// How much of another answer a log line keeps.
constexpr std::size_t loggedAnswerLength = 80;

// The answer for the log; not when it repeats what the guest typed.
std::string loggableAnswer(const std::string& answer, const QString& strID, const QString& strEmail) {
    // An empty typed value is skipped, because finding an empty string matches any answer.
    for (const QString& typed : {strID, strEmail}) {
        if (!typed.isEmpty() && answer.find(typed.toStdString()) != std::string::npos)
            return "(an answer naming the job)";
    }
    // Keeps at most 80 bytes; for example, a 200-byte error page logs only its first 80 bytes.
    return Loggable::text(std::string_view(answer).substr(0, loggedAnswerLength));
}

} // namespace

ConfirmViewController::ConfirmViewController(ScreenContext& context, ScreenRequests& requests,
                                             QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_requests(requests) {}

void ConfirmViewController::showJob(const QString& strID, const QString& strEmail,
                                    const QStringList& answerFields) {
    m_strID = strID;
    m_strEmail = strEmail;
    // QStringList::value gives an empty string for a missing index, so an answer with only two
    // fields leaves the file name and page labels empty.
    m_lblEmailAddress = answerFields.value(0);
    m_lblDocumentID = answerFields.value(1);
    m_lblFileName = answerFields.value(2);
    m_lblPageNumbers = answerFields.value(3);
    emit labelsChanged();
    setSlidIn(true);
}

void ConfirmViewController::btnSubmitEntry() {
    // Both are empty before the first showJob and after dropJob, so a second tap after a
    // successful print sends nothing.
    if (m_strID.isEmpty() && m_strEmail.isEmpty()) {
        qCInfo(lcRemotePrintConfirm) << "print: no job shown; nothing sent";
        return;
    }
    // The three values are passed in this order: typed ID, typed e-mail, then the location.
    m_requests.getInBackground({Endpoints::remotePrintMove,
                                {m_strID.toStdString(), m_strEmail.toStdString(), location().toStdString()},
                                ScreenRequests::Busy{QString::fromLatin1(busyText)}},
                               [this](const NetResult<std::string>& answer) {
                                   // A transport failure or error status; the job stays so the
                                   // guest can try again.
                                   if (!answer) {
                                       showOutcome(networkProblem);
                                       return;
                                   }
                                   // Only the exact text counts: "good\n" or "GOOD" falls through
                                   // to the reprint message.
                                   if (answer.value() == movedAnswer) {
                                       showOutcome(submitted);
                                       // Emits printed last, whose receiver may empty the keypad
                                       // entries.
                                       dropJob();
                                       return;
                                   }
                                   qCInfo(lcRemotePrintConfirm).noquote()
                                       << "returnData :"
                                       << QString::fromStdString(
                                              loggableAnswer(answer.value(), m_strID, m_strEmail));
                                   showOutcome(reprintLimit);
                               });
}

void ConfirmViewController::btnBack() {
    setSlidIn(false);
}

QString ConfirmViewController::location() const {
    // An absent or empty DocuvaneLocale setting sends defaultLocation instead.
    const std::optional<std::string> locale =
        m_context.settings.readSettingsData(SettingsKeys::DocuvaneLocale);
    return locale && !locale->empty() ? QString::fromStdString(*locale)
                                      : QString::fromLatin1(defaultLocation);
}

void ConfirmViewController::showOutcome(const QString& message) {
    // The alert is raised first, then the panel slides out whatever the outcome.
    m_requests.alert(outcomeTitle, message);
    setSlidIn(false);
}

void ConfirmViewController::dropJob() {
    m_strID.clear();
    m_strEmail.clear();
    m_lblEmailAddress.clear();
    m_lblDocumentID.clear();
    m_lblFileName.clear();
    m_lblPageNumbers.clear();
    emit labelsChanged();
    emit printed();
}

void ConfirmViewController::setSlidIn(bool slidIn) {
    // Setting the state it already has emits nothing, so btnBack on a panel that is already out
    // stays silent.
    if (slidIn == m_slidIn)
        return;
    m_slidIn = slidIn;
    emit slidInChanged();
}

} // namespace hallwise
