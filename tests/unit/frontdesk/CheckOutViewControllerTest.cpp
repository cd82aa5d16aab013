#include "frontdesk/CheckOutViewController.h"

#include "BadAnswers.h"
#include "FakeBoard.h"
#include "ScreenFixture.h"
#include "SentForm.h"
#include "TestValues.h"
#include "frontdesk/DepartureRecords.h"
#include "screens/SubmittableForm.h"
#include "settings/SettingsKeys.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

namespace hallwise {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

const bool zoneSet = (test::setDeviceTimeZone("UTC0"), true);

// Stands for an embedded check-in screen: counts its submits.
class FakeEmbeddedScreen : public QObject, public SubmittableForm {
    Q_OBJECT
public:
    void submitBtnClick() override { ++submits; }
    int submits = 0;
};

struct CheckOutViewControllerTest : ::testing::Test, test::ScreenFixture {
    CheckOutViewControllerTest() { settings.setObject(Value("Zede-Dezur-001"), SettingsKeys::MenuName); }

    std::unique_ptr<CheckOutViewController> make(bool withEmbedded = false) {
        CheckOutViewController::Environment environment{
            context, {}, {}, {}, [this](int status) { quits.push_back(status); }};
        if (withEmbedded) {
            environment.makeCheckIn = [this](ScreenContext&) -> std::unique_ptr<QObject> {
                auto made = std::make_unique<FakeEmbeddedScreen>();
                checkIn = made.get();
                return made;
            };
            environment.makeGroupCheckIn = [this](ScreenContext&) -> std::unique_ptr<QObject> {
                auto made = std::make_unique<FakeEmbeddedScreen>();
                groupCheckIn = made.get();
                return made;
            };
        }
        return std::make_unique<CheckOutViewController>(std::move(environment));
    }
    // A front desk whose check-out board counts the times it is told to stop polling.
    std::unique_ptr<CheckOutViewController> makeWithBoard(int& stops) {
        CheckOutViewController::Environment environment{
            context,
            {},
            {},
            {{FeatureScreen::Names::checkOutStatus, QStringLiteral("checkout/CheckOutStatusView"),
              [&stops](ScreenContext&) -> std::unique_ptr<QObject> {
                  return std::make_unique<test::FakeBoard>(stops);
              }}},
            [this](int status) { quits.push_back(status); }};
        return std::make_unique<CheckOutViewController>(std::move(environment));
    }
    void fill(const char* room = "0512") {
        screen->setTextFieldFirstName(QStringLiteral("Ann"));
        screen->setTextFieldLastName(QStringLiteral("Lee"));
        screen->setTextFieldRoomNumber(QString::fromUtf8(room));
    }
    // Sends after the busy view's draw delay.
    void send(void (CheckOutViewController::*action)()) {
        (screen.get()->*action)();
        scheduler.advance(std::chrono::milliseconds(100));
    }
    Fields sentFields() const {
        return test::sentForm(transport.lastRequest().body.value_or("")).value_or(Fields{});
    }
    QString lastMessage() const {
        return alerts.alerts().empty() ? QString() : alerts.alerts().back().message;
    }

    std::vector<int> quits;
    FakeEmbeddedScreen* checkIn = nullptr;
    FakeEmbeddedScreen* groupCheckIn = nullptr;
    std::unique_ptr<CheckOutViewController> screen = make();
};

TEST_F(CheckOutViewControllerTest, ExpressCheckOutDropsOneLeadingZeroAndSendsItsFieldsInOrder) {
    ASSERT_TRUE(zoneSet);
    fill("0512");
    screen->autoSendEmailBtnClick();
    transport.queueAnswer(200, "1");
    send(&CheckOutViewController::expressBtnClick);

    EXPECT_EQ(transport.lastRequest().url, "https://servicehost.example/site/checkout.php");
    EXPECT_EQ(sentFields(), (Fields{{"location", "Zede-Dezur-001"},
                                    {"UDID", identity.getDeviceID()},
                                    {"LastName", "Lee"},
                                    {"RoomNumber", "512"},
                                    {"AutoEmail", "1"}}));
    EXPECT_EQ(busyView.shownMessages().size(), 1);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts().back().title, "Hallwise Message");
    EXPECT_EQ(alerts.alerts().back().buttons, QStringList{"OK"});
    EXPECT_EQ(lastMessage(), "Successfully sent request.");
    EXPECT_EQ(screen->textFieldFirstName(), "");
    EXPECT_EQ(screen->textFieldLastName(), "");
    EXPECT_EQ(screen->textFieldRoomNumber(), "");

