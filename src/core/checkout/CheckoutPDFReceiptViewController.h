#pragma once

#include "checkout/ReceiptPages.h"
#include "checkout/ReceiptWriter.h"
#include "foundation/Value.h"
#include "screens/ScreenRequests.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace hallwise {

class PdfPageRenderer;
struct ScreenContext;

/// The receipt viewer: a guest's folio (an answered check-out record) shown as the pages of its e-mail
/// receipt, which staff e-mail to an address they confirm or send to the lobby printer. The receipt is
/// written in memory, never to a file; the bytes last written (the e-mail receipt, or the print receipt
/// once printed) are what an e-mail sends. One exchange is out at a time, on a background thread behind the
/// busy view. The room bill viewer builds on it.
class CheckoutPDFReceiptViewController : public QObject {
    Q_OBJECT
    /// The addresses of the page pictures, first page first (empty until drawn).
    Q_PROPERTY(QStringList pages READ pages NOTIFY pagesChanged)
    /// True while the pages are being drawn.
    Q_PROPERTY(bool drawing READ drawing NOTIFY pagesChanged)
    Q_PROPERTY(QString lastName READ lastName CONSTANT)
    Q_PROPERTY(QString roomNumber READ roomNumber CONSTANT)

public:
    /// What the viewers work with: the screen context, the receipt writer and the page renderer, each
    /// outliving the viewer.
    struct Environment {
        ScreenContext& context;
        const ReceiptWriter& receiptWriter;
        const PdfPageRenderer& pageRenderer;
    };

    static constexpr const char* promptTitle = "Confirm Email Address";
    static constexpr const char* promptMessage = "Confirm Email Address\n\n\n\n\n";
    static constexpr const char* emailTitle = "Email message";
    static constexpr const char* emailFailed = "Failed sending to \r\n%1";
    static constexpr const char* emailSent = "Succesfully sent to \r\n%1";
    static constexpr const char* printTitle = "Print message";
    static constexpr const char* printFailed = "There was a network error\n\nPlease try again";
    static constexpr const char* printSent = "Print job submitted";

    /// `record`: the check-out record; `closed`: called when the viewer is done (its Close button), after
    /// which it shows nothing and holds no pictures.
    CheckoutPDFReceiptViewController(Environment environment, Value record, std::function<void()> closed,
                                     QObject* parent = nullptr);
    ~CheckoutPDFReceiptViewController() override;

    const QStringList& pages() const { return m_pages.addresses(); }
    bool drawing() const { return m_pages.drawing(); }
    QString lastName() const;
    QString roomNumber() const;
    const Value& record() const { return m_record; }
    /// The receipt as last written: the e-mail receipt after reloadReceipt(), the print receipt after a
    /// print.
    const QByteArray& lastWritten() const { return m_lastWritten; }
    /// True while an e-mail, print or check-out exchange is out.
    bool exchangeOut() const { return m_exchangeOut; }

    /// Writes the e-mail receipt and shows its pages (drawn on a background thread).
    Q_INVOKABLE void reloadReceipt();
    Q_INVOKABLE void closeBtnClick();
    /// Asks for the address to send to, filled with the guest's (or the kiosk's own); "Ok" sends the
    /// receipt as last written.
    Q_INVOKABLE void emailBtnClick();
    /// Writes the print receipt and sends it to the print service.
    Q_INVOKABLE void printBtnClick();

signals:
    void pagesChanged();

protected:
    using Outcome = std::function<void(bool sent)>;

    ScreenContext& context() const { return m_environment.context; }
    /// Posts in the background behind the busy view; `outcome` learns whether the exchange succeeded (an
    /// HTTP error status is a failure). Nothing is posted while another exchange is out.
    void send(ScreenRequests::Post post, Outcome outcome);
    /// Shows a one-button "OK" alert.
    void alert(const char* title, const QString& message);
    /// Releases the pages, drops answers still to come and tells the opener.
    void close();
    /// The record's text under the key, as a screen shows it.
    QString text(std::string_view key) const;

private:
    void sendEmailContentWithToEmail(const QString& enteredText);
    QByteArray write(ReceiptWriter::Layout layout) const;

    Environment m_environment;
    Value m_record;
    std::function<void()> m_closed;
    ScreenRequests m_requests;
    ReceiptPages m_pages;
    QByteArray m_lastWritten;
    bool m_exchangeOut = false;
};

} // namespace hallwise
