/*
 * Checks QtScheduler against a running Qt event loop. One-shot timers and delayed calls fire in
 * due order, while a timer that is cancelled or whose handle is dropped never fires. A repeating
 * timer stops when it is cancelled or when its own callback drops its handle. A delayed call dies
 * with its context object or with its scheduler, and now() reads the system clock in milliseconds.
 * Each test waits with processEventsUntil, then keeps the loop running with processEventsFor so
 * that any late or unwanted callback would still show up.
 */
#include "QtScheduler.h"
#include "EventLoopWait.h"

#include <QDateTime>
#include <QObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

using Log = std::vector<std::string>;

TEST(QtSchedulerTest, TimersAndDelayedCallsFireInOrderAndCancelledOnesNever) {
    QtScheduler scheduler;
    Log log;
    // Each recorded callback holds its own copy of the name, so it stays valid after the temporary
    // string is gone; only the log is captured by reference.
    auto record = [&log](std::string name) { return [&log, name] { log.push_back(name); }; };
    auto second = scheduler.scheduleOnce(60ms, record("second"));
    scheduler.after(20ms, record("first"));
    auto third = scheduler.scheduleOnce(100ms, record("third"));
    auto cancelled = scheduler.scheduleOnce(40ms, record("cancelled"));
    // Resetting this handle below must stop its timer just as cancel() does, so neither 40 ms
    // entry may appear in the log.
    auto dropped = scheduler.scheduleOnce(40ms, record("dropped"));
    cancelled->cancel();
    dropped.reset();
    EXPECT_TRUE(second->isActive());
    EXPECT_FALSE(cancelled->isActive());

    ASSERT_TRUE(processEventsUntil([&] { return log.size() >= 3; }));
    // The extra time lets any stray callback reach the log before the order is checked.
    processEventsFor(50ms);

    EXPECT_EQ(log, Log({"first", "second", "third"}));
    EXPECT_FALSE(second->isActive());
}

TEST(QtSchedulerTest, RepeatingTimerFiresUntilItsCallbackDropsIt) {
    QtScheduler scheduler;
    int ticks = 0;
    std::unique_ptr<Timer> timer;
    timer = scheduler.scheduleRepeating(10ms, [&] {
        // The callback resets the very handle whose timer is running it; the test requires that
        // this is allowed and that it ends the ticks.
        if (++ticks == 3)
            timer.reset();
    });
    ASSERT_TRUE(processEventsUntil([&] { return ticks >= 3; }));
    // 60 ms is six more 10 ms periods, in which a timer that was still alive would have ticked
    // again.
    processEventsFor(60ms);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timer, nullptr);
}

TEST(QtSchedulerTest, CancelledRepeatingTimerStops) {
    QtScheduler scheduler;
    int ticks = 0;
    auto timer = scheduler.scheduleRepeating(5ms, [&] { ++ticks; });
    ASSERT_TRUE(processEventsUntil([&] { return ticks >= 2; }));
    timer->cancel();
    EXPECT_FALSE(timer->isActive());
    const int atCancel = ticks;
    processEventsFor(40ms);
    EXPECT_EQ(ticks, atCancel);
}

TEST(QtSchedulerTest, DelayedCallIsDroppedWithItsContextOrItsScheduler) {
    int fired = 0;
    {
        QtScheduler scheduler;
        auto context = std::make_unique<QObject>();
        scheduler.after(10ms, context.get(), [&] { fired += 1; });
        // The context goes before its 10 ms have passed, and the scheduler goes at the end of the
        // block, so neither call may run.
        context.reset();
        scheduler.after(10ms, [&] { fired += 10; });
    }
    QtScheduler scheduler;
    bool done = false;
    scheduler.after(30ms, [&] { done = true; });
    // A second scheduler's 30 ms call keeps the loop turning long enough for either dropped call
    // to have fired.
    ASSERT_TRUE(processEventsUntil([&] { return done; }));
    EXPECT_EQ(fired, 0);
}

TEST(QtSchedulerTest, NowIsTheSystemClock) {
    QtScheduler scheduler;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // The count is compared with QDateTime milliseconds, so now() must count milliseconds since
    // the epoch.
    const qint64 now = scheduler.now().time_since_epoch().count();
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}
