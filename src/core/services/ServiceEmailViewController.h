#pragma once

#include <QObject>
#include <QString>

namespace hallwise {

struct ScreenContext;

/// The staff screen of the two addresses guest service requests go to: the bell desk's and
/// housekeeping's. Each field shows its setting, or the maker's address while the setting is absent or
/// empty; leaving the screen stores both fields as they are (there is no cancel).
class ServiceEmailViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString txtBellDeskEmail READ txtBellDeskEmail WRITE setTxtBellDeskEmail NOTIFY
                   txtBellDeskEmailChanged)
    Q_PROPERTY(QString txtHousekeepingEmail READ txtHousekeepingEmail WRITE setTxtHousekeepingEmail NOTIFY
                   txtHousekeepingEmailChanged)

public:
    explicit ServiceEmailViewController(ScreenContext& context, QObject* parent = nullptr);
    ~ServiceEmailViewController() override;

    const QString& txtBellDeskEmail() const { return m_txtBellDeskEmail; }
    void setTxtBellDeskEmail(const QString& text);
    const QString& txtHousekeepingEmail() const { return m_txtHousekeepingEmail; }
    void setTxtHousekeepingEmail(const QString& text);

    /// Stores both addresses, then closes the screen.
    Q_INVOKABLE void goBack();
    /// Stores both addresses as typed (an empty one falls back to the maker's address where it is used).
    void saveEmails();

signals:
    void txtBellDeskEmailChanged();
    void txtHousekeepingEmailChanged();

private:
    QString shownAddress(std::string_view key) const;

    ScreenContext& m_context;
    QString m_txtBellDeskEmail;
    QString m_txtHousekeepingEmail;
};

} // namespace hallwise
