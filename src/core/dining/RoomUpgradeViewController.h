#pragma once

#include "foundation/Value.h"
#include "runtime/Lifetime.h"
#include "screens/DateViewController.h"

#include <QObject>
#include <QRectF>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace hallwise {

struct ScreenContext;

/// The form a guest fills in to ask for an upgrade to the room chosen in the main menu: the room's name
/// and price, the guest's name and room number, a date from the date pop-over and a message. Nothing is
/// delivered anywhere, so the confirmation sends the guest to the front desk instead of confirming an
/// upgrade.
class RoomUpgradeViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString labelRoomName READ labelRoomName CONSTANT)
    Q_PROPERTY(QString labelRoomPrice READ labelRoomPrice CONSTANT)
    Q_PROPERTY(QString textFieldName READ textFieldName WRITE setTextFieldName NOTIFY textFieldNameChanged)
    Q_PROPERTY(QString textFieldRoomNumber READ textFieldRoomNumber WRITE setTextFieldRoomNumber NOTIFY
                   textFieldRoomNumberChanged)
    Q_PROPERTY(
        QString textViewMessage READ textViewMessage WRITE setTextViewMessage NOTIFY textViewMessageChanged)
    /// The date button's title, "yyyy-MM-dd".
    Q_PROPERTY(QString btnUpgradeDate READ btnUpgradeDate NOTIFY btnUpgradeDateChanged)
    /// The date pop-over; null until the date button is first tapped.
    Q_PROPERTY(hallwise::DateViewController* popoverDate READ popoverDate NOTIFY popoverDateChanged)

public:
    static constexpr QRectF popoverAnchor{600, 418, 10, 10};
    static constexpr const char* dateFormat = "yyyy-MM-dd";

    /// `dictRoom` is the chosen room: a sub-entry of the main menu.
    RoomUpgradeViewController(ScreenContext& context, const Value& dictRoom, QObject* parent = nullptr);
    ~RoomUpgradeViewController() override;

    const QString& labelRoomName() const { return m_labelRoomName; }
    const QString& labelRoomPrice() const { return m_labelRoomPrice; }
    const QString& textFieldName() const { return m_textFieldName; }
    void setTextFieldName(const QString& text);
    const QString& textFieldRoomNumber() const { return m_textFieldRoomNumber; }
    void setTextFieldRoomNumber(const QString& text);
    const QString& textViewMessage() const { return m_textViewMessage; }
    void setTextViewMessage(const QString& text);
    const QString& btnUpgradeDate() const { return m_btnUpgradeDate; }
    DateViewController* popoverDate() const { return m_popoverDate.get(); }

    Q_INVOKABLE void dateBtnClick();
    /// Checks the name and the room number, then shows where the request goes on.
    Q_INVOKABLE void submitBtnClick();
    Q_INVOKABLE void closeBtnClick();
    /// Editing ends (the keyboard goes).
    Q_INVOKABLE void closeInputKeypad();

signals:
    void textFieldNameChanged();
    void textFieldRoomNumberChanged();
    void textViewMessageChanged();
    void btnUpgradeDateChanged();
    void popoverDateChanged();
    /// Every input is to end editing.
    void endEditingRequested();

private:
    void popoverControllerDidDismissPopover();
    /// An alert whose answer, when `onChosen` is given, is handed to it while the form is open.
    void alert(const QString& title, const QString& message, const QStringList& buttons,
               std::function<void(int button)> onChosen);

    ScreenContext& m_context;
    QString m_labelRoomName;
    QString m_labelRoomPrice;
    QString m_textFieldName;
    QString m_textFieldRoomNumber;
    QString m_textViewMessage;
    QString m_btnUpgradeDate;
    std::unique_ptr<DateViewController> m_popoverDate;
    Lifetime m_lifetime;
};

} // namespace hallwise
