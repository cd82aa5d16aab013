/*
 * Checks that FrontDeskNavigator shows its named boards over the front desk, builds each board
 * once through its factory and reuses it afterwards, and passes any name it does not hold on to
 * the fixture's main navigator. board() makes a Screen entry whose factory counts its builds and
 * records the navigator found in the context it is given.
 */
#include "frontdesk/FrontDeskNavigator.h"

#include "ScreenFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

struct FrontDeskNavigatorTest : ::testing::Test, test::ScreenFixture {
    FrontDeskNavigator::Screen board(const char* name, const char* file) {
        // The factory receives the board's ScreenContext; keeping its navigator shows which
        // navigator a board closes itself through.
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
TEST_F(FrontDeskNavigatorTest, BoardsOpenOverTheFrontDeskAndAreKept) {
    FrontDeskNavigator navigator(context, {board("checkInStatus", "checkin/CheckInStatusView"),
                                           board("groupCheckInStatus", "checkin/GroupCheckInStatusView")});
    QSignalSpy shown(&navigator, &FrontDeskNavigator::shownChanged);

    // The show goes through the navigator the front desk places in its own context, the one its
    // boards receive.
    ASSERT_TRUE(navigator.context().navigator.showScreen("checkInStatus"));
    EXPECT_EQ(navigator.shownFile(), "checkin/CheckInStatusView");
    ASSERT_NE(navigator.shownController(), nullptr);
    EXPECT_EQ(innerNavigator, &navigator) << "the board closes itself through the front desk";
    QObject* first = navigator.shownController();

    // Hiding a name that is not shown leaves the shown board in place.
    navigator.hideScreen("groupCheckInStatus"); // not the one shown
    EXPECT_EQ(navigator.shownController(), first);
    navigator.hideScreen("checkInStatus");
    EXPECT_EQ(navigator.shownController(), nullptr);
    EXPECT_TRUE(navigator.shownFile().isEmpty());

    navigator.showScreen("checkInStatus");
    EXPECT_EQ(navigator.shownController(), first);
    EXPECT_EQ(made, 1);
    // Three changes are counted: the first show, the hide and the second show.
    EXPECT_EQ(shown.count(), 3);
    // this->navigator is the fixture's main navigator, not the local front desk one.
    EXPECT_TRUE(this->navigator.calls().isEmpty()) << "nothing reached the main screen";
}

// Home and any screen the front desk does not hold go on to the main screen.
TEST_F(FrontDeskNavigatorTest, OtherNamesGoToTheMainScreen) {
    FrontDeskNavigator navigator(context, {board("checkInStatus", "checkin/CheckInStatusView")});
    navigator.context().navigator.hideScreen("checkInOut");
    navigator.context().navigator.showScreen("dining");
    // The main navigator logs each call it receives as "hide <name>" or "show <name>".
    EXPECT_EQ(this->navigator.calls(), QStringList({"hide checkInOut", "show dining"}));
    EXPECT_EQ(navigator.shownController(), nullptr);
}

TEST_F(FrontDeskNavigatorTest, ABoardThatCannotBeMadeIsNotShown) {
    // An empty factory means the board cannot be made, so showScreen returns false.
    FrontDeskNavigator navigator(context, {{"checkInStatus", "checkin/CheckInStatusView", {}}});
    EXPECT_FALSE(navigator.showScreen("checkInStatus"));
    EXPECT_EQ(navigator.shownController(), nullptr);
}

} // namespace
} // namespace hallwise
