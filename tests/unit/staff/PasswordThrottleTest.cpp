/*
 * Checks PasswordThrottle, which keeps a failure count and a wait in a SettingsStore under a given
 * key. The first two failures cost nothing, and then the wait starts at 30 s and doubles up to 300
 * s. Because the record lives in the store, other throttles and later stores on the same folder
 * read the same count. A damaged record is read within bounds.
 */
#include "staff/PasswordThrottle.h"

#include "TempDataDir.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using std::chrono::seconds;

// Every test measures from this fixed time point instead of the real clock.
const PasswordThrottle::TimePoint start{std::chrono::milliseconds(1'000'000'000)};

struct PasswordThrottleTest : ::testing::Test {
    test::TempDataDir dir;
    SettingsStore settings{dir.path()};
    // Declared last, so the throttle is built from a store that already exists, which in turn is
    // built on the existing folder.
    PasswordThrottle throttle{settings, SettingsKeys::StaffPasswordThrottle};
};

TEST_F(PasswordThrottleTest, WaitDoublesUpToTheLongestAndAClockSetBackNeverLengthensIt) {
    // The wait doubles each time until 240 s; the next doubling would give 480 s, which is capped
    // at 300 s.
    const seconds expected[] = {seconds(0),   seconds(0),   seconds(30),  seconds(60),
                                seconds(120), seconds(240), seconds(300), seconds(300)};
    for (const seconds wait : expected) {
        throttle.recordFailure(start);
        EXPECT_EQ(throttle.remainingWait(start), wait);
    }
    EXPECT_EQ(throttle.failures(), 8);
    // A clock set back five hours still reports 300 s, never more.
    EXPECT_EQ(throttle.remainingWait(start - std::chrono::hours(5)), seconds(300));
    EXPECT_EQ(throttle.remainingWait(start + seconds(299)), seconds(1));
    EXPECT_EQ(throttle.remainingWait(start + seconds(300)), seconds(0));
}

// The count and the wait are the store's: a new throttle, and a new store on the same folder after a
// restart, carry on where the last one stopped; each key counts on its own; a success starts afresh.
TEST_F(PasswordThrottleTest, TheCountAndTheWaitOutliveTheThrottleAndARestart) {
    for (int i = 0; i < 4; ++i)
        throttle.recordFailure(start);
    const PasswordThrottle again(settings, SettingsKeys::StaffPasswordThrottle);
    EXPECT_EQ(again.failures(), 4);

    SettingsStore restarted(dir.path());
    PasswordThrottle reopened(restarted, SettingsKeys::StaffPasswordThrottle);
    EXPECT_EQ(reopened.failures(), 4);
    // Four failures set a 60 s wait from start, so 40 s remain 20 s later.
    EXPECT_EQ(reopened.remainingWait(start + seconds(20)), seconds(40));
    EXPECT_EQ(PasswordThrottle(restarted, SettingsKeys::FrontDeskPasswordThrottle).failures(), 0);

    // The fifth failure at +60 s starts a new 120 s wait from that moment.
    reopened.recordFailure(start + seconds(60));
    EXPECT_EQ(reopened.remainingWait(start + seconds(60)), seconds(120));
    reopened.recordSuccess();
    SettingsStore afterSuccess(dir.path());
    EXPECT_EQ(PasswordThrottle(afterSuccess, SettingsKeys::StaffPasswordThrottle).failures(), 0);
    // The original throttle reads the same store, so it also sees the cleared record.
    EXPECT_EQ(throttle.remainingWait(start + seconds(60)), seconds(0));
}

// A damaged record never locks staff out for longer than the longest wait, nor counts below zero.
TEST_F(PasswordThrottleTest, ADamagedRecordIsReadWithinBounds) {
    // Text fields read as zero, and negative values are raised to zero. In "a wait of years", 2^40
    // failures read as 1,000,000 and a 2^50 wait as 300 s.
    const struct {
        const char* name;
        Value stored;
        int failures;
        seconds wait;
    } cases[] = {
        {"not a record", Value("7"), 0, seconds(0)},
        {"texts",
         Value(Dictionary{{"Failures", Value("x")}, {"WaitStart", Value("y")}, {"Wait", Value("z")}}), 0,
         seconds(0)},
        {"negative", Value(Dictionary{{"Failures", Value(-9)}, {"WaitStart", Value(0)}, {"Wait", Value(-5)}}),
         0, seconds(0)},
        {"a wait of years",
         Value(Dictionary{{"Failures", Value(std::int64_t(1) << 40)},
                          {"WaitStart", Value(std::int64_t(start.time_since_epoch().count()))},
                          {"Wait", Value(std::int64_t(1) << 50)}}),
         1'000'000, seconds(300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is written raw through the store, bypassing the throttle.
        settings.setObject(c.stored, SettingsKeys::StaffPasswordThrottle);
        EXPECT_EQ(throttle.failures(), c.failures);
        EXPECT_EQ(throttle.remainingWait(start), c.wait);
    }
    // After the last case's count of 1,000,000, one more failure gives the longest wait, not an
    // overflowed one.
    throttle.recordFailure(start);
    EXPECT_EQ(throttle.remainingWait(start), seconds(300));
}

} // namespace
} // namespace hallwise
