#include "screens/InnerNavigator.h"

#include "FakeBoard.h"
#include "ScreenFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

struct InnerNavigatorTest : ::testing::Test, test::ScreenFixture {
    InnerNavigator::Screen board(const char* name, const char* file) {
        return {name, QString::fromLatin1(file), [this](ScreenContext& inner) -> std::unique_ptr<QObject> {
                    ++made;
                    innerNavigator = &inner.navigator;
                    return std::make_unique<QObject>();
                }};
    }

    int made = 0;
    ScreenNavigator* innerNavigator = nullptr;
};

// A page's Status opens its board over the front desk (the form stays); Back closes it; the board is kept.
TEST_F(InnerNavigatorTest, BoardsOpenOverTheFrontDeskAndAreKept) {
    InnerNavigator navigator(context, {board("checkInStatus", "checkin/CheckInStatusView"),
                                       board("groupCheckInStatus", "checkin/GroupCheckInStatusView")});
    QSignalSpy shown(&navigator, &InnerNavigator::shownChanged);

    ASSERT_TRUE(navigator.context().navigator.showScreen("checkInStatus"));
    EXPECT_EQ(navigator.shownFile(), "checkin/CheckInStatusView");
    ASSERT_NE(navigator.shownController(), nullptr);
    EXPECT_EQ(innerNavigator, &navigator) << "the board closes itself through the front desk";
    QObject* first = navigator.shownController();

    navigator.hideScreen("groupCheckInStatus"); // not the one shown
    EXPECT_EQ(navigator.shownController(), first);
    navigator.hideScreen("checkInStatus");
    EXPECT_EQ(navigator.shownController(), nullptr);
    EXPECT_TRUE(navigator.shownFile().isEmpty());

    navigator.showScreen("checkInStatus");
    EXPECT_EQ(navigator.shownController(), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(shown.count(), 3);
    EXPECT_TRUE(this->navigator.calls().isEmpty()) << "nothing reached the main screen";
}

// Home and any screen the front desk does not hold go on to the main screen.
TEST_F(InnerNavigatorTest, OtherNamesGoToTheMainScreen) {
    InnerNavigator navigator(context, {board("checkInStatus", "checkin/CheckInStatusView")});
    navigator.context().navigator.hideScreen("checkInOut");
    navigator.context().navigator.showScreen("dining");
    EXPECT_EQ(this->navigator.calls(), QStringList({"hide checkInOut", "show dining"}));
    EXPECT_EQ(navigator.shownController(), nullptr);
}

TEST_F(InnerNavigatorTest, ABoardThatCannotBeMadeIsNotShown) {
    InnerNavigator navigator(context, {{"checkInStatus", "checkin/CheckInStatusView", {}}});
    EXPECT_FALSE(navigator.showScreen("checkInStatus"));
    EXPECT_EQ(navigator.shownController(), nullptr);
}

// The holder goes: every board made so far stops, the one shown and the ones shown before; boards never
// made are not made for it, and a screen without timers is left alone.
TEST_F(InnerNavigatorTest, StoppingTimersReachesEveryBoardMade) {
    int stops = 0;
    auto fakeBoard = [&stops](const char* name) {
        return InnerNavigator::Screen{name, QString::fromLatin1(name),
                                      [&stops](ScreenContext&) -> std::unique_ptr<QObject> {
                                          return std::make_unique<test::FakeBoard>(stops);
                                      }};
    };
    InnerNavigator navigator(
        context, {fakeBoard("services"), fakeBoard("dining"), fakeBoard("checkIn"), board("plain", "plain")});
    navigator.showScreen("services");
    navigator.showScreen("dining");
    navigator.showScreen("plain");
    EXPECT_EQ(navigator.shownName(), "plain");

    navigator.stopTimers();
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(made, 1);
}

} // namespace
} // namespace hallwise
