#pragma once

#include "forms/FormField.h"
#include "screens/FormValidator.h"
#include "screens/ScreenRequests.h"
#include "screens/SubmittableForm.h"

#include <QObject>
#include <QString>

#include <vector>

namespace hallwise {

struct ScreenContext;

/// The group check-in form of the front desk: first name, last name and room number, sent to the check-in
/// host; staff complete the record from the group board. The front desk owns it and sends it from its OK
/// button (submitBtnClick).
class GroupCheckInViewController : public QObject, public SubmittableForm {
    Q_OBJECT
    Q_PROPERTY(QString textFieldFirstName READ textFieldFirstName WRITE setTextFieldFirstName NOTIFY
                   textFieldFirstNameChanged)
    Q_PROPERTY(QString textFieldLastName READ textFieldLastName WRITE setTextFieldLastName NOTIFY
                   textFieldLastNameChanged)
    Q_PROPERTY(QString textFieldRoomNumber READ textFieldRoomNumber WRITE setTextFieldRoomNumber NOTIFY
                   textFieldRoomNumberChanged)
    /// What each input takes and the message of each that failed the last check.
    Q_PROPERTY(FormValidator* validator READ validator CONSTANT)
    /// Submit and Status take touches (at full opacity); not while a send is out.
    Q_PROPERTY(bool menuItemsEnabled READ menuItemsEnabled NOTIFY menuItemsEnabledChanged)

public:
    static constexpr const char* alertTitle = "Portiva Message";
    static constexpr const char* busyText = "Sending the check-in....";
    /// The group board's registration name.
    static constexpr const char* statusScreen = "groupCheckInStatus";

    explicit GroupCheckInViewController(ScreenContext& context, QObject* parent = nullptr);
    ~GroupCheckInViewController() override;

    const QString& textFieldFirstName() const { return m_textFieldFirstName; }
    void setTextFieldFirstName(const QString& text);
    const QString& textFieldLastName() const { return m_textFieldLastName; }
    void setTextFieldLastName(const QString& text);
    const QString& textFieldRoomNumber() const { return m_textFieldRoomNumber; }
    void setTextFieldRoomNumber(const QString& text);
    bool menuItemsEnabled() const { return m_menuItemsEnabled; }
    FormValidator* validator() { return &m_validator; }

    /// Checks the first name, the room number (1 to 6 digits) and the lengths, then sends the form; only an
    /// answer of exactly "1" is a check-in taken (the fields are emptied), anything else keeps them.
    Q_INVOKABLE void submitBtnClick() override;
    /// Opens the group check-in board.
    Q_INVOKABLE void statusBtnClick();
    /// Ends editing of the three fields.
    Q_INVOKABLE void closeInputKeypad();
    /// Closes the front desk and goes back to the main screen.
    Q_INVOKABLE void btnHomePressed();

    /// The form's fields, in order, for the texts as they are now.
    std::vector<FormField> requestFields() const;

signals:
    void textFieldFirstNameChanged();
    void textFieldLastNameChanged();
    void textFieldRoomNumberChanged();
    void menuItemsEnabledChanged();
    /// Every input of the form is to end editing (the keyboard goes).
    void endEditingRequested();

private:
    QString missingInput() const;
    void answered(const NetResult<std::string>& answer);
    void setMenuItemsEnabled(bool enabled);
    void setText(QString& field, const QString& text, const QString& input,
                 void (GroupCheckInViewController::*changed)());

    ScreenContext& m_context;
    ScreenRequests m_requests;
    FormValidator m_validator;
    QString m_textFieldFirstName;
    QString m_textFieldLastName;
    QString m_textFieldRoomNumber;
    bool m_menuItemsEnabled = true;
};

} // namespace hallwise