    // Toggled back, the next request asks for no e-mail; "00512" loses one zero only.
    fill("00512");
    screen->autoSendEmailBtnClick();
    transport.queueAnswer(200, "1");
    send(&CheckOutViewController::expressBtnClick);
    EXPECT_EQ(sentFields()[3].second, "0512");
    EXPECT_EQ(sentFields()[4], (std::pair<std::string, std::string>{"AutoEmail", "0"}));
}

TEST_F(CheckOutViewControllerTest, StandardCheckOutIsTheOkButtonOfItsTabAndSendsTheRoomAsTyped) {
    fill("0512");
    transport.queueAnswer(200, "1");
    screen->btnOkPressed();
    scheduler.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(transport.lastRequest().url, "https://servicehost.example/site/roombill.php");
    EXPECT_EQ(sentFields(), (Fields{{"location", "Zede-Dezur-001"},
                                    {"UDID", identity.getDeviceID()},
                                    {"LastName", "Lee"},
                                    {"RoomNumber", "0512"}}));
    EXPECT_EQ(lastMessage(), "Successfully sent request.");
    EXPECT_FALSE(screen->btnStatusEnabled()) << "this front desk holds no check-out board";
    screen->statusBtnClick();
    EXPECT_EQ(screen->boards()->shownController(), nullptr);
}

// Status opens the check-out board over the front desk (the form stays); Home stops the board's polls.
TEST_F(CheckOutViewControllerTest, StatusOpensTheCheckOutBoardOverTheFrontDesk) {
    int stops = 0;
    const std::unique_ptr<CheckOutViewController> held = makeWithBoard(stops);
    CheckOutViewController& desk = *held;
    ASSERT_TRUE(desk.btnStatusEnabled());
    desk.setTextFieldLastName("Lee");
    desk.statusBtnClick();
    EXPECT_EQ(desk.boards()->shownFile(), "checkout/CheckOutStatusView");
    EXPECT_EQ(desk.textFieldLastName(), "Lee");
    EXPECT_TRUE(navigator.calls().isEmpty());

    desk.btnHome();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(navigator.calls(), QStringList({"hide checkInOut"}));
}

// The gate's Cancel leaves the screen as Home does: the boards stop polling and the main screen closes
// it. A password check still running then counts as a wrong entry.
TEST_F(CheckOutViewControllerTest, TheGatesCancelClosesTheScreenAsHomeDoes) {
    const auto cancel = [](CheckOutViewController& desk) { desk.gate()->cancelBtnClick(); };
    const auto home = [](CheckOutViewController& desk) { desk.btnHome(); };
    for (const auto& leave : {std::function<void(CheckOutViewController&)>(cancel),
                              std::function<void(CheckOutViewController&)>(home)}) {
        navigator.clear();
        int stops = 0;
        const std::unique_ptr<CheckOutViewController> held = makeWithBoard(stops);
        CheckOutViewController& desk = *held;
        desk.statusBtnClick();
        leave(desk);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(navigator.calls(), QStringList({"hide checkInOut"}));
    }

    transport.queueAnswer(200, R"([{"PWD":"desk2468","UpdateTime":"100"}])");
    scheduler.advance(std::chrono::seconds(2));
    dispatcher.drain();
    screen->gate()->checkPassword(QStringLiteral("desk2468"));
    cancel(*screen);
    dispatcher.drain();
    EXPECT_FALSE(screen->gate()->passed());
    EXPECT_EQ(make()->gate()->dFailedCount(), 1);
}

