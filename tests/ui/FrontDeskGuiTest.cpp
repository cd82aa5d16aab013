// The front desk on a whole kiosk against the simulator, driven through its QML: staff open it from the
// swipe menu's first option, the gate's Cancel (a touch beside the password box) closes it again, the gate
// refuses a wrong password with its label and lets the simulator's password through, typing a last name
// offers the departures that match and choosing one fills the form, express check-out sends the room without
// its leading zero and standard check-out sends it as typed, both kept by the simulator; with the simulator
// stopped the failure alert shows and the form stays. No QML warning on the way.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "checkin/CheckInStatusViewController.h"
#include "checkin/CheckInViewController.h"
#include "frontdesk/CheckOutViewController.h"
#include "screens/FeatureScreen.h"
#include "settings/SettingsStore.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

class FrontDeskGuiTest : public KioskOnSimulator {
protected:
    // Types the password into the gate and returns, as the keyboard's Done key does.
    void enterPassword(const QString& password) {
        type("textFieldAppPassword", password);
        QQuickItem* field = waitForItem("textFieldAppPassword");
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(QMetaObject::invokeMethod(field, "accepted"));
    }

    void expectAlert(const QString& message) {
        QmlAlerts& alerts = kiosk->alerts();
        ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 20s)) << message.toStdString();
        EXPECT_EQ(alerts.title(), "Hallwise Message");
        EXPECT_EQ(alerts.message(), message);
    }

    Array checkOutRequests() { return simulatorList(HostRole::ServiceHost, "/checkout/requests"); }
};

} // namespace

