/*
 * Tests a hand-driven clock whose timers fire only inside advance. Each timer fires at its due
 * time with now() set to that time, and timers due at the same time fire in the order they were
 * scheduled. scheduleOnce and scheduleRepeating return handles that stop the timer when cancelled
 * or destroyed, while after() keeps no handle. A context object passed to after() drops the
 * delayed call if the object is destroyed first. Timers scheduled from inside a callback fire
 * within the same advance if they fall due before it ends.
 */
#include "ManualScheduler.h"

#include <QObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hallwise;
using hallwise::test::ManualScheduler;
using namespace std::chrono_literals;

namespace {

// Records each callback's name together with the time since the scheduler's default start at which
// it fired; the callbacks capture this, so the recorder must outlive every timer it fed.
struct Recorder {
    ManualScheduler& scheduler;
    std::vector<std::pair<std::string, std::chrono::milliseconds>> fired;

    Scheduler::Callback record(std::string name) {
        return [this, name] { fired.emplace_back(name, elapsed()); };
    }
    std::chrono::milliseconds elapsed() const { return scheduler.now() - ManualScheduler::defaultStart; }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& entry : fired)
            result.push_back(entry.first);
        return result;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST(ManualSchedulerTest, AdvanceFiresExactlyTheDueTimersInTimeOrder) {
    ManualScheduler scheduler;
    Recorder recorder{scheduler, {}};
    auto a = scheduler.scheduleOnce(100ms, recorder.record("a"));
    scheduler.after(50ms, recorder.record("b"));
    auto c = scheduler.scheduleOnce(300ms, recorder.record("c"));
    // The handles are kept in variables even when unused, because dropping a handle cancels its
    // timer, as the dropped-timer test shows.
    auto sameTimeAsA = scheduler.scheduleOnce(100ms, recorder.record("a2"));

    scheduler.advance(99ms);
    EXPECT_EQ(recorder.names(), Names({"b"}));
    // b is stamped 50ms, not 99ms: the clock stands at each timer's due time while that timer
    // fires and reaches the end of the advance only afterwards.
    EXPECT_EQ(recorder.fired[0].second, 50ms);
    EXPECT_EQ(recorder.elapsed(), 99ms);

    scheduler.advance(1ms);
    // a and a2 are both due at 100ms and fire in the order they were scheduled.
    EXPECT_EQ(recorder.names(), Names({"b", "a", "a2"}));
    EXPECT_FALSE(a->isActive());
    EXPECT_TRUE(c->isActive());

    scheduler.advance(199ms);
    EXPECT_EQ(recorder.fired.size(), 3u);
    scheduler.advance(1ms);
    EXPECT_EQ(recorder.names(), Names({"b", "a", "a2", "c"}));
    EXPECT_EQ(recorder.fired.back().second, 300ms);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST(ManualSchedulerTest, TimersScheduledDuringAnAdvanceFireInTheSameAdvanceWhenDue) {
    ManualScheduler scheduler;
    Recorder recorder{scheduler, {}};
    // Declared outside the callback so that the handle outlives it; a handle dropped at the end of
    // the callback would cancel the timer.
    std::unique_ptr<Timer> later;
    scheduler.after(10ms, [&] {
        recorder.record("outer")();
        scheduler.after(5ms, recorder.record("inner"));
        later = scheduler.scheduleOnce(50ms, recorder.record("later"));
    });
    scheduler.after(12ms, recorder.record("between"));

    scheduler.advance(20ms);

    // inner was scheduled at 10ms for 5ms later, so it falls due at 15ms: after between at 12ms
    // and still inside the 20ms advance.
    EXPECT_EQ(recorder.names(), Names({"outer", "between", "inner"}));
    EXPECT_EQ(recorder.fired[2].second, 15ms);
    EXPECT_TRUE(later->isActive());
    scheduler.advance(40ms);
    EXPECT_EQ(recorder.fired.back().first, "later");
    // later was scheduled at 10ms for 50ms later, so it fires at 60ms, the end of the second
    // advance.
    EXPECT_EQ(recorder.fired.back().second, 60ms);
}

TEST(ManualSchedulerTest, RepeatingTimerFiresEachIntervalUntilCancelled) {
    ManualScheduler scheduler;
    Recorder recorder{scheduler, {}};
    auto timer = scheduler.scheduleRepeating(30ms, recorder.record("tick"));
    scheduler.after(45ms, recorder.record("once"));

    scheduler.advance(100ms);
    // The ticks fall at 30, 60 and 90ms inside the 100ms advance, and the one-off at 45ms lands
    // between the first two.
    ASSERT_EQ(recorder.names(), Names({"tick", "once", "tick", "tick"}));
    EXPECT_EQ(recorder.fired[0].second, 30ms);
    EXPECT_EQ(recorder.fired[2].second, 60ms);
    EXPECT_EQ(recorder.fired[3].second, 90ms);
    EXPECT_TRUE(timer->isActive());

    timer->cancel();
    EXPECT_FALSE(timer->isActive());
    scheduler.advance(1000ms);
    EXPECT_EQ(recorder.fired.size(), 4u);
}

TEST(ManualSchedulerTest, CancelledOrDroppedTimersNeverFire) {
    ManualScheduler scheduler;
    int fired = 0;
    auto cancelled = scheduler.scheduleOnce(10ms, [&] { ++fired; });
    auto dropped = scheduler.scheduleRepeating(10ms, [&] { ++fired; });
    auto selfCancelling = scheduler.scheduleRepeating(10ms, [&] {});
    // Reassigning the handle drops the first repeating timer, so only the second is live; that one
    // resets its own handle from inside its callback after firing once.
    selfCancelling = scheduler.scheduleRepeating(10ms, [&] {
        ++fired;
        selfCancelling.reset();
    });
    cancelled->cancel();
    dropped.reset();

    scheduler.advance(100ms);

    // Only the self-cancelling timer fired, once at 10ms, and pendingCount 0 shows that cancelled
    // and dropped timers left nothing behind.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST(ManualSchedulerTest, DelayedCallIsDroppedWhenItsContextIsGone) {
    ManualScheduler scheduler;
    int fired = 0;
    auto context = std::make_unique<QObject>();
    QObject kept;
    scheduler.after(10ms, context.get(), [&] { fired += 1; });
    scheduler.after(10ms, &kept, [&] { fired += 10; });
    // The first context is destroyed before its call falls due, so only the call tied to kept adds
    // to fired.
    context.reset();
    scheduler.advance(10ms);
    EXPECT_EQ(fired, 10);
}

TEST(ManualSchedulerTest, ClockStartsAtTheGivenTimeAndOnlyMovesWhenAdvanced) {
    const Scheduler::TimePoint start{std::chrono::milliseconds(1'000'000)};
    ManualScheduler scheduler(start);
    EXPECT_EQ(scheduler.now(), start);
    // The time point counts milliseconds from the Unix epoch, so a start of 1'000'000ms reads back
    // as that many milliseconds since the epoch.
    EXPECT_EQ(scheduler.currentDateTime().toMSecsSinceEpoch(), 1'000'000);
    scheduler.advance(150s);
    EXPECT_EQ(scheduler.now(), start + 150s);
}