TEST_F(CheckOutViewControllerTest, AMissingNameOrRoomIsNamedBeforeAnythingIsSent) {
    const struct {
        const char* lastName;
        const char* room;
        const char* message;
    } cases[] = {
        {"", "512", "The last name is missing."},
        {"", "", "The last name is missing."},
        {"Lee", "", "The room number is missing."},
    };
    for (auto action :
         {&CheckOutViewController::expressBtnClick, &CheckOutViewController::standardBtnClick}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.lastName) + "/" + c.room);
            screen->setTextFieldLastName(QString::fromUtf8(c.lastName));
            screen->setTextFieldRoomNumber(QString::fromUtf8(c.room));
            send(action);
            EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
            EXPECT_EQ(alerts.alerts().back().title, "Hallwise Message");
        }
    }
    EXPECT_EQ(transport.requestCount(), 0u);
    EXPECT_TRUE(busyView.shownMessages().isEmpty());
}

// Any answer the server gives is taken; a failed exchange or an error status shows the network error
// and keeps what was typed (the room without its zero, as the field already shows it).
TEST_F(CheckOutViewControllerTest, EveryBadAnswerEndsWithOneAlertAndAFailureKeepsTheFields) {
    const std::set<std::string> failures = {"status 500", "32 MiB", "reset connection", "host never answers"};
    for (auto action :
         {&CheckOutViewController::expressBtnClick, &CheckOutViewController::standardBtnClick}) {
        for (const test::BadAnswer& bad : test::badAnswers()) {
            SCOPED_TRACE(bad.name);
            const bool fails = failures.contains(bad.name);
            fill("0512");
            const std::size_t alertsBefore = alerts.alerts().size();
            transport.queueResult(bad.result);
            send(action);
            ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
            EXPECT_EQ(busyView.isShown(), false);
            EXPECT_EQ(lastMessage(), fails ? "Submission failed\nNetwork communications error"
                                           : "Successfully sent request.");
            EXPECT_EQ(screen->textFieldLastName(), fails ? "Lee" : "");
            EXPECT_EQ(screen->textFieldFirstName(), fails ? "Ann" : "");
            const QString keptRoom = action == &CheckOutViewController::expressBtnClick ? "512" : "0512";
            EXPECT_EQ(screen->textFieldRoomNumber(), fails ? keptRoom : "");
        }
    }
}

TEST_F(CheckOutViewControllerTest, TypingSearchesFromTheThirdCharacterAndChoosingAGuestFillsTheForm) {
    EXPECT_EQ(screen->gdlistController(), nullptr);
    screen->setTextFieldLastName(QStringLiteral("Sm"));
    EXPECT_EQ(screen->gdlistController(), nullptr) << "two characters do not search";
    EXPECT_FALSE(screen->gdlistPopoverShown());

    screen->setTextFieldLastName(QStringLiteral("smí"));
    GDListController* results = screen->gdlistController();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(screen->gdlistPopoverShown());
    ASSERT_GT(results->rowCount(), 1);
    for (int row = 0; row < results->rowCount(); ++row) {
        const QString name = results->data(results->index(row), GDListController::LastNameRole).toString();
        EXPECT_TRUE(name.startsWith("Smi") || name.startsWith(QStringLiteral("Šmí"))) << name.toStdString();
    }

    // Back to two characters: the results empty (the no-match row), the pop-over stays.
    screen->setTextFieldLastName(QStringLiteral("sm"));
    EXPECT_TRUE(results->arrayGD().empty());
    EXPECT_TRUE(screen->gdlistPopoverShown());

    // The room number field searches its own text.
    screen->setTextFieldRoomNumber(QStringLiteral("120"));
    ASSERT_GE(results->rowCount(), 1);
    const std::size_t found = results->arrayGD().size();
    QSignalSpy endEditing(screen.get(), &CheckOutViewController::endEditingRequested);
    const QString name = results->data(results->index(0), GDListController::LastNameRole).toString();
    const QString room = results->data(results->index(0), GDListController::RoomNumberRole).toString();
    EXPECT_TRUE(room.startsWith("120"));
    results->didSelectRow(0);
    EXPECT_EQ(screen->textFieldLastName(), name);
    EXPECT_EQ(screen->textFieldRoomNumber(), room);
    EXPECT_FALSE(screen->gdlistPopoverShown());
    EXPECT_GE(endEditing.count(), 1);
    EXPECT_EQ(results->arrayGD().size(), found) << "filling the form searches nothing";

    screen->setTextFieldLastName(QStringLiteral("zzz"));
    EXPECT_EQ(results->rowCount(), 1);
    EXPECT_TRUE(results->data(results->index(0), GDListController::NoMatchRole).toBool());
}

