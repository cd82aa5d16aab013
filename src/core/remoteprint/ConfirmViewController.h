#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

namespace hallwise {

struct ScreenContext;
class ScreenRequests;

/// The panel that slides over the remote print keypad with the job that was found (e-mail address,
/// document, file name, pages) and asks the print service to move it to this property's printer.
class ConfirmViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString lblEmailAddress READ lblEmailAddress NOTIFY labelsChanged)
    Q_PROPERTY(QString lblDocumentID READ lblDocumentID NOTIFY labelsChanged)
    Q_PROPERTY(QString lblFileName READ lblFileName NOTIFY labelsChanged)
    Q_PROPERTY(QString lblPageNumbers READ lblPageNumbers NOTIFY labelsChanged)
    /// Target state of the slide: over the keypad, or off to the right of it.
    Q_PROPERTY(bool slidIn READ slidIn NOTIFY slidInChanged)
    Q_PROPERTY(int slideMs READ slideMs CONSTANT)

public:
    static constexpr std::chrono::milliseconds slideDuration{200};
    /// The location sent when the DocuvaneLocale setting is absent or empty.
    static constexpr const char* defaultLocation = "Vantorel";
    static constexpr const char* busyText = "Sending your document to the printer....";

    /// The panel's exchanges go through the keypad's requests, so they end when the keypad closes.
    ConfirmViewController(ScreenContext& context, ScreenRequests& requests, QObject* parent = nullptr);

    /// The job as the guest typed it (`strID`, `strEmail`) and the first four fields of the lookup answer;
    /// the panel slides in.
    void showJob(const QString& strID, const QString& strEmail, const QStringList& answerFields);

    const QString& strID() const { return m_strID; }
    const QString& strEmail() const { return m_strEmail; }
    const QString& lblEmailAddress() const { return m_lblEmailAddress; }
    const QString& lblDocumentID() const { return m_lblDocumentID; }
    const QString& lblFileName() const { return m_lblFileName; }
    const QString& lblPageNumbers() const { return m_lblPageNumbers; }
    bool slidIn() const { return m_slidIn; }
    int slideMs() const { return int(slideDuration.count()); }

    /// Asks the print service to move the job to this property's printer, shows the outcome and slides
    /// the panel out. A job that went to the printer is dropped (`printed`), so that nobody prints it again
    /// from this panel; after a failure it stays for another try.
    Q_INVOKABLE void btnSubmitEntry();
    /// Slides the panel out without printing.
    Q_INVOKABLE void btnBack();

signals:
    void labelsChanged();
    void slidInChanged();
    /// The job went to the printer and the panel has let go of it.
    void printed();

private:
    QString location() const;
    void dropJob();
    void showOutcome(const QString& message);
    void setSlidIn(bool slidIn);

    ScreenContext& m_context;
    ScreenRequests& m_requests;
    QString m_strID;
    QString m_strEmail;
    QString m_lblEmailAddress;
    QString m_lblDocumentID;
    QString m_lblFileName;
    QString m_lblPageNumbers;
    bool m_slidIn = false;
};

} // namespace hallwise
