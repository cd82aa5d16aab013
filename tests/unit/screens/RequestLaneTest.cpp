/*
 * Runs screens on real threads against a server that holds the first exchange it is sent, and
 * checks the order in which each screen's exchanges reach it. A screen's background posts, picture
 * fetches and reads share one lane and leave one after another, while another screen's lane is not
 * held up. The board tests open a detail over a stored record and wait for the first exchange to
 * be held. They then close or act on the detail, release the server and compare the pages that
 * arrived, showing that the withdrawal lands before the board's next poll.
 */
#include "screens/RequestLane.h"

#include "EventLoopWait.h"
#include "HoldingTransport.h"
#include "QtDispatcher.h"
#include "ScreenFixture.h"
#include "checkin/CheckInStatusViewController.h"
#include "checkin/GroupCheckInStatusViewController.h"
#include "dining/DiningStatusViewController.h"
#include "net/Endpoints.h"
#include "screens/ScreenRequests.h"

#include "TestValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hallwise {
namespace {

using namespace std::chrono_literals;
using test::json;
using test::processEventsUntil;
using Pages = std::vector<std::string>;

// 2024-01-01 00:00:00 UTC, the manual clock's start, less ten minutes: a record the boards keep.
const std::string tenMinutesAgo = "1704066600";

// Screens on real threads whose server holds the first exchange it is sent until the test releases it: what
// a screen asks for meanwhile must wait behind it, and reach the server in the order asked.
struct RequestLaneTest : ::testing::Test, test::ScreenFixture {
    RequestLaneTest() { settings.setObject(Value("grandhotel"), "CheckoutHotelName"); }
    // The held exchange is let go before the threads are waited for.
    ~RequestLaneTest() override { server.release(); }

    /// Runs the main thread until the server has taken in `count` exchanges; the pages it took in.
    Pages arrivedOnce(std::size_t count) {
        // A timeout fails the expectation, but the pages are still handed back, so the caller's
        // comparison shows what did arrive.
        EXPECT_TRUE(processEventsUntil([&] { return server.arrived().size() >= count; }));
        return server.arrived();
    }
    // True once the server is holding an exchange. Tests wait for this before asking for more, so
    // later exchanges on that lane queue behind the held one.
    bool firstHeld() {
        return processEventsUntil([&] { return server.holding(); });
    }

    // Declared before the connection that refers to it, so it is built before it and destroyed
    // after it.
    test::HoldingTransport server;
    ServerConnection heldConnection{server, hosts()};
    QtDispatcher threads;
    // Unlike the fixture's own context, this one sends through the holding server and runs
    // background work on real threads.
    ScreenContext live{settings, identity, heldConnection, scheduler, threads, alerts,
                       busyView, content,  navigator,      camera,    pictures};
};

TEST_F(RequestLaneTest, AScreensExchangesWaitBehindItsHeldOneWhileAnotherScreensGoOut) {
    ScreenRequests first(live);
    ScreenRequests second(live);
    Pages answered;
    const auto note = [&answered](std::string name) {
        return [&answered, name](const NetResult<std::string>&) { answered.push_back(name); };
    };
    first.postInBackground({Endpoints::diningInProgress, {}}, note("first mark"));
    ASSERT_TRUE(firstHeld());
    first.fetchInBackground({Endpoints::checkInImage, {}, "grandhotel"},
                            [&answered](const NetResult<Bytes>&) { answered.push_back("first picture"); });
    first.getInBackground({Endpoints::remotePrintLookup, {"1", "a@example.com"}}, note("first lookup"));
    second.postInBackground({Endpoints::diningUpdateItems, {}}, note("second"));

    // Only the second screen can be answered while the first screen's post is held, so the first
    // answer to come back must be its answer.
    ASSERT_TRUE(processEventsUntil([&] { return !answered.empty(); }));
    EXPECT_EQ(answered, Pages{"second"}) << "the second screen does not wait for the first";
    EXPECT_EQ(server.arrived(), Pages{"ipadorders_updateitems.php"});

    // Once released, the first screen's queued fetch and read follow its post in the order asked.
    server.release();
    ASSERT_TRUE(processEventsUntil([&] { return answered.size() == 4; }));
    EXPECT_EQ(server.arrived(), (Pages{"ipadorders_updateitems.php", "ipadorders_inprogress.php",
                                       "ipad_list_image.php", "zova_email_retrieve.asp"}));
    EXPECT_EQ(answered, (Pages{"second", "first mark", "first picture", "first lookup"}));
}

// Stores order 431 with items 11 and 12, all stamped ten minutes before the clock's start, and
// shows them on a dining board before any test opens a detail.
struct DiningLaneTest : RequestLaneTest {
    DiningLaneTest() {
        const Value order = json(R"({"orderID":"431","timestamp":")" + tenMinutesAgo +
                                 R"(","destination":"1204","updateTime":")" + tenMinutesAgo +
                                 R"(","status":"1","strType":"arrayAllFoods","orderTotal":"19.97"})");
        Array items;
        for (const char* itemID : {"11", "12"})
            items.push_back(DiningBoardList::recordOf(
                json(R"({"itemID":")" + std::string(itemID) +
                     R"(","orderID":"431","description":"Soup","amount":"2.99","qty":"1","status":"4",)"
                     R"("Datetime":")" +
                     tenMinutesAgo + R"(","updateTime":")" + tenMinutesAgo + R"("})"),
                DiningBoardList::items().keys));
        settings.setObject(Value(Array{DiningBoardList::recordOf(order, DiningBoardList::orders().keys)}),
                           "DiningStatus");
        settings.setObject(Value(std::move(items)), "DiningStatusDetail");
        board.orders().showStored();
        board.items().showStored();
    }

    // A member of the derived fixture, so it is built after the base's live context that it is
    // given.
    DiningStatusViewController board{live};
};