// Once a check-out is sent, nothing of that guest stays for the next one: neither the form nor the
// departures found for it. A failed one keeps both.
TEST_F(CheckOutViewControllerTest, ASentCheckOutClearsTheDepartureSearchAFailedOneKeepsIt) {
    for (auto action :
         {&CheckOutViewController::expressBtnClick, &CheckOutViewController::standardBtnClick}) {
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(fails ? "failed" : "sent");
            screen->setTextFieldRoomNumber(QStringLiteral("5"));
            screen->setTextFieldLastName(QStringLiteral("Smi"));
            ASSERT_TRUE(screen->gdlistPopoverShown());
            const std::size_t found = screen->gdlistController()->arrayGD().size();
            ASSERT_GT(found, 0u);
            transport.queueAnswer(fails ? 500 : 200, "1");
            send(action);
            EXPECT_FALSE(screen->gdlistPopoverShown());
            EXPECT_EQ(screen->gdlistController()->arrayGD().size(), fails ? found : 0u);
            EXPECT_EQ(screen->textFieldLastName(), fails ? "Smi" : "");
            screen->setTextFieldLastName({});
            screen->setTextFieldRoomNumber({});
        }
    }
}

TEST_F(CheckOutViewControllerTest, TabsChangeOnlyWhenAnotherIsChosenAndOkActsForTheChosenOne) {
    screen = make(true);
    ASSERT_NE(checkIn, nullptr);
    EXPECT_EQ(screen->checkInController(), checkIn);
    EXPECT_EQ(screen->groupCheckInController(), groupCheckIn);
    QSignalSpy changed(screen.get(), &CheckOutViewController::selectedTabChanged);
    screen->checkOutBtnClick();
    EXPECT_EQ(changed.count(), 0) << "the selected tab pressed again does nothing";

    screen->setTextFieldLastName(QStringLiteral("Smi"));
    ASSERT_TRUE(screen->gdlistPopoverShown());
    screen->checkInBtnClick();
    EXPECT_EQ(screen->selectedTab(), CheckOutViewController::CheckInTab);
    EXPECT_FALSE(screen->gdlistPopoverShown()) << "the results belong to the check-out page";
    screen->checkInBtnClick();
    EXPECT_EQ(changed.count(), 1);
    screen->btnOkPressed();
    EXPECT_EQ(checkIn->submits, 1);
    screen->groupCheckInBtnClick();
    screen->btnOkPressed();
    EXPECT_EQ(groupCheckIn->submits, 1);
    EXPECT_EQ(checkIn->submits, 1);
    scheduler.advance(std::chrono::seconds(1));
    EXPECT_EQ(transport.requestCount(), 0u) << "no check-out from another tab";
    EXPECT_TRUE(alerts.alerts().empty());

    // Without embedded screens their tabs' OK does nothing.
    screen = make(false);
    EXPECT_EQ(screen->checkInController(), nullptr);
    screen->checkInBtnClick();
    screen->btnOkPressed();
    EXPECT_TRUE(alerts.alerts().empty());
}

// The main screen's mode buttons reach the front desk as its modes, found on the controller as a QObject.
TEST_F(CheckOutViewControllerTest, EachModeShowsItsTab) {
    screen = make(true);
    QObject* hosted = screen.get();
    auto* modes = qobject_cast<FrontDeskModes*>(hosted);
    ASSERT_NE(modes, nullptr);
    const struct {
        FrontDeskModes::Mode mode;
        CheckOutViewController::Tab tab;
    } rows[] = {{FrontDeskModes::Mode::GroupCheckIn, CheckOutViewController::GroupCheckInTab},
                {FrontDeskModes::Mode::CheckIn, CheckOutViewController::CheckInTab},
                {FrontDeskModes::Mode::CheckOut, CheckOutViewController::CheckOutTab}};
    for (const auto& row : rows) {
        modes->selectMode(row.mode);
        EXPECT_EQ(screen->selectedTab(), row.tab);
    }
}

