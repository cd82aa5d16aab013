#pragma once

#include "foundation/Value.h"
#include "frontdesk/DepartureList.h"
#include "frontdesk/FrontDeskModes.h"
#include "frontdesk/GDListController.h"
#include "frontdesk/StaffPasswordGate.h"
#include "screens/FeatureScreen.h"
#include "screens/FormValidator.h"
#include "screens/InnerNavigator.h"
#include "screens/ScreenRequests.h"

#include <QObject>
#include <QRectF>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace hallwise {

struct ScreenContext;

/// The front desk screen: the staff password gate, three tabs (check out, check in, group check in; the
/// main screen's mode buttons choose them), and the check-out form: first name, last name, room number and
/// the automatic e-mail toggle, with express and standard check-out. Typing a last name or a room number
/// searches the guests due to depart and offers them in a pop-over; choosing one fills the form. The
/// check-in and group check-in tabs are other screens' controllers, made when this one is and owned by it.
class CheckOutViewController : public QObject, public FrontDeskModes {
    Q_OBJECT
    Q_INTERFACES(hallwise::FrontDeskModes)
    Q_PROPERTY(QString headerText READ headerText CONSTANT)
    Q_PROPERTY(StaffPasswordGate* gate READ gate CONSTANT)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)
    /// How long the chosen tab's page takes to fade in.
    Q_PROPERTY(int tabFadeMs READ tabFadeMs CONSTANT)
    Q_PROPERTY(QObject* checkInController READ checkInController CONSTANT)
    Q_PROPERTY(QObject* groupCheckInController READ groupCheckInController CONSTANT)
    /// The check-in boards the pages open over the front desk.
    Q_PROPERTY(InnerNavigator* boards READ boards CONSTANT)
    /// A board opened over the front desk slides in from the right in `boardSlideInMs` and back out in
    /// `boardSlideOutMs`.
    Q_PROPERTY(int boardSlideInMs READ boardSlideInMs CONSTANT)
    Q_PROPERTY(int boardSlideOutMs READ boardSlideOutMs CONSTANT)
    Q_PROPERTY(QString textFieldFirstName READ textFieldFirstName WRITE setTextFieldFirstName NOTIFY
                   textFieldFirstNameChanged)
    /// Written by the guest's typing, which searches the departures.
    Q_PROPERTY(QString textFieldLastName READ textFieldLastName WRITE setTextFieldLastName NOTIFY
                   textFieldLastNameChanged)
    Q_PROPERTY(QString textFieldRoomNumber READ textFieldRoomNumber WRITE setTextFieldRoomNumber NOTIFY
                   textFieldRoomNumberChanged)
    /// What each input of the check-out form takes and the message of each that failed the last check.
    Q_PROPERTY(FormValidator* validator READ validator CONSTANT)
    Q_PROPERTY(bool btnAutoSendEmailSelected READ btnAutoSendEmailSelected NOTIFY btnAutoSendEmailChanged)
    /// The check-out board's button: disabled at half opacity when the front desk holds no such board.
    Q_PROPERTY(bool btnStatusEnabled READ btnStatusEnabled CONSTANT)
    /// The results list; null until the first search.
    Q_PROPERTY(GDListController* gdlistController READ gdlistController NOTIFY gdlistControllerChanged)
    Q_PROPERTY(bool gdlistPopoverShown READ gdlistPopoverShown NOTIFY gdlistPopoverShownChanged)
    /// The rectangle of the screen the results pop-over points at, from its right.
    Q_PROPERTY(QRectF gdlistPopoverAnchor READ gdlistPopoverAnchor CONSTANT)

