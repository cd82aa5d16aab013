/*
 * Runs the same checks on both guest request screens, housekeeping and bell desk, through their
 * shared base GuestRequestViewController. Each ScreenKind holds a name for traces, the alert
 * title, the name the navigator hides the screen by, the expected status call and a factory. open
 * connects endEditingRequested to a counter, so tests can check that each tap, button and keyboard
 * close asks to end editing once. somethingWasSent drains the dispatcher first, so the
 * housekeeping send, which runs as background work, is counted as well.
 */
#include "services/GuestRequestViewController.h"

#include "ScreenFixture.h"
#include "screens/DateViewController.h"
#include "services/BellDeskViewController.h"
#include "services/HotsosWebService.h"
#include "services/HouseCleanViewController.h"

#include <QTimeZone>

#include "TestValues.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

// The device's time zone for this test: Nepal, 5:45 ahead of GMT, so that hours and minutes both show.
const bool deviceZoneSet = (test::setDeviceTimeZone("NPT-5:45"), true);

// What the shared behaviour looks like on each of the two screens.
struct ScreenKind {
    const char* name;
    QString alertTitle;
    const char* registration;
    const char* statusCall;
    // Builds the screen from the fixture's context; the housekeeping factory passes the bridge on,
    // the bell desk factory ignores it.
    std::function<std::unique_ptr<GuestRequestViewController>(ScreenContext&, const HotsosWebService&)> make;
};

const ScreenKind houseClean{"housekeeping",
                            QStringLiteral("Housekeeping"),
                            "houseClean",
                            "show serviceStatus \"HouseKeeping\"",
                            [](ScreenContext& context, const HotsosWebService& bridge) {
                                return std::make_unique<HouseCleanViewController>(context, bridge);
                            }};
const ScreenKind bellDesk{"bell desk",
                          QStringLiteral("Bell Desk"),
                          "bellDesk",
                          "show serviceStatus \"BellDesk\"",
                          [](ScreenContext& context, const HotsosWebService&) {
                              return std::make_unique<BellDeskViewController>(context);
                          }};
// The list the shared tests loop over; tests that need different values per screen use case tables
// instead.
const ScreenKind* const screens[] = {&houseClean, &bellDesk};

struct GuestRequestViewControllerTest : ::testing::Test, test::ScreenFixture {
    // Each call makes a new screen and connects it before any action, so no end-of-editing request
    // is missed.
    std::unique_ptr<GuestRequestViewController> open(const ScreenKind& kind) {
        auto screen = kind.make(context, bridge);
        QObject::connect(screen.get(), &GuestRequestViewController::endEditingRequested,
                         [this] { ++editingEnded; });
        return screen;
    }
    // Compares the request count with the count stored at the previous call, then stores the new
    // one, so each call reports only requests made since the last call.
    bool somethingWasSent() {
        dispatcher.drain();
        const bool sent = transport.requestCount() > requestsSeen;
        requestsSeen = transport.requestCount();
        return sent;
    }

    // The housekeeping screens send through this bridge, built on the fixture's connection and
    // dispatcher.
    HotsosWebService bridge{connection, dispatcher};
    int editingEnded = 0;
    std::size_t requestsSeen = 0;
};

