#pragma once

#include "remoteprint/ConfirmViewController.h"
#include "screens/ScreenRequests.h"

#include <QObject>
#include <QString>

#include <memory>

namespace hallwise {

struct ScreenContext;

/// The remote print keypad: the guest types the e-mail address and the document number of a job sent to
/// the print service, the job is looked up there, and the confirmation panel (made at the first job found,
/// reused afterwards) shows it and sends it to the lobby printer. Once it is printed both entries are
/// emptied for the next guest. Home closes the screen.
class DocuvaneViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QString txtEmailAddress READ txtEmailAddress WRITE setTxtEmailAddress NOTIFY txtEmailAddressChanged)
    Q_PROPERTY(QString txtDocumentID READ txtDocumentID WRITE setTxtDocumentID NOTIFY txtDocumentIDChanged)
    /// The confirmation panel; null until a job has been found.
    Q_PROPERTY(hallwise::ConfirmViewController* cvc READ cvc NOTIFY cvcChanged)

public:
    static constexpr const char* busyText = "Looking for your document....";

    explicit DocuvaneViewController(ScreenContext& context, QObject* parent = nullptr);
    ~DocuvaneViewController() override;

    const QString& txtEmailAddress() const { return m_txtEmailAddress; }
    void setTxtEmailAddress(const QString& text);
    const QString& txtDocumentID() const { return m_txtDocumentID; }
    void setTxtDocumentID(const QString& text);
    ConfirmViewController* cvc() const { return m_cvc.get(); }

    /// Looks the job up, after naming a too-short address or document number (the lookup goes out all
    /// the same).
    Q_INVOKABLE void btnCheckDocumentID();
    Q_INVOKABLE void btnHome();
    /// Return in the e-mail field: the document field takes the input.
    Q_INVOKABLE void emailFieldShouldReturn();
    /// Return in the document field: editing ends and, when both entries are long enough, the job is
    /// looked up.
    Q_INVOKABLE void documentFieldShouldReturn();

signals:
    void txtEmailAddressChanged();
    void txtDocumentIDChanged();
    void cvcChanged();
    /// The document field is to take the input.
    void documentFieldFocusRequested();
    /// Every input is to end editing (the keyboard goes).
    void endEditingRequested();

private:
    void lookUp();
    /// The job was printed: the next guest finds empty entries.
    void clearEntries();
    void showErrorAlert(const QString& message);
    void showJob(const QString& answer);

    ScreenContext& m_context;
    ScreenRequests m_requests;
    QString m_txtEmailAddress;
    QString m_txtDocumentID;
    std::unique_ptr<ConfirmViewController> m_cvc;
};

} // namespace hallwise
