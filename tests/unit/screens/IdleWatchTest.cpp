#include "screens/IdleWatch.h"

#include "ManualScheduler.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using namespace std::chrono_literals;
using Kind = IdleWatch::Rule::Kind;

// An idle watch whose rule the test sets, counting the resets.
struct IdleKiosk {
    test::ManualScheduler scheduler;
    IdleWatch::Rule rule;
    int resets = 0;
    IdleWatch watch{scheduler, [this] { return rule; }, [this] { ++resets; }};
};

TEST(IdleWatchTest, EachRuleCountsDownAfterItsIdleTimeThenResets) {
    const struct {
        const char* name;
        IdleWatch::Rule rule;
        std::chrono::milliseconds countDownAfter; // zero: never
    } cases[] = {
        {"guest", {Kind::Guest, 10min}, 120s},
        {"staff, ten minutes", {Kind::Staff, 10min}, 10min},
        {"staff, one minute", {Kind::Staff, 1min}, 1min},
        {"staff, never", {Kind::None, 0min}, 0s},
        {"start state", {Kind::None, 10min}, 0s},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        IdleKiosk kiosk;
        kiosk.rule = row.rule;
        kiosk.watch.touched();
        if (row.countDownAfter.count() == 0) {
            kiosk.scheduler.advance(24h);
            EXPECT_FALSE(kiosk.watch.countDownShown());
            EXPECT_EQ(kiosk.resets, 0);
            continue;
        }
        kiosk.scheduler.advance(row.countDownAfter - 1s);
        EXPECT_FALSE(kiosk.watch.countDownShown());
        kiosk.scheduler.advance(1s);
        EXPECT_TRUE(kiosk.watch.countDownShown());
        EXPECT_EQ(kiosk.watch.secondsLeft(), IdleWatch::countDownStart);
        kiosk.scheduler.advance(29s);
        EXPECT_EQ(kiosk.watch.secondsLeft(), 1);
        EXPECT_EQ(kiosk.resets, 0);
        kiosk.scheduler.advance(1s);
        EXPECT_EQ(kiosk.resets, 1);
        EXPECT_FALSE(kiosk.watch.countDownShown());
        kiosk.scheduler.advance(24h); // once reset, it waits for the next touch
        EXPECT_EQ(kiosk.resets, 1);
    }
}

// A tap at the start state opens a screen only after its fade: the rule asked when the time is up counts.
TEST(IdleWatchTest, TheRuleInForceWhenTheIdleTimeIsUpDecides) {
    IdleKiosk kiosk;
    kiosk.rule = {Kind::None, 10min};
    kiosk.watch.touched();
    kiosk.scheduler.advance(600ms);
    kiosk.rule.kind = Kind::Guest;
    kiosk.scheduler.advance(120s - 600ms);
    EXPECT_TRUE(kiosk.watch.countDownShown());

    // A staff member logged in meanwhile: the check at two minutes waits on to the staff's ten.
    kiosk.watch.touched();
    kiosk.rule.kind = Kind::Staff;
    kiosk.scheduler.advance(120s);
    EXPECT_FALSE(kiosk.watch.countDownShown());
    kiosk.scheduler.advance(8min - 1s);
    EXPECT_FALSE(kiosk.watch.countDownShown());
    kiosk.scheduler.advance(1s);
    EXPECT_TRUE(kiosk.watch.countDownShown());
}

TEST(IdleWatchTest, MoreTimeOrATouchEndsTheCountDownAndStopEndsEverything) {
    IdleKiosk kiosk;
    kiosk.rule = {Kind::Guest, 10min};
    kiosk.watch.touched();
    kiosk.scheduler.advance(120s + 10s);
    ASSERT_EQ(kiosk.watch.secondsLeft(), 20);
    kiosk.watch.moreTime();
    EXPECT_FALSE(kiosk.watch.countDownShown());
    EXPECT_EQ(kiosk.watch.secondsLeft(), IdleWatch::countDownStart);
    kiosk.scheduler.advance(119s);
    EXPECT_FALSE(kiosk.watch.countDownShown());
    kiosk.scheduler.advance(1s);
    EXPECT_TRUE(kiosk.watch.countDownShown());

    kiosk.watch.stop();
    EXPECT_FALSE(kiosk.watch.countDownShown());
    kiosk.scheduler.advance(24h);
    EXPECT_EQ(kiosk.resets, 0);
}

} // namespace
} // namespace hallwise