TEST_F(GuestRequestViewControllerTest, MissingInputsAreNamedInOrderAndNothingIsSent) {
    // Inputs are checked in order: name, then room, then the ticket number on the bell desk or a
    // ticked service on housekeeping. Only the first missing one is named, so an all-empty form
    // names the name on both screens.
    struct Case {
        const ScreenKind& screen;
        const char* name;
        const char* room;
        const char* ticket;
        int tickedRow; // -1: none
        const char* alert;
    };
    const Case cases[] = {
        {houseClean, "", "", "", -1, "Please type in your name"},
        {houseClean, "", "12", "", 0, "Please type in your name"},
        {houseClean, "Ann", "", "", 0, "Please type in your room number"},
        {houseClean, "Ann", "12", "", -1, "Please pick a service"},
        {bellDesk, "", "12", "T1", 0, "Please type in your name"},
        {bellDesk, "Ann", "", "T1", 0, "Please type in your room number"},
        {bellDesk, "Ann", "12", "", 0, "Please type in your ticker number"},
        {bellDesk, "", "", "", -1, "Please type in your name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen.name) + ": " + c.alert);
        // The answer is queued before the alert appears, so each case's alert is answered.
        alerts.queueAnswer(0);
        const auto screen = open(c.screen);
        screen->setTextFieldName(QString::fromUtf8(c.name));
        screen->setTextFieldRoomNumber(QString::fromUtf8(c.room));
        // qobject_cast gives null for housekeeping, which has no ticket field.
        if (auto* bell = qobject_cast<BellDeskViewController*>(screen.get()))
            bell->setTextFieldTicketNumber(QString::fromUtf8(c.ticket));
        // A row of -1 is passed as it is, and those cases must still stop on their missing input.
        screen->tableViewDidSelectRow(c.tickedRow);
        // Alerts pile up across cases, so the count before OK is kept.
        const std::size_t alertsBefore = alerts.alerts().size();

        screen->okBtnClick();
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
        const AlertRequest& alert = alerts.alerts().back();
        EXPECT_EQ(alert.title, c.screen.alertTitle);
        EXPECT_EQ(alert.message, QString::fromUtf8(c.alert));
        EXPECT_EQ(alert.buttons, QStringList{QStringLiteral("OK")});
        // Nothing reaches the transport even after background and main work have run.
        EXPECT_FALSE(somethingWasSent());
        EXPECT_TRUE(busyView.shownMessages().isEmpty());
        EXPECT_TRUE(navigator.calls().isEmpty()) << "the screen stays";
    }
}

// Housekeeping needs a service; the bell desk sends without one.
TEST_F(GuestRequestViewControllerTest, CompleteFormsAreSent) {
    for (const ScreenKind* kind : screens) {
        SCOPED_TRACE(kind->name);
        const auto screen = open(*kind);
        screen->setTextFieldName(QStringLiteral("Ann"));
        screen->setTextFieldRoomNumber(QStringLiteral("12"));
        // The bell desk needs a ticket number but no service; housekeeping needs a ticked row.
        if (auto* bell = qobject_cast<BellDeskViewController*>(screen.get()))
            bell->setTextFieldTicketNumber(QStringLiteral("T1"));
        else
            screen->tableViewDidSelectRow(0);
        transport.queueAnswer(200, "1");
        editingEnded = 0;
        screen->okBtnClick();
        // OK asks to end editing exactly once before sending.
        EXPECT_EQ(editingEnded, 1);
        EXPECT_TRUE(somethingWasSent());
    }
}

TEST_F(GuestRequestViewControllerTest, TapsTickOneServiceOnHousekeepingAndSeveralAtTheBellDesk) {
    struct Case {
        const ScreenKind& screen;
        std::vector<int> taps;
        std::vector<int> ticked;
    };
    // Housekeeping ticks one row: a new row replaces the old ({2, 5} leaves 5), and tapping the
    // ticked row again unticks it ({2, 2} leaves none). The bell desk toggles each row on its own:
    // {4, 1, 4} ticks 4, ticks 1, unticks 4, leaving 1.
    const Case cases[] = {
        {houseClean, {2}, {2}},     {houseClean, {2, 5}, {5}},  {houseClean, {2, 2}, {}},
        {bellDesk, {0, 3}, {0, 3}}, {bellDesk, {4, 1, 4}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        const auto screen = open(c.screen);
        editingEnded = 0;
        for (const int row : c.taps)
            screen->tableViewDidSelectRow(row);
        EXPECT_EQ(screen->services().tickedRows(), c.ticked);
        EXPECT_EQ(editingEnded, int(c.taps.size())) << "each tap ends editing first";
    }
}

TEST_F(GuestRequestViewControllerTest, TheKeyboardGoingEndsEditing) {
    for (const ScreenKind* kind : screens) {
        SCOPED_TRACE(kind->name);
        const auto screen = open(*kind);
        editingEnded = 0;
        screen->closeInputKeypad();
        EXPECT_EQ(editingEnded, 1);
    }
}

TEST_F(GuestRequestViewControllerTest, HomeClosesTheScreenAndStatusOpensTheBoardForItsRequests) {
    for (const ScreenKind* kind : screens) {
        SCOPED_TRACE(kind->name);
        // The navigator keeps its calls across kinds, so it is cleared for each one.
        navigator.clear();
        const auto screen = open(*kind);
        editingEnded = 0;
        screen->homeBtnClick();
        EXPECT_EQ(editingEnded, 1);
        // Home gives "hide " plus the screen's registration name; status then opens the status
        // board for that screen's own service type.
        screen->statusBtnClick();
        EXPECT_EQ(navigator.calls(), (QStringList{QStringLiteral("hide ") + kind->registration,
                                                  QString::fromUtf8(kind->statusCall)}));
    }
}

// The date button shows one time, the device's: the time of opening, and a picked date as the wheels
// showed it (they turn in the device's time zone too).
TEST_F(GuestRequestViewControllerTest, DateButtonTitles) {
    for (const ScreenKind* kind : screens) {
        SCOPED_TRACE(kind->name);
        const auto screen = open(*kind);
        // The fixture's clock starts at 00:00 GMT, shown as 05:45 in the device zone.
        EXPECT_EQ(screen->dateButtonTitle(), QStringLiteral("2024-01-01 05:45")) << "00:00 GMT";
        // The pop-over does not exist until the date button is first pressed.
        EXPECT_EQ(screen->popoverDate(), nullptr) << "made on first use";

        editingEnded = 0;
        screen->dateBtnClick();
        EXPECT_EQ(editingEnded, 1);
        DateViewController* popover = screen->popoverDate();
        ASSERT_NE(popover, nullptr);
        EXPECT_TRUE(popover->shown());
        // The pop-over is anchored to a fixed 10 by 10 rectangle and picks both date and time.
        EXPECT_EQ(popover->anchorRect(), QRectF(563, 185, 10, 10));
        EXPECT_EQ(popover->datePickerMode(), DateViewController::Mode::DateAndTime);
        EXPECT_EQ(screen->dateButtonTitle(), QStringLiteral("2024-01-01 05:45"))
            << "changed only on dismissal";

        EXPECT_EQ(popover->zone(), DateViewController::Zone::Device);
        EXPECT_EQ(popover->hour(), 5) << "the wheels show the time the button shows";
        EXPECT_EQ(popover->minute(), 45);
        popover->setDateParts(2013, 5, 2, 20, 15);
        popover->dismiss();
        EXPECT_EQ(screen->dateButtonTitle(), QStringLiteral("2013-05-02 20:15"));
        // 20:15 picked in the device zone is kept as 14:30 GMT, since 20:15 minus 5:45 is 14:30.
        EXPECT_EQ(screen->chosenDate(), QDateTime(QDate(2013, 5, 2), QTime(14, 30), QTimeZone::utc()));

        screen->dateBtnClick();
        // A second press reuses the pop-over made by the first.
        EXPECT_EQ(screen->popoverDate(), popover) << "one pop-over per screen";
        // Compared in seconds since the epoch, so only the moment counts, not the zone the
        // QDateTime is held in.
        EXPECT_EQ(popover->date().toSecsSinceEpoch(),
                  QDateTime(QDate(2013, 5, 2), QTime(14, 30), QTimeZone::utc()).toSecsSinceEpoch())
            << "the picker keeps the last pick";
    }
}

TEST_F(GuestRequestViewControllerTest, AnUntouchedPickerGivesTheTimeItWasFirstOpened) {
    const struct {
        const ScreenKind& screen;
        const char* title;
    } cases[] = {{houseClean, "2024-01-01 07:15"}, {bellDesk, "2024-01-01 07:15"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.name);
        const auto screen = open(c.screen);
        // The clock moves to 01:30 GMT before the picker opens and ten minutes further before it
        // closes untouched. The title shows 07:15 (01:30 plus 5:45), the opening time, not 07:25,
        // the closing time.
        scheduler.advance(90min);
        screen->dateBtnClick();
        scheduler.advance(10min);
        screen->popoverDate()->dismiss();
        EXPECT_EQ(screen->dateButtonTitle(), QString::fromUtf8(c.title));
        // Resets the clock, so the next case starts again at 00:00 GMT.
        scheduler = test::ManualScheduler();
    }
}

} // namespace
} // namespace hallwise
