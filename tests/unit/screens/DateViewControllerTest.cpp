/*
 * Tests a date-picker pop-over that opens at the manual clock's current moment. It shows that
 * moment on year, month, day, hour and minute wheels, in either GMT or the device's zone, and
 * rebuilds the moment whenever the wheels are set. Parts that name no real time leave the date
 * unchanged and emit no change. present and dismiss track whether the pop-over is shown, and a
 * dismissal is signalled only when it was shown.
 */
#include "screens/DateViewController.h"

#include "ManualScheduler.h"
#include "TestValues.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

// Builds a UTC moment to compare against the picker's date().
QDateTime gmt(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

struct DateViewControllerTest : ::testing::Test {
    test::ManualScheduler scheduler;
    int dismissals = 0;

    std::unique_ptr<DateViewController>
    makePopover(DateViewController::Zone zone = DateViewController::Zone::Gmt) {
        auto popover = std::make_unique<DateViewController>(scheduler, zone);
        // Counts dismissed signals, so the tests can check that dismissing twice, or while hidden,
        // is reported at most once.
        QObject::connect(popover.get(), &DateViewController::dismissed, [this] { ++dismissals; });
        return popover;
    }
};

TEST_F(DateViewControllerTest, ThePickerStartsAtTheClocksTimeShownInGmt) {
    // The clock's default start is midnight GMT, so after 1h30m59s the picker reads 01:30:59; the
    // seconds are kept in date() even though no wheel shows them.
    scheduler.advance(90min + 59s);
    const auto popover = makePopover();
    EXPECT_EQ(popover->date(), gmt(2024, 1, 1, 1, 30).addSecs(59));
    EXPECT_EQ(popover->year(), 2024);
    EXPECT_EQ(popover->month(), 1);
    EXPECT_EQ(popover->day(), 1);
    EXPECT_EQ(popover->hour(), 1);
    EXPECT_EQ(popover->minute(), 30);
    EXPECT_FALSE(popover->shown());
}

TEST_F(DateViewControllerTest, PresentedAtItsAnchorAndDismissedOnceByTheGuest) {
    const auto popover = makePopover();
    popover->dismiss();
    EXPECT_EQ(dismissals, 0) << "a pop-over that is not shown cannot be dismissed";

    popover->present(QRectF(563, 185, 10, 10));
    EXPECT_TRUE(popover->shown());
    EXPECT_EQ(popover->anchorRect(), QRectF(563, 185, 10, 10));
    popover->dismiss();
    popover->dismiss();
    EXPECT_FALSE(popover->shown());
    EXPECT_EQ(dismissals, 1);
}

TEST_F(DateViewControllerTest, TheWheelsSetTheDateInGmtAndImpossibleDatesAreIgnored) {
    const auto popover = makePopover();
    int changes = 0;
    QObject::connect(popover.get(), &DateViewController::dateChanged, [&changes] { ++changes; });

    // Valid parts replace the date and emit dateChanged exactly once.
    popover->setDateParts(2013, 5, 2, 14, 30);
    EXPECT_EQ(popover->date(), gmt(2013, 5, 2, 14, 30));
    EXPECT_EQ(popover->hour(), 14);
    EXPECT_EQ(changes, 1);

    // A 30th of February, month 13, hour 24 and minute 60 each name no moment; the loop checks
    // that every one leaves the previous date in place and adds no change.
    const struct {
        int year, month, day, hour, minute;
    } impossible[] = {{2013, 2, 30, 10, 0}, {2013, 13, 1, 10, 0}, {2013, 5, 2, 24, 0}, {2013, 5, 2, 10, 60}};
    for (const auto& parts : impossible) {
        SCOPED_TRACE(QStringLiteral("%1-%2-%3 %4:%5")
                         .arg(parts.year)
                         .arg(parts.month)
                         .arg(parts.day)
                         .arg(parts.hour)
                         .arg(parts.minute)
                         .toStdString());
        popover->setDateParts(parts.year, parts.month, parts.day, parts.hour, parts.minute);
        EXPECT_EQ(popover->date(), gmt(2013, 5, 2, 14, 30));
    }
    EXPECT_EQ(changes, 1);
}

// In the device's time zone (here Central European, an hour ahead of GMT in winter and two in summer) the
// wheels show and take the device's time; a time the spring change skips does not exist and is ignored.
TEST_F(DateViewControllerTest, InTheDevicesZoneTheWheelsShowAndTakeTheDevicesTime) {
    // The device zone is set before the picker is built, so the picker reads it from the start.
    test::setDeviceTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const auto popover = makePopover(DateViewController::Zone::Device);
    EXPECT_EQ(popover->zone(), DateViewController::Zone::Device);
    // The clock's midnight GMT start shows as hour 1 on a device one hour ahead in winter.
    EXPECT_EQ(popover->date(), gmt(2024, 1, 1, 0, 0)) << "the clock's moment, whatever the zone";
    EXPECT_EQ(popover->hour(), 1);

    popover->setDateParts(2024, 7, 1, 14, 30);
    // 14:30 in July, when the zone is two hours ahead, is 12:30 GMT.
    EXPECT_EQ(popover->date(), gmt(2024, 7, 1, 12, 30));
    EXPECT_EQ(popover->hour(), 14);
    EXPECT_EQ(popover->minute(), 30);

    popover->setDateParts(2024, 3, 31, 2, 30);
    EXPECT_EQ(popover->date(), gmt(2024, 7, 1, 12, 30)) << "02:30 on the night the clocks go forward";
    // 02:30 falls in the hour the spring change skips, so it is ignored; 03:00 that night is
    // already summer time, which makes it 01:00 GMT.
    popover->setDateParts(2024, 3, 31, 3, 0);
    EXPECT_EQ(popover->date(), gmt(2024, 3, 31, 1, 0));
    EXPECT_EQ(popover->day(), 31);
    EXPECT_EQ(popover->hour(), 3);

    // Although it is built after the device zone was set, a GMT picker still takes 14:30 as 14:30
    // GMT.
    const auto inGmt = makePopover();
    inGmt->setDateParts(2024, 7, 1, 14, 30);
    EXPECT_EQ(inGmt->date(), gmt(2024, 7, 1, 14, 30)) << "a GMT picker is not moved by the device's zone";
    EXPECT_EQ(inGmt->hour(), 14);
}

} // namespace
} // namespace hallwise
