#pragma once

#include "screens/DateViewController.h"
#include "screens/FormValidator.h"
#include "screens/ScreenRequests.h"
#include "services/ServiceChoiceList.h"

#include <QDateTime>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <string_view>

namespace hallwise {

struct ScreenContext;

/// What the housekeeping and bell-desk screens share: the services to tick, the guest's name, room number
/// and message, the date button and its pop-over, the checks before a send in their order, the keyboard
/// lift, the result alerts, and the way to the services board and back home. Each screen adds how it
/// sends.
class GuestRequestViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(ServiceChoiceList* serviceList READ serviceList CONSTANT)
    Q_PROPERTY(QString textFieldName READ textFieldName WRITE setTextFieldName NOTIFY textFieldNameChanged)
    Q_PROPERTY(QString textFieldRoomNumber READ textFieldRoomNumber WRITE setTextFieldRoomNumber NOTIFY
                   textFieldRoomNumberChanged)
    Q_PROPERTY(
        QString textViewMessage READ textViewMessage WRITE setTextViewMessage NOTIFY textViewMessageChanged)
    /// What the name, room number and message take and the message of each that failed the last check.
    Q_PROPERTY(FormValidator* validator READ validator CONSTANT)
    /// The date button's title: the chosen date and time, "yyyy-MM-dd HH:mm" in the device's time zone
    /// (the zone the date pop-over's wheels turn in too).
    Q_PROPERTY(QString dateButtonTitle READ dateButtonTitle NOTIFY dateButtonTitleChanged)
    /// The date pop-over; null until the date button is first tapped.
    Q_PROPERTY(DateViewController* popoverDate READ popoverDate NOTIFY popoverDateChanged)
    /// Content size of the scroll view that holds the form.
    Q_PROPERTY(QSizeF scrollContentSize READ scrollContentSize CONSTANT)

public:
    static constexpr const char* dateTitleFormat = "yyyy-MM-dd HH:mm";
    /// Where the date pop-over points, in the screen's view.
    static constexpr QRectF popoverAnchor{563, 185, 10, 10};

    /// What sets one request screen apart.
    struct Screen {
        /// Its registration name (FeatureScreen::Names).
        const char* name;
        /// Title of its input alerts.
        QString alertTitle;
        QStringList arrayServices;
        ServiceChoiceList::Choice choice;
        /// The services board's type for its requests.
        QString statusType;
        /// The setting of its recipient address.
        std::string_view emailKey;
        QSizeF scrollContentSize;
    };

    ~GuestRequestViewController() override;

    ServiceChoiceList* serviceList() { return &m_serviceList; }
    const ServiceChoiceList& services() const { return m_serviceList; }
    const QString& textFieldName() const { return m_textFieldName; }
    void setTextFieldName(const QString& text);
    const QString& textFieldRoomNumber() const { return m_textFieldRoomNumber; }
    void setTextFieldRoomNumber(const QString& text);
    const QString& textViewMessage() const { return m_textViewMessage; }
    void setTextViewMessage(const QString& text);
    const QString& dateButtonTitle() const { return m_dateButtonTitle; }
    /// The moment the date button stands for: the time the form was opened or emptied, until a date is
    /// picked.
    const QDateTime& chosenDate() const { return m_chosenDate; }
    FormValidator* validator() { return &m_validator; }
    DateViewController* popoverDate() const { return m_popoverDate.get(); }
    QSizeF scrollContentSize() const { return m_screen.scrollContentSize; }
    /// The ticked services as the last send joined them.
    const QString& strServiceSelection() const { return m_strServiceSelection; }
    /// The recipient address read at load: its setting, or the maker's default address.
    const QString& strEmailTo() const { return m_strEmailTo; }

    /// Send: the selection text is built, the inputs are checked in order (the first one missing is
    /// named in an alert and nothing is sent), editing ends and the screen's request goes out.
    Q_INVOKABLE void okBtnClick();
    /// Opens the services board for this screen's requests.
    Q_INVOKABLE void statusBtnClick();
    /// Ends editing and closes the screen.
    Q_INVOKABLE void homeBtnClick();
    /// Ends editing and presents the date pop-over (made on first use, with date and time).
    Q_INVOKABLE void dateBtnClick();
    /// The guest tapped a row of the services: editing ends, then the tick changes.
    Q_INVOKABLE void tableViewDidSelectRow(int row);
    /// The keyboard goes: editing ends.
    Q_INVOKABLE void closeInputKeypad();
    /// The date pop-over was dismissed: the picked date becomes the date button's title.
    void popoverControllerDidDismissPopover();

    /// A date as the date button shows it, in the device's time zone.
    static QString dateTitle(const QDateTime& date);
    /// The maker's fixed address the setting defaults to: the recipient when the setting holds none.
    static QString defaultAddress(std::string_view emailKey);

signals:
    void textFieldNameChanged();
    void textFieldRoomNumberChanged();
    void textViewMessageChanged();
    void dateButtonTitleChanged();
    void popoverDateChanged();
    /// Every input of the screen is to end editing (the keyboard goes).
    void endEditingRequested();

protected:
    GuestRequestViewController(ScreenContext& context, Screen screen, QObject* parent);

    /// The alert text of the screen's own required input when it is missing (checked after the name and
    /// the room number); empty when it is there.
    virtual QString missingDetail() const = 0;
    /// Sends the request; the inputs have been checked.
    virtual void send() = 0;
    /// While true, a send is out and OK does nothing.
    virtual bool isSending() const { return false; }
    /// A date was picked in the pop-over.
    virtual void datePicked(const QDateTime& date);
    /// Empties what the screen adds to the shared form; part of resetForm().
    virtual void resetDetail() {}

    /// A one-button alert with the outcome. A confirmation empties the form at once (the request is
    /// taken; nothing of this guest stays for the next) and closes the screen once answered; a failure
    /// leaves the screen and the form as they are, so that the guest can try again.
    void showConfirmation(const QString& title, const QString& message);
    void showFailure(const QString& title, const QString& message);

    ScreenContext& context() const { return m_context; }
    ScreenRequests& requests() { return m_requests; }

private:
    QString missingInput() const;
    /// The form as the screen opens with it: no texts, no ticks, the date button at the current time.
    void resetForm();
    void closeScreen();
    void setChosenDate(const QDateTime& date);

    ScreenContext& m_context;
    Screen m_screen;
    ScreenRequests m_requests;
    ServiceChoiceList m_serviceList;
    FormValidator m_validator;
    QString m_textFieldName;
    QString m_textFieldRoomNumber;
    QString m_textViewMessage;
    QDateTime m_chosenDate;
    QString m_dateButtonTitle;
    QString m_strServiceSelection;
    QString m_strEmailTo;
    std::unique_ptr<DateViewController> m_popoverDate;
};

} // namespace hallwise
