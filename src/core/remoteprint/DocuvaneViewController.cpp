#include "remoteprint/DocuvaneViewController.h"

#include "net/Endpoints.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"

#include <QLoggingCategory>
#include <QStringList>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcRemotePrint, "hallwise.remoteprint")

const QString errorTitle = QStringLiteral("Docuvane Error");
const QString incompleteEmail = QStringLiteral("Incomplete Email address");
const QString incompleteDocumentId = QStringLiteral("Incomplete Document ID");
const QString notLocatedTitle = QStringLiteral("Hallwise");
const QString notLocatedMessage = QStringLiteral("I'm sorry.\r\nWe could not locate your document.");

// A lookup answer names a job when it has at least this many comma-separated fields.
constexpr qsizetype jobFieldCount = 5;

// Lengths as the guest sees them: characters, not UTF-16 units.
qsizetype characters(const QString& text) {
    return text.toUcs4().size();
}

// A job's answer has at least five fields, the second its document number. That number must be the one
// asked for, so that an error page or a list that happens to hold enough commas is no job.
bool namesJob(const QStringList& fields, const QString& documentId) {
    return fields.size() >= jobFieldCount &&
           fields.at(1).trimmed().compare(documentId.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

DocuvaneViewController::DocuvaneViewController(ScreenContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_requests(context) {}

DocuvaneViewController::~DocuvaneViewController() = default;

void DocuvaneViewController::setTxtEmailAddress(const QString& text) {
    if (text == m_txtEmailAddress)
        return;
    m_txtEmailAddress = text;
    emit txtEmailAddressChanged();
}

void DocuvaneViewController::setTxtDocumentID(const QString& text) {
    if (text == m_txtDocumentID)
        return;
    m_txtDocumentID = text;
    emit txtDocumentIDChanged();
}

void DocuvaneViewController::btnCheckDocumentID() {
    emit endEditingRequested();
    if (characters(m_txtEmailAddress) <= 3)
        showErrorAlert(incompleteEmail);
    if (characters(m_txtDocumentID) <= 4)
        showErrorAlert(incompleteDocumentId);
    lookUp();
}

void DocuvaneViewController::btnHome() {
    emit endEditingRequested();
    m_requests.close();
    m_context.navigator.hideScreen(FeatureScreen::Names::remotePrint);
}

void DocuvaneViewController::emailFieldShouldReturn() {
    emit documentFieldFocusRequested();
}

void DocuvaneViewController::documentFieldShouldReturn() {
    emit endEditingRequested();
    if (characters(m_txtEmailAddress) > 4 && characters(m_txtDocumentID) > 5)
        lookUp();
}

// The typed values go out as they are; the connection percent-encodes them into the query.
void DocuvaneViewController::lookUp() {
    qCInfo(lcRemotePrint) << "looking up a job on the print service";
    m_requests.getInBackground({Endpoints::remotePrintLookup,
                                {m_txtDocumentID.toStdString(), m_txtEmailAddress.toStdString()},
                                ScreenRequests::Busy{QString::fromLatin1(busyText)}},
                               [this](const NetResult<std::string>& answer) {
                                   if (!answer) {
                                       m_requests.alert(notLocatedTitle, notLocatedMessage);
                                       return;
                                   }
                                   showJob(QString::fromStdString(answer.value()));
                               });
}

void DocuvaneViewController::clearEntries() {
    setTxtEmailAddress({});
    setTxtDocumentID({});
}

void DocuvaneViewController::showErrorAlert(const QString& message) {
    m_requests.alert(errorTitle, message);
}

void DocuvaneViewController::showJob(const QString& answer) {
    const QStringList fields = answer.split(QLatin1Char(','));
    if (!namesJob(fields, m_txtDocumentID)) {
        qCInfo(lcRemotePrint) << "no job found";
        m_requests.alert(notLocatedTitle, notLocatedMessage);
        return;
    }
    if (!m_cvc) {
        m_cvc = std::make_unique<ConfirmViewController>(m_context, m_requests);
        connect(m_cvc.get(), &ConfirmViewController::printed, this, &DocuvaneViewController::clearEntries);
        emit cvcChanged();
    }
    m_cvc->showJob(m_txtDocumentID, m_txtEmailAddress, fields);
}

} // namespace hallwise
