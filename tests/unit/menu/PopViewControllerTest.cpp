#include "menu/PopViewController.h"

#include "KioskStores.h"
#include "ManualScheduler.h"
#include "QtPdfPageWriter.h"
#include "RecordingAlerts.h"
#include "RecordingTransport.h"
#include "net/ServerConnection.h"

#include <QObject>

#include <gtest/gtest.h>

#include <vector>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

/// A viewer over a kiosk's stores on a temporary folder, a recording transport and recorded alerts.
class PopViewControllerTest : public ::testing::Test, protected test::KioskStores {
protected:
    PopViewControllerTest() {
        QObject::connect(&controller, &PopViewController::closeRequested, [this] { ++closeCount; });
        QObject::connect(&controller, &PopViewController::cdSecondsChanged,
                         [this] { labels.push_back(controller.lblCDSeconds()); });
        controller.viewDidLoad();
    }

    test::ManualScheduler scheduler;
    test::RecordingTransport transport;
    ServerConnection connection{transport, hosts()};
    QtPdfPageWriter pdfWriter;
    test::RecordingAlerts alerts;
    ContentStore webpages = content.webpagesStore();
    PopViewController controller{{scheduler, settings, webpages, bundle, identity, connection, pdfWriter,
                                  dir.temporaryPath(), &alerts}};
    int closeCount = 0;
    std::vector<QString> labels;
};

TEST_F(PopViewControllerTest, StartsIdleWithTheCountDownHiddenAtThirty) {
    EXPECT_TRUE(controller.isIdleTimerActive());
    EXPECT_FALSE(controller.countDownShown());
    EXPECT_EQ(controller.cdSeconds(), 30);
    EXPECT_EQ(controller.lblCDSeconds(), "30");
}

TEST_F(PopViewControllerTest, ClosesOneHundredFiftySecondsAfterTheLastTouch) {
    scheduler.advance(100s);
    controller.pageTouched();
    scheduler.advance(120s - 1ms);
    EXPECT_FALSE(controller.countDownShown());
    scheduler.advance(1ms);
    EXPECT_TRUE(controller.countDownShown());
    EXPECT_EQ(controller.cdSeconds(), 30);
    scheduler.advance(30s - 1ms);
    EXPECT_EQ(closeCount, 0);
    EXPECT_EQ(controller.cdSeconds(), 1);
    scheduler.advance(1ms);
    EXPECT_EQ(closeCount, 1);
    EXPECT_EQ(controller.cdSeconds(), 0);
    EXPECT_FALSE(controller.isIdleTimerActive());
    scheduler.advance(600s);
    EXPECT_EQ(closeCount, 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(PopViewControllerTest, CountDownShowsEverySecondFromTwentyNineToZero) {
    scheduler.advance(150s);
    std::vector<QString> expected;
    for (int seconds = 29; seconds >= 0; --seconds)
        expected.push_back(QString::number(seconds));
    EXPECT_EQ(labels, expected);
}

TEST_F(PopViewControllerTest, TouchDuringTheCountDownDoesNotStopIt) {
    scheduler.advance(125s);
    controller.pageTouched();
    EXPECT_TRUE(controller.countDownShown());
    scheduler.advance(25s);
    EXPECT_EQ(closeCount, 1);
}

TEST_F(PopViewControllerTest, CancelledCountDownRestartsTheWholeIdlePeriod) {
    scheduler.advance(140s);
    ASSERT_EQ(controller.cdSeconds(), 10);
    controller.cancelCountDown();
    EXPECT_FALSE(controller.countDownShown());
    EXPECT_EQ(controller.lblCDSeconds(), "30");
    scheduler.advance(150s - 1ms);
    EXPECT_EQ(closeCount, 0);
    EXPECT_EQ(controller.cdSeconds(), 1);
    scheduler.advance(1ms);
    EXPECT_EQ(closeCount, 1);
}

TEST_F(PopViewControllerTest, StoppedIdleTimerNeverCountsDown) {
    controller.stopIdleTimer();
    scheduler.advance(1000s);
    EXPECT_FALSE(controller.countDownShown());
    EXPECT_EQ(closeCount, 0);
}

TEST_F(PopViewControllerTest, CloseButtonStopsARunningCountDown) {
    scheduler.advance(130s);
    controller.btnCloseClick();
    EXPECT_EQ(closeCount, 1);
    scheduler.advance(100s);
    EXPECT_EQ(closeCount, 1);
    EXPECT_EQ(controller.cdSeconds(), 20);
}

} // namespace
} // namespace hallwise
