// What every board's screen does the same way: stopTimer() stops the polls and drops the answer still to
// come; Back closes the board, stopping its polls unless the board keeps them going (check-out).
#include "boards/BoardScreen.h"

#include "ScreenFixture.h"
#include "checkin/CheckInStatusViewController.h"
#include "checkin/GroupCheckInStatusViewController.h"
#include "checkout/CheckOutStatusViewController.h"
#include "dining/DiningStatusViewController.h"
#include "services/ServicesStatusViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

// Each test loops over every board kind, building each one on the shared fixture's context,
// transport, scheduler and navigator.
struct BoardScreenTest : ::testing::Test, test::ScreenFixture {
    BoardScreenTest() {
        // Set in the constructor, before any board in the loops is made.
        settings.setObject(Value("Zede-Dezur-001"), "MenuName");
        settings.setObject(Value("0"), "CheckOutAutoAnswer");
    }

    // One board kind: its name as the navigator reports it, how to build it, and whether it should
    // still poll after Back.
    struct Board {
        const char* name;
        std::function<std::unique_ptr<BoardScreen>(ScreenContext& context)> make;
        bool pollsAfterBack;
    };
    static std::vector<Board> boards() {
        return {
            {"checkInStatus",
             [](ScreenContext& c) { return std::make_unique<CheckInStatusViewController>(c); }, false},
            {"groupCheckInStatus",
             [](ScreenContext& c) { return std::make_unique<GroupCheckInStatusViewController>(c, nullptr); },
             false},
            {"diningStatus", [](ScreenContext& c) { return std::make_unique<DiningStatusViewController>(c); },
             false},
            {"serviceStatus",
             [](ScreenContext& c) { return std::make_unique<ServicesStatusViewController>(c); }, false},
            {"checkOutStatus",
             [](ScreenContext& c) {
                 // The check-out board alone is built from an Environment rather than the bare
                 // context.
                 return std::make_unique<CheckOutStatusViewController>(
                     CheckOutStatusViewController::Environment{
                         c, {}, nullptr, [](std::uint32_t) { return 0u; }});
             },
             true},
        };
    }
    /// Lets the polls go out; each finds an empty list.
    void answerPolls() {
        // At most four rounds. Each queues an empty-list answer and drains the dispatcher, and the
        // loop stops early once no background work is pending, so a board that keeps polling
        // cannot make it run forever.
        for (int poll = 0; poll < 4 && dispatcher.pendingBackgroundCount() > 0; ++poll) {
            transport.queueAnswer(200, "[]");
            dispatcher.drain();
        }
    }
};

TEST_F(BoardScreenTest, StopTimerStopsThePollsAndDropsTheAnswerStillToCome) {
    for (const Board& b : boards()) {
        SCOPED_TRACE(b.name);
        std::unique_ptr<BoardScreen> board = b.make(context);
        // Showing the table starts a poll, which the next assert checks is pending before anything
        // else happens.
        board->populateTable();
        ASSERT_GT(dispatcher.pendingBackgroundCount(), 0) << "a poll is out";
        board->stopTimer();
        answerPolls();
        // stopTimer came before any answer arrived, so the freshness text is still empty.
        EXPECT_EQ(board->freshness()->confirmedText(), "") << "the answer was dropped";
        const std::size_t sent = transport.requestCount();
        // Advancing a minute lets any poll timer that survived the stop fire.
        scheduler.advance(1min);
        answerPolls();
        EXPECT_EQ(transport.requestCount(), sent) << "no poll after the stop";

        // Showing the board again after a stop must restart polling and accept the answer this
        // time.
        board->populateTable();
        answerPolls();
        EXPECT_GT(transport.requestCount(), sent) << "shown again, it polls again";
        EXPECT_NE(board->freshness()->confirmedText(), "");
        board->stopTimer();
    }
}

TEST_F(BoardScreenTest, BackClosesTheBoardAndStopsItsPollsUnlessTheBoardKeepsThem) {
    for (const Board& b : boards()) {
        SCOPED_TRACE(b.name);
        // Cleared for each board, so the single hide call compared is this board's own.
        navigator.clear();
        std::unique_ptr<BoardScreen> board = b.make(context);
        board->populateTable();
        answerPolls();
        board->updateEntries();
        board->backBtnClick();
        EXPECT_EQ(navigator.calls(), QStringList{QStringLiteral("hide %1").arg(b.name)});
        answerPolls();
        const std::size_t sent = transport.requestCount();
        scheduler.advance(1min);
        answerPolls();
        // Only the check-out entry has pollsAfterBack set, so only it may send more requests after
        // Back.
        EXPECT_EQ(transport.requestCount() > sent, b.pollsAfterBack);
        // Stops a board that kept polling, so its polls do not run into the next board's round.
        board->stopTimer();
    }
}

} // namespace
} // namespace hallwise
