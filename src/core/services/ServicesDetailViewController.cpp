/*
 * Drives one order's pop-over. setAndRequestDetail stores the record and asks for its status,
 * reload copies its fields to the properties, and processRequest builds an order update from them
 * for the bridge. Both bridge calls answer through delegate into webServiceResponse, which clears
 * waiting and tells the answers apart by the page name in ReponderWhat. The in-progress mark goes
 * instead as a form post through the screen's requests.
 */
#include "services/ServicesDetailViewController.h"

#include "foundation/TextConversion.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/SiteDirectory.h"
#include "screens/ScreenContext.h"
#include "settings/ApplicationIdentity.h"

#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcServicesDetail, "hallwise.services.detail")

const QString alertTitle = QStringLiteral("Hallwise message");
const QString networkErrorMessage = QStringLiteral("There was a network error\n\nPlease try again");
const QString completed = QStringLiteral("COMPLETED");

// Whether the bridge answer is the page's: the answer names the last segment of the page's path.
bool isAnswerOf(const Dictionary& answer, const Endpoint& page) {
    const std::string* what = answer["ReponderWhat"].asString();
    return what && !what->empty() && page.path.ends_with("/" + *what);
}

// The integer `ID` of a dictionary entry of the record; -1 when the entry is no dictionary.
int idOf(const Value& entry) {
    return entry.isDictionary() ? TextConversion::integerOf(entry["ID"]) : -1;
}

} // namespace

ServicesDetailViewController::ServicesDetailViewController(ScreenContext& context, QObject* parent)
    : RoomNoteDetail(context.scheduler, parent)
    , m_context(context)
    , m_webService(context.connection, context.dispatcher)
    , m_requests(context) {}

ServicesDetailViewController::~ServicesDetailViewController() = default;

void ServicesDetailViewController::setAndRequestDetail(const Value& record) {
    // Pending answers are dropped before the record changes, so an answer for the previous order
    // cannot land on this one.
    dropPending();
    m_dictReceipt = record;
    // A real record sets waiting until its status answer comes, which blocks processRequest in the
    // meantime; a null record clears the detail and sends nothing.
    setWaiting(!record.isNull());
    if (record.isNull())
        return;
    m_webService.getServiceOrderStatus(TextConversion::integerOf(record["ID"]), delegate());
}

// Reads only m_dictReceipt, so it has to follow setAndRequestDetail to show a new order.
void ServicesDetailViewController::reload() {
    const Value& record = m_dictReceipt;
    m_serviceID = TextConversion::displayText(record, "ID");
    m_txtDateTime = TextConversion::displayText(record, "RequestTime");
    m_txtGuestName = TextConversion::displayText(record["Reservation"], "Name");
    m_txtRequest = TextConversion::displayText(record, "Request");
    m_txtServiceType = TextConversion::displayText(record, "Status");
    setEditable(m_txtServiceType != completed);
    setTxtRoomNumber(TextConversion::displayText(record["Location"], "ID"));
    setTxtStatusComment(TextConversion::displayText(record, "Comment"));
    emit receiptChanged();
}

void ServicesDetailViewController::mark() {
    const NetResult<std::string> directory = SiteDirectory::pathSegment(m_context.settings);
    // Without the site's path segment no mark is posted, and nothing is reported.
    if (!directory)
        return;
    m_requests.post({Endpoints::serviceInProgress,
                     {IdentityFields::device(Endpoints::serviceInProgress, m_context.identity.getDeviceID()),
                      FormField::text("id", m_serviceID.toStdString())},
                     directory.value()},
                    [](const NetResult<std::string>&) {});
}

void ServicesDetailViewController::processRequest(const QString& status) {
    if (waiting())
        return;
    const Value& creator = m_dictReceipt["CreatedBy"];
    HotsosWebService::Order order;
    // Both ids are parsed from the shown texts: the order ID and the room as it currently stands
    // in its field.
    order.issueId = TextConversion::intValue(m_serviceID.toStdString());
    order.roomId = TextConversion::intValue(txtRoomNumber().toStdString());
    order.comment = txtStatusComment();
    order.status = status;
    // assignedId is -1 when the order has no AssignedTo dictionary; assignedLogin takes the
    // creator's ID.
    order.assignedId = idOf(m_dictReceipt["AssignedTo"]);
    order.assignedLogin = idOf(creator);
    order.trade = TextConversion::displayText(m_dictReceipt, "Trade");
    order.loginName = TextConversion::displayText(creator, "Login");
    // The login names a member of staff: it stays out of the log.
    qCInfo(lcServicesDetail).noquote() << "update of order" << order.issueId << "sent"
                                       << (status.isEmpty() ? QStringLiteral("(comment only)") : status);
    setWaiting(true);
    m_webService.updateServiceOrder(order, delegate());
}

void ServicesDetailViewController::withdrawMark() {
    processRequest(QStringLiteral("STOPPED"));
}

void ServicesDetailViewController::start() {
    processRequest(QStringLiteral("STARTED"));
}

void ServicesDetailViewController::update() {
    processRequest(QString());
}

void ServicesDetailViewController::complete() {
    processRequest(completed);
}

void ServicesDetailViewController::release() {
    m_requests.close();
}

void ServicesDetailViewController::webServiceResponse(const Dictionary& answer) {
    // Any answer ends waiting, whether it is a status or an update answer, and whether it
    // succeeded or not.
    setWaiting(false);
    const bool statusAnswer = isAnswerOf(answer, Endpoints::serviceOrderStatus);
    // A successful update closes the pop-over after closeDelay (500 ms). A failed update raises
    // the network alert, while a failed status answer passes without a message.
    if (answer["ReponderCode"] == Value(HotsosWebService::codeAnswered)) {
        if (statusAnswer)
            qCDebug(lcServicesDetail).noquote() << "status of order" << m_serviceID << "received";
        else
            leaveAfter(closeDelay);
    } else if (!statusAnswer) {
        m_requests.alert(alertTitle, networkErrorMessage);
    }
}

HotsosWebService::Delegate ServicesDetailViewController::delegate() {
    return guard([this](const Dictionary& answer) { webServiceResponse(answer); });
}

} // namespace hallwise