TEST_F(DiningLaneTest, AQuickOpenAndCloseWithdrawsTheMarkAfterItAndTheBoardPollsLast) {
    board.showDetailsAt(0);
    ASSERT_TRUE(firstHeld());
    // The mark sent on opening the detail is held, so this cancel's withdrawal queues behind it on
    // the same lane.
    board.detail()->cancel();
    server.release();
    EXPECT_EQ(arrivedOnce(3), (Pages{"ipadorders_inprogress.php", "ipadorders_canceledit.php",
                                     "ipadorders_orders_list.php"}));
}

TEST_F(DiningLaneTest, AnUpdatesTicksAndWithdrawalReachTheServerBeforeTheBoardsNextPoll) {
    board.showDetailsAt(0);
    ASSERT_TRUE(firstHeld());
    board.detail()->tickLine(1);
    board.detail()->update();
    server.release();
    EXPECT_EQ(arrivedOnce(6), (Pages{"ipadorders_inprogress.php", "ipadorders_updateorders.php",
                                     "ipadorders_updateitems.php", "ipadorders_updateitems.php",
                                     "ipadorders_canceledit.php", "ipadorders_orders_list.php"}));
}

TEST_F(DiningLaneTest, TheBoardClosedBehindTheDetailStillWithdrawsTheMark) {
    board.showDetailsAt(0);
    ASSERT_TRUE(firstHeld());
    // Closing the board while its detail is open still sends the withdrawal. No poll is among the
    // two pages awaited.
    board.backBtnClick();
    server.release();
    EXPECT_EQ(arrivedOnce(2), (Pages{"ipadorders_inprogress.php", "ipadorders_canceledit.php"}));
}

struct CheckInLaneTest : RequestLaneTest {
    // Stores one guest record with the given status under the given settings key, for a board to
    // show.
    void store(const char* key, const char* status) {
        settings.setObject(json(R"([{"Date_Time":")" + tenMinutesAgo + R"(","Guest_Name":"Ann","status":")" +
                                status + R"(","updateTime":")" + tenMinutesAgo + R"("}])"),
                           key);
    }
};

// The card is fetched on opening (held); the mark, due half a second later, has not gone out when the detail
// closes and is dropped; the cancel-edit goes out all the same, before the board's refresh.
TEST_F(CheckInLaneTest, TheCancelEditReachesTheServerBeforeTheCheckInBoardsRefresh) {
    store("CheckinStatus", "1");
    CheckInStatusViewController board(live);
    board.board().showStored();
    board.showDetailsAt(0);
    ASSERT_TRUE(firstHeld());
    // The clock reaches the mark's time while the picture fetch is still held, so the mark can
    // only wait in the lane.
    scheduler.advance(CheckInStatusViewController::inProgressDelay);
    board.detail()->cancel();
    server.release();
    EXPECT_EQ(arrivedOnce(3), (Pages{"ipad_list_image.php", "ipad_canceledit.php", "list_json.php"}));
}

TEST_F(CheckInLaneTest, TheCancelEditReachesTheServerBeforeTheGroupBoardsRefresh) {
    store("GroupCheckInStatus", "0");
    GroupCheckInStatusViewController board(live, [] { return QByteArray("placeholder"); });
    board.board().showStored();
    board.showDetailsAt(0);
    ASSERT_TRUE(firstHeld());
    // The group board's first exchange is its in-progress mark rather than a picture fetch, so
    // that mark is the one held.
    board.detail()->cancel();
    server.release();
    EXPECT_EQ(arrivedOnce(3),
              (Pages{"ipad_group_inprogress.php", "ipad_group_canceledit.php", "list_group_json.php"}));
}

} // namespace
} // namespace hallwise
