#pragma once

#include "forms/FormField.h"
#include "services/GuestRequestViewController.h"

#include <vector>

namespace hallwise {

/// The bell-desk request screen: any number of services, a ticket number, and one form post to the service
/// host, which mails the request to the bell desk.
class BellDeskViewController : public GuestRequestViewController {
    Q_OBJECT
    Q_PROPERTY(QString textFieldTicketNumber READ textFieldTicketNumber WRITE setTextFieldTicketNumber NOTIFY
                   textFieldTicketNumberChanged)

public:
    static const QStringList arrayServices;

    explicit BellDeskViewController(ScreenContext& context, QObject* parent = nullptr);

    const QString& textFieldTicketNumber() const { return m_textFieldTicketNumber; }
    void setTextFieldTicketNumber(const QString& text);

    /// The form's fields, in order, for the texts as they are now.
    std::vector<FormField> requestFields() const;

signals:
    void textFieldTicketNumberChanged();

protected:
    QString missingDetail() const override;
    void send() override;
    void resetDetail() override { setTextFieldTicketNumber({}); }

private:
    QString messageText() const;
    QString subjectText() const;
    QString requestText() const;

    QString m_textFieldTicketNumber;
};

} // namespace hallwise