TEST_F(CheckOutViewControllerTest, HomeClosesThroughTheNavigatorAndDropsWhatIsStillOut) {
    fill("512");
    transport.queueAnswer(200, "1");
    screen->expressBtnClick();
    screen->btnHome();
    EXPECT_EQ(navigator.calls(), QStringList{"hide checkInOut"});
    scheduler.advance(std::chrono::seconds(5));
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 0u) << "the request waiting for its busy view went with the screen";
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_FALSE(busyView.isShown());
}

TEST_F(CheckOutViewControllerTest, TheGateIsDownAtOpeningAndItsPasswordIsAskedForTwoSecondsLater) {
    EXPECT_FALSE(screen->gate()->passed());
    transport.queueAnswer(200, R"([{"PWD":"desk2468","UpdateTime":"100"}])");
    scheduler.advance(std::chrono::seconds(2));
    dispatcher.drain();
    ASSERT_EQ(transport.requestCount(), 1u);
    EXPECT_EQ(transport.lastRequest().url, "https://checkouthost.example/site/vexo/ipad_pwd_check.php");
    screen->gate()->checkPassword(QStringLiteral("desk2468"));
    dispatcher.drain();
    EXPECT_TRUE(screen->gate()->passed());
}

// A room number that is not 1 to 6 digits is named under its field before anything is sent, as it was
// typed (blanks are not trimmed away); editing the field takes the message away.
TEST_F(CheckOutViewControllerTest, ARoomNumberOfOtherThanOneToSixDigitsIsNamedUnderItsFieldAndNotSent) {
    const QString roomMessage = QStringLiteral("Enter a room number of 1 to 6 digits.");
    for (auto action :
         {&CheckOutViewController::expressBtnClick, &CheckOutViewController::standardBtnClick}) {
        for (const char* room : {"12A", "512 ", " 512", "1234567", "5-12"}) {
            SCOPED_TRACE(room);
            fill(room);
            send(action);
            EXPECT_EQ(transport.requestCount(), 0u);
            EXPECT_TRUE(busyView.shownMessages().isEmpty());
            EXPECT_EQ(screen->validator()->error("textFieldRoomNumber"), roomMessage);
            EXPECT_EQ(screen->validator()->error("textFieldLastName"), QString());
            EXPECT_EQ(screen->textFieldRoomNumber(), QString::fromUtf8(room));
        }
    }
    EXPECT_TRUE(alerts.alerts().empty()) << "the field says what is wrong";

    // Express drops the one leading zero first: a lone zero leaves no room number to send.
    fill("0");
    send(&CheckOutViewController::expressBtnClick);
    EXPECT_EQ(transport.requestCount(), 0u);
    EXPECT_EQ(screen->validator()->error("textFieldRoomNumber"), roomMessage);

    screen->setTextFieldRoomNumber(QStringLiteral("512"));
    EXPECT_TRUE(screen->validator()->errors().isEmpty());
    transport.queueAnswer(200, "1");
    send(&CheckOutViewController::standardBtnClick);
    EXPECT_EQ(transport.requestCount(), 1u);
}

TEST_F(CheckOutViewControllerTest, AMissingLastNameIsNamedUnderItsFieldAsWellAsInTheAlert) {
    screen->setTextFieldRoomNumber(QStringLiteral("12A"));
    send(&CheckOutViewController::standardBtnClick);
    EXPECT_EQ(lastMessage(), QStringLiteral("The last name is missing."));
    EXPECT_EQ(screen->validator()->error("textFieldLastName"), QStringLiteral("Enter the last name."));
    EXPECT_EQ(screen->validator()->error("textFieldRoomNumber"),
              QStringLiteral("Enter a room number of 1 to 6 digits."));
    screen->setTextFieldLastName(QStringLiteral("Lee"));
    EXPECT_EQ(screen->validator()->error("textFieldLastName"), QString());
    EXPECT_EQ(transport.requestCount(), 0u);
    EXPECT_EQ(screen->validator()->maxLengths().value("textFieldRoomNumber"), 6);
}

} // namespace
} // namespace hallwise

#include "CheckOutViewControllerTest.moc"
