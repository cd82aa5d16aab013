#include "services/ManagerStatusViewController.h"

#include "FakeBoard.h"
#include "ScreenFixture.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

struct ManagerStatusViewControllerTest : ::testing::Test, test::ScreenFixture {
    std::unique_ptr<ManagerStatusViewController> make() {
        std::vector<ManagerStatusViewController::Tab> tabs;
        for (const char* name : {"services", "dining", "checkIn", "groupCheckIn", "checkOut"}) {
            tabs.push_back({QString::fromLatin1(name).toUpper(),
                            {name, QStringLiteral("boards/") + QString::fromLatin1(name),
                             [this, name](ScreenContext&) -> std::unique_ptr<QObject> {
                                 made << QString::fromLatin1(name);
                                 return std::make_unique<test::FakeBoard>(stops);
                             }}});
        }
        return std::make_unique<ManagerStatusViewController>(context, std::move(tabs));
    }

    QStringList made;
    int stops = 0;
};

TEST_F(ManagerStatusViewControllerTest, OpensOnTheFirstBoardWithExitLast) {
    auto manager = make();
    EXPECT_EQ(manager->tabTitles(),
              QStringList({"SERVICES", "DINING", "CHECKIN", "GROUPCHECKIN", "CHECKOUT", "Exit"}));
    EXPECT_EQ(manager->selectedTab(), 0);
    EXPECT_EQ(manager->boards()->shownFile(), "boards/services");
    EXPECT_EQ(made, QStringList({"services"}));
}

// A board is made when its tab is first chosen and kept: choosing it again shows the same board.
TEST_F(ManagerStatusViewControllerTest, TabsSwitchBoardsAndKeepThem) {
    auto manager = make();
    QObject* services = manager->boards()->shownController();
    manager->selectTab(4);
    EXPECT_EQ(manager->selectedTab(), 4);
    EXPECT_EQ(manager->boards()->shownFile(), "boards/checkOut");
    manager->selectTab(0);
    EXPECT_EQ(manager->boards()->shownController(), services);
    EXPECT_EQ(made, QStringList({"services", "checkOut"}));

    for (int outside : {-1, 7}) {
        manager->selectTab(outside);
        EXPECT_EQ(manager->selectedTab(), 0);
    }
    EXPECT_TRUE(navigator.calls().isEmpty());
}

// Exit stops every board made, the one shown and the ones left, and closes the screen; the boards never
// shown are not made for it.
TEST_F(ManagerStatusViewControllerTest, ExitStopsEveryBoardAndCloses) {
    auto manager = make();
    manager->selectTab(2);
    manager->selectTab(1);
    manager->selectTab(5);
    EXPECT_EQ(stops, 3);
    EXPECT_EQ(made.size(), 3);
    EXPECT_EQ(navigator.calls(), QStringList({"hide managerStatus"}));
}

// A board's own Back (hidden here) does not close the manager's screen.
TEST_F(ManagerStatusViewControllerTest, ABoardsBackStaysInsideTheManager) {
    auto manager = make();
    manager->boards()->context().navigator.hideScreen("services");
    EXPECT_TRUE(navigator.calls().isEmpty());
}

} // namespace
} // namespace hallwise