public:
    enum Tab { CheckOutTab = 0, CheckInTab = 1, GroupCheckInTab = 2 };
    Q_ENUM(Tab)

    using EmbeddedFactory = InnerNavigator::Factory;

    struct Environment {
        ScreenContext& context;
        /// Make the check-in and group check-in screens' controllers over the context they are handed
        /// (whose navigator opens the boards over the front desk); either may be empty (no page).
        EmbeddedFactory makeCheckIn;
        EmbeddedFactory makeGroupCheckIn;
        /// The boards those pages open.
        std::vector<InnerNavigator::Screen> boards;
        /// Ends the application with the status given (the gate's fifth wrong password).
        std::function<void(int status)> quit;
    };

    static constexpr const char* alertTitle = "Hallwise Message";
    static constexpr std::chrono::milliseconds tabFade{500};
    static constexpr std::chrono::milliseconds boardSlideIn{200};
    static constexpr std::chrono::milliseconds boardSlideOut{400};
    static constexpr QRectF popoverAnchor{560, 106, 296, 335};

    explicit CheckOutViewController(Environment environment, QObject* parent = nullptr);
    ~CheckOutViewController() override;

    static QString headerText() { return QStringLiteral("Welcome to Checkout App"); }
    StaffPasswordGate* gate() { return &m_gate; }
    DepartureList& departures() { return m_departures; }
    int selectedTab() const { return m_selectedTab; }
    static int tabFadeMs() { return int(tabFade.count()); }
    static int boardSlideInMs() { return int(boardSlideIn.count()); }
    static int boardSlideOutMs() { return int(boardSlideOut.count()); }
    QObject* checkInController() const { return m_checkIn.get(); }
    QObject* groupCheckInController() const { return m_groupCheckIn.get(); }
    InnerNavigator* boards() { return &m_boards; }
    const QString& textFieldFirstName() const { return m_textFieldFirstName; }
    void setTextFieldFirstName(const QString& text);
    const QString& textFieldLastName() const { return m_textFieldLastName; }
    void setTextFieldLastName(const QString& text);
    const QString& textFieldRoomNumber() const { return m_textFieldRoomNumber; }
    void setTextFieldRoomNumber(const QString& text);
    bool btnAutoSendEmailSelected() const { return m_btnAutoSendEmailSelected; }
    FormValidator* validator() { return &m_validator; }
    bool btnStatusEnabled() const { return m_boards.holds(FeatureScreen::Names::checkOutStatus); }
    GDListController* gdlistController() const { return m_gdlistController.get(); }
    bool gdlistPopoverShown() const { return m_gdlistPopoverShown; }
    static QRectF gdlistPopoverAnchor() { return popoverAnchor; }

    Q_INVOKABLE void checkOutBtnClick();
    Q_INVOKABLE void checkInBtnClick();
    Q_INVOKABLE void groupCheckInBtnClick();
    void selectMode(Mode mode) override;
    /// The OK button: standard check-out on the check-out tab, the embedded screen's submit on the others.
    Q_INVOKABLE void btnOkPressed();
    Q_INVOKABLE void expressBtnClick();
    Q_INVOKABLE void standardBtnClick();
    Q_INVOKABLE void autoSendEmailBtnClick();
    /// Opens the check-out board over the front desk.
    Q_INVOKABLE void statusBtnClick();
    /// Closes the screen through the main screen (also the gate's Cancel).
    Q_INVOKABLE void btnHome();
    /// The keyboard goes: every field ends editing.
    Q_INVOKABLE void closeInputKeypad();
    /// A touch outside the results pop-over.
    Q_INVOKABLE void dismissGDListPopover();
    /// A departure chosen in the results: its last name and room number fill the form.
    void guestSelected(const Value& record);

signals:
    void selectedTabChanged();
    void textFieldFirstNameChanged();
    void textFieldLastNameChanged();
    void textFieldRoomNumberChanged();
    void btnAutoSendEmailChanged();
    void gdlistControllerChanged();
    void gdlistPopoverShownChanged();
    /// Every input of the screen is to end editing (the keyboard goes).
    void endEditingRequested();

private:
    enum class CheckOutKind { Express, Standard };

    void selectTab(Tab tab);
    void checkOut(CheckOutKind kind);
    QString missingField() const;
    std::vector<FormField> checkOutFields(const Endpoint& endpoint, CheckOutKind kind) const;
    void checkOutAnswered(const NetResult<std::string>& answer);
    void clearForm();
    /// The search as the guest types: the edited field's text as it is after the edit.
    void searchAsTyped(const QString& text);
    void setGDListPopoverShown(bool shown);
    void setField(QString& field, const QString& input, const QString& text,
                  void (CheckOutViewController::*changed)());
    void alert(const QString& message);
    void close();

    ScreenContext& m_context;
    ScreenRequests m_requests;
    FormValidator m_validator;
    StaffPasswordGate m_gate;
    DepartureList m_departures;
    InnerNavigator m_boards;
    std::unique_ptr<QObject> m_checkIn;
    std::unique_ptr<QObject> m_groupCheckIn;
    std::unique_ptr<GDListController> m_gdlistController;
    Tab m_selectedTab = CheckOutTab;
    QString m_textFieldFirstName;
    QString m_textFieldLastName;
    QString m_textFieldRoomNumber;
    bool m_btnAutoSendEmailSelected = false;
    bool m_gdlistPopoverShown = false;
    bool m_sending = false;
};

} // namespace hallwise
