/*
 * Drives the receipt viewer. The record is written as a PDF in memory by the receipt writer, its
 * pages are drawn by `ReceiptPages`, and the bytes are kept in `m_lastWritten` for the e-mail and
 * print posts. Both buttons go through `send`, which sets `m_exchangeOut` for the whole exchange,
 * so a second tap posts nothing until the answer clears it. Answers and the address prompt are
 * guarded by `m_requests`, so after `close` none of them reaches the viewer. The room bill viewer
 * reuses the protected send, alert, close and text helpers.
 */
#include "checkout/CheckoutPDFReceiptViewController.h"

#include "checkout/CheckOutRecord.h"
#include "checkout/DeviceEmail.h"
#include "checkout/ReceiptCharges.h"
#include "checkout/ReceiptViewerLog.h"
#include "content/ContentStore.h"
#include "foundation/TextConversion.h"
#include "frontdesk/PropertyName.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "runtime/Alerts.h"
#include "screens/ScreenContext.h"
#include "settings/ApplicationIdentity.h"

#include <utility>

namespace hallwise {

namespace {

const QString busyMessage = QStringLiteral("Sending....");

// One '@' with text on both sides and no blank or control character: anything else is plainly no address
// and is not sent.
bool looksLikeAddress(const QString& address) {
    // Examples: "a@b" passes; "@b", "a@" and "a@b@c" fail the '@' test, and "a b@c" fails on the
    // blank.
    const qsizetype at = address.indexOf(u'@');
    if (at <= 0 || at == address.size() - 1 || address.indexOf(u'@', at + 1) >= 0)
        return false;
    for (const QChar c : address) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// A server's text goes into a file name (a form header) only when it is one plain file name without a
// quote.
bool isPlainName(const QString& text) {
    return ContentStore::isValidFileName(text) && !text.contains(u'"');
}

} // namespace

CheckoutPDFReceiptViewController::CheckoutPDFReceiptViewController(Environment environment, Value record,
                                                                   std::function<void()> closed,
                                                                   QObject* parent)
    : QObject(parent)
    , m_environment(environment)
    , m_record(std::move(record))
    , m_closed(std::move(closed))
    , m_requests(environment.context)
    , m_pages(environment.context, environment.pageRenderer) {}

CheckoutPDFReceiptViewController::~CheckoutPDFReceiptViewController() = default;

QString CheckoutPDFReceiptViewController::text(std::string_view key) const {
    return TextConversion::displayText(m_record, key);
}

QString CheckoutPDFReceiptViewController::lastName() const {
    return text("LastName");
}

QString CheckoutPDFReceiptViewController::roomNumber() const {
    return text("RoomNumber");
}

QByteArray CheckoutPDFReceiptViewController::write(ReceiptWriter::Layout layout) const {
    return m_environment.receiptWriter.write(m_record, layout,
                                             QString::fromStdString(PropertyName::of(context().identity)));
}

void CheckoutPDFReceiptViewController::reloadReceipt() {
    m_lastWritten = write(ReceiptWriter::Layout::Email);
    // The pages are drawn later, so the callback signals again once they are ready; the direct
    // signal reports that drawing has begun.
    m_pages.show(m_lastWritten, [this] { emit pagesChanged(); });
    emit pagesChanged();
}

void CheckoutPDFReceiptViewController::closeBtnClick() {
    close();
}

void CheckoutPDFReceiptViewController::close() {
    // The requests are closed first, which drops answers and prompts still to come, so none of
    // them reaches a viewer that its opener may now destroy.
    m_requests.close();
    m_pages.clear();
    emit pagesChanged();
    // The opener may let go of the viewer here: nothing of it is used after this call.
    if (m_closed)
        m_closed();
}

void CheckoutPDFReceiptViewController::emailBtnClick() {
    if (m_exchangeOut)
        return;
    const QString guestAddress = text("A0");
    AlertRequest prompt;
    prompt.title = QString::fromLatin1(promptTitle);
    prompt.message = QString::fromLatin1(promptMessage);
    prompt.buttons = {QStringLiteral("Cancel"), QStringLiteral("Ok")};
    prompt.textEntry = AlertTextEntry::Plain;
    prompt.initialText = guestAddress.isEmpty() ? QString::fromLatin1(deviceEmailAddress) : guestAddress;
    // Button 1 is "Ok" in the list above; the guard drops the answer once the viewer is closed.
    prompt.onEntered = m_requests.guard([this](int button, const QString& entered) {
        if (button == 1)
            sendEmailContentWithToEmail(entered);
    });
    context().alerts.show(std::move(prompt));
}

void CheckoutPDFReceiptViewController::sendEmailContentWithToEmail(const QString& enteredText) {
    const QString address = enteredText.trimmed();
    // Built before the checks, so the same failure text serves a bad address, a missing receipt
    // and a failed post.
    const QString failed = QString::fromLatin1(emailFailed).arg(address);
    // An empty `m_lastWritten` means no receipt has been written yet, or the last write produced
    // nothing.
    if (!looksLikeAddress(address) || m_lastWritten.isEmpty()) {
        qCWarning(lcReceiptViewer) << "e-mail not sent: no address or no receipt";
        alert(emailTitle, failed);
        return;
    }
    const QString conf = ReceiptCharges::confirmationNumber(m_record);
    const QString subject = CheckOutRecord::folioSubject(lastName(), conf);
    // A confirmation number that is not a plain file name leaves the attachment named
    // "guest_folio.pdf".
    ScreenRequests::Post post{
        Endpoints::folioMail,
        {IdentityFields::device(Endpoints::folioMail, context().identity.getDeviceID()),
         FormField::text("ID", text("ID").toStdString()), FormField::text("Subject", subject.toStdString()),
         FormField::text("toAddress", address.toStdString()),
         FormField::file(
             "theFile",
             QStringLiteral("guest_folio%1.pdf").arg(isPlainName(conf) ? conf : QString()).toStdString(),
             m_lastWritten.toStdString())}};
    send(std::move(post), [this, failed, address](bool sent) {
        alert(emailTitle, sent ? QString::fromLatin1(emailSent).arg(address) : failed);
    });
}

void CheckoutPDFReceiptViewController::printBtnClick() {
    if (m_exchangeOut)
        return;
    // This overwrites the e-mail receipt, so a later e-mail sends the print layout.
    m_lastWritten = write(ReceiptWriter::Layout::Print);
    if (m_lastWritten.isEmpty()) {
        qCWarning(lcReceiptViewer) << "print not sent: the receipt could not be written";
        alert(printTitle, QString::fromLatin1(printFailed));
        return;
    }
    // There is no local file to name: the receipt is sent under its record's name.
    const QString id = text("ID");
    const QString fileName =
        isPlainName(id) ? QStringLiteral("receipt-%1.pdf").arg(id) : QStringLiteral("receipt.pdf");
    ScreenRequests::Post post{
        Endpoints::receiptPrint,
        {IdentityFields::device(Endpoints::receiptPrint, context().identity.getDeviceID()),
         FormField::file("myFile", fileName.toStdString(), m_lastWritten.toStdString())}};
    send(std::move(post),
         [this](bool sent) { alert(printTitle, QString::fromLatin1(sent ? printSent : printFailed)); });
}

void CheckoutPDFReceiptViewController::send(ScreenRequests::Post post, Outcome outcome) {
    if (m_exchangeOut)
        return;
    // Set before posting and cleared only in the answer callback, so the buttons stay blocked for
    // the whole exchange.
    m_exchangeOut = true;
    post.busy = ScreenRequests::Busy{busyMessage};
    const QString page = TextConversion::fromUtf8(post.endpoint.path);
    m_requests.postInBackground(
        std::move(post), [this, page, outcome = std::move(outcome)](const NetResult<std::string>& answer) {
            m_exchangeOut = false;
            if (!answer) {
                const std::string_view kind = transportErrorKindName(answer.failure().kind);
                qCWarning(lcReceiptViewer).noquote()
                    << page << "failed:" << QString::fromLatin1(kind.data(), qsizetype(kind.size()));
            } else {
                qCInfo(lcReceiptViewer).noquote() << page << "sent";
            }
            // Only the success flag reaches the caller; the failure kind is just logged.
            outcome(answer.ok());
        });
}

void CheckoutPDFReceiptViewController::alert(const char* title, const QString& message) {
    m_requests.alert(QString::fromLatin1(title), message);
}

} // namespace hallwise