TEST_F(FrontDeskGuiTest, TheGateTheSearchAndBothCheckOutsOnTheSimulator) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    QmlAlerts& alerts = kiosk->alerts();

    // Whoever opens the screen without the password leaves it by the gate's Cancel, in the row of the
    // password box (above the keyboard).
    main->swipeMenu()->openOption(1000);
    ASSERT_NE(shownScreen<CheckOutViewController>(FeatureScreen::Names::checkInOut), nullptr);
    QQuickItem* cancel = waitForItem("btnPasswordCancel");
    QQuickItem* passwordBox = waitForItem("textFieldAppPassword");
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(passwordBox, nullptr);
    EXPECT_TRUE(cancel->isVisible());
    const QRectF cancelArea = cancel->mapRectToScene(QRectF(0, 0, cancel->width(), cancel->height()));
    EXPECT_LE(
        cancelArea.bottom(),
        passwordBox->mapRectToScene(QRectF(0, 0, passwordBox->width(), passwordBox->height())).bottom());
    QTest::mouseClick(kiosk->window(), Qt::LeftButton, {}, cancelArea.center().toPoint());
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));

    main->swipeMenu()->openOption(1000);
    auto* screen = shownScreen<CheckOutViewController>(FeatureScreen::Names::checkInOut);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(main->bars()->lblTopBar(), "Welcome To Check Out");
    StaffPasswordGate& gate = *screen->gate();
    QQuickItem* errorLabel = waitForItem("lblPasswordError");
    ASSERT_NE(errorLabel, nullptr);
    EXPECT_FALSE(errorLabel->isVisible());
    screenshot("01-frontdesk-gate");

    // The simulator's password arrives in the background two seconds after opening.
    SettingsStore& settings = kiosk->context().settings();
    ASSERT_TRUE(processEventsUntil([&] { return settings.objectForKey("localPWD").has_value(); }, 20s));
    enterPassword("desk1234");
    ASSERT_TRUE(processEventsUntil([&] { return gate.lblPasswordErrorShown(); }, 10s));
    EXPECT_TRUE(errorLabel->isVisible());
    EXPECT_FALSE(gate.passed());
    screenshot("02-frontdesk-wrong-password");
    enterPassword("desk2468");
    ASSERT_TRUE(processEventsUntil([&] { return gate.passed(); }, 10s));
    EXPECT_EQ(gate.dFailedCount(), 0);
    // The gate slides up out of the way; until then it takes every touch.
    QQuickItem* gateView = waitForItem("viewPassword");
    ASSERT_NE(gateView, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return !gateView->isVisible(); }, 5s));
    screenshot("03-frontdesk-form");

    // Three letters of a last name offer the guests due to depart; choosing one fills the form.
    type("textFieldLastName", "Sm");
    EXPECT_FALSE(screen->gdlistPopoverShown());
    type("textFieldLastName", "Smi");
    ASSERT_TRUE(screen->gdlistPopoverShown());
    QQuickItem* popover = waitForItem("gdlistPopover");
    ASSERT_NE(popover, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return popover->isVisible(); }, 5s));
    GDListController* results = screen->gdlistController();
    ASSERT_GE(results->rowCount(), 2);
    const QString name = results->data(results->index(0), GDListController::LastNameRole).toString();
    const QString room = results->data(results->index(0), GDListController::RoomNumberRole).toString();
    EXPECT_TRUE(name.startsWith("Smi") || name.startsWith(QStringLiteral("Šmí"))) << name.toStdString();
    QQuickItem* firstRow = waitForItem("gdlistRow0");
    ASSERT_NE(firstRow, nullptr);
    screenshot("04-frontdesk-search");
    const QPointF middle(firstRow->width() / 2, firstRow->height() / 2);
    QTest::mouseClick(kiosk->window(), Qt::LeftButton, {}, firstRow->mapToScene(middle).toPoint());
    EXPECT_FALSE(screen->gdlistPopoverShown());
    EXPECT_EQ(screen->textFieldLastName(), name);
    EXPECT_EQ(screen->textFieldRoomNumber(), room);
    type("textFieldLastName", "zzq");
    ASSERT_TRUE(processEventsUntil([&] { return waitForItem("gdlistRow0") != nullptr; }, 5s));
    EXPECT_TRUE(results->data(results->index(0), GDListController::NoMatchRole).toBool());
    screenshot("05-frontdesk-no-match");
    screen->dismissGDListPopover();

    // Express check-out with a leading zero sends the room without it; the simulator keeps the request.
    const std::size_t before = checkOutRequests().size();
    type("textFieldLastName", "Smith");
    type("textFieldRoomNumber", "0512");
    click("btnAutoSendEmail");
    EXPECT_TRUE(screen->btnAutoSendEmailSelected());
    screenshot("06-frontdesk-express");
    click("btnExpress");
    expectAlert("Successfully sent request.");
    screenshot("07-frontdesk-express-sent", 300ms);
    alerts.choose(0);
    Array requests = checkOutRequests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.front()["RoomNumber"], Value("512"));
    EXPECT_EQ(requests.front()["RequestType"], Value("CheckOut"));
    EXPECT_EQ(requests.front()["AutoEmail"], Value("1"));
    EXPECT_EQ(requests.front()["LastName"], Value("Smith"));
    EXPECT_EQ(screen->textFieldRoomNumber(), "");

    // A room number that is not 1 to 6 digits is named under its field and nothing is sent; the message
    // goes once the field is edited.
    type("textFieldLastName", "Smith");
    type("textFieldRoomNumber", "12A");
    click("btnOk");
    QQuickItem* roomError = itemNamed(waitForItem("textFieldRoomNumber"), "fieldError");
    ASSERT_NE(roomError, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return roomError->isVisible(); }, 5s));
    EXPECT_EQ(roomError->property("text").toString(), "Enter a room number of 1 to 6 digits.");
    EXPECT_FALSE(alerts.shown());
    EXPECT_EQ(waitForItem("textFieldRoomNumber")->property("maximumLength").toInt(), 6);
    screenshot("06b-frontdesk-room-error");
    EXPECT_EQ(checkOutRequests().size(), before + 1);
    type("textFieldRoomNumber", "707");
    EXPECT_FALSE(roomError->isVisible());

    // Standard check-out (the OK button of the check-out tab) sends the room as typed.
    type("textFieldLastName", "Núñez");
    type("textFieldRoomNumber", "707");
    click("btnOk");
    expectAlert("Successfully sent request.");
    alerts.choose(0);
    requests = checkOutRequests();
    ASSERT_EQ(requests.size(), before + 2);
    EXPECT_EQ(requests.front()["RequestType"], Value("RoomBill"));
    EXPECT_EQ(requests.front()["RoomNumber"], Value("707"));
    EXPECT_EQ(requests.front()["LastName"], Value("Núñez"));

    // With the simulator stopped, the network error shows and the form stays.
    simulator->stop();
    type("textFieldFirstName", "Ann");
    type("textFieldLastName", "Lee");
    type("textFieldRoomNumber", "0318");
    click("btnExpress");
    expectAlert("Submission failed\nNetwork communications error");
    screenshot("08-frontdesk-failed", 300ms);
    alerts.choose(0);
    EXPECT_EQ(screen->textFieldFirstName(), "Ann");
    EXPECT_EQ(screen->textFieldLastName(), "Lee");
    EXPECT_EQ(screen->textFieldRoomNumber(), "318");

    // The mode buttons choose the tabs; Home closes the screen.
    main->frontDeskModes()->press(9383);
    EXPECT_EQ(screen->selectedTab(), CheckOutViewController::CheckInTab);
    EXPECT_EQ(main->bars()->lblTopBar(), "Welcome To Check In");
    screenshot("09-frontdesk-check-in-tab");

    // The check-in page's Status opens its board over the front desk (empty: the simulator is stopped);
    // Back closes it and the page keeps what was typed.
    auto* checkIn = qobject_cast<CheckInViewController*>(screen->checkInController());
    ASSERT_NE(checkIn, nullptr);
    checkIn->setField("textFieldFirstName1", "Ada");
    checkIn->statusBtnClick();
    auto* board = qobject_cast<CheckInStatusViewController*>(screen->boards()->shownController());
    ASSERT_NE(board, nullptr);
    QQuickItem* boardPage = waitForItem("boardPage");
    ASSERT_NE(boardPage, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return boardPage->x() == 0; }, 5s)) << boardPage->x();
    // The board slid in in 0.2 s; it slides back out in 0.4 s.
    QObject* slide = boardPage->findChild<QObject*>("boardSlide");
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->property("duration").toInt(), 200);
    EXPECT_NE(waitForItem("searchBox"), nullptr);
    EXPECT_EQ(main->featureScreens().controller(), screen) << "the front desk stays under its board";
    screenshot("10-frontdesk-check-in-board");
    board->backBtnClick();
    EXPECT_EQ(screen->boards()->shownController(), nullptr);
    EXPECT_EQ(slide->property("duration").toInt(), 400);
    EXPECT_EQ(checkIn->fields().value("textFieldFirstName1").toString(), "Ada");

    main->frontDeskModes()->press(9483);
    click("btnHome");
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));

    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}
