// The manager's boards and the service e-mail settings on a whole kiosk against the simulator, driven
// through their QML: after a staff password the event planner's icon opens the boards under one tab bar,
// each tab shows its board without its own Back button, Exit closes the screen; the swipe menu's two-finger
// swipe, after the administrator's password, opens the e-mail settings, whose Done stores what was typed.
// No QML warning on the way.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "boards/BoardScreen.h"
#include "screens/FeatureScreen.h"
#include "services/ManagerStatusViewController.h"
#include "services/ServiceEmailViewController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "staff/HallwiseViewController.h"

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

using ManagerStatusGuiTest = KioskOnSimulator;

} // namespace

TEST_F(ManagerStatusGuiTest, TheTabsSwitchBetweenTheBoardsAndExitCloses) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    logInAsStaff();
    auto* manager = openManagerTabs();
    ASSERT_NE(manager, nullptr);
    const QStringList titles = manager->tabTitles();
    ASSERT_GE(titles.size(), 5);
    EXPECT_EQ(titles.last(), "Exit");

    QQuickItem* board = waitForItem("managerBoard");
    ASSERT_NE(board, nullptr);
    for (int tab = 0; tab < titles.size() - 1; ++tab) {
        SCOPED_TRACE(titles[tab].toStdString());
        click(QStringLiteral("managerTab%1").arg(tab));
        EXPECT_EQ(manager->selectedTab(), tab);
        QObject* shown = manager->boards()->shownController();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(processEventsUntil(
            [&] {
                return board->property("status").toInt() == 1 && board->property("item").value<QObject*>();
            },
            10s));
        QQuickItem* back = itemNamed(qvariant_cast<QQuickItem*>(board->property("item")), "btnBack");
        ASSERT_NE(back, nullptr);
        EXPECT_FALSE(back->isVisible()) << "the tab bar's Exit closes a board held here";
        screenshot(QStringLiteral("%1-manager-%2").arg(tab + 1, 2, 10, QLatin1Char('0')).arg(titles[tab]),
                   1500ms);
    }

    // Back to boards made before: each view gets its own board's controller, never the one shown last.
    for (const int tab : {0, 3, 1}) {
        SCOPED_TRACE(tab);
        click(QStringLiteral("managerTab%1").arg(tab));
        ASSERT_TRUE(processEventsUntil(
            [&] {
                auto* item = qvariant_cast<QQuickItem*>(board->property("item"));
                return item &&
                       item->property("controller").value<QObject*>() == manager->boards()->shownController();
            },
            10s));
    }

    click(QStringLiteral("managerTab%1").arg(titles.size() - 1));
    FeatureScreenHost& host = main->featureScreens();
    ASSERT_TRUE(processEventsUntil([&] { return !host.isShown(FeatureScreen::Names::managerStatus); }, 5s));
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

// A board's detail opened on a tab shows whole in the board's area above the tab bar, never under it.
TEST_F(ManagerStatusGuiTest, ADetailOnATabShowsWholeAboveTheTabBar) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    logInAsStaff();
    auto* manager = openManagerTabs();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(chooseManagerTab(*manager, QStringLiteral("Dining")));
    auto* board = qobject_cast<BoardScreen*>(manager->boards()->shownController());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return board->model()->count() > 0; }, 10s));
    board->showDetailsAt(0);
    QQuickItem* card = nullptr;
    ASSERT_TRUE(processEventsUntil(
        [&] {
            card = itemNamed(QStringLiteral("detailCard"));
            return card && card->isVisible();
        },
        10s));
    QQuickItem* tabBar = itemNamed(QStringLiteral("managerTabBar"));
    ASSERT_NE(tabBar, nullptr);
    const QRectF shown = card->mapRectToScene(card->boundingRect());
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), tabBar->mapToScene(QPointF(0, 0)).y());
    screenshot(QStringLiteral("06-manager-dining-detail"), 1500ms);
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

TEST_F(ManagerStatusGuiTest, TheEmailSettingsStoreWhatWasTyped) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    logInAsStaff(QStringLiteral("mossgate!"));
    main->showHallwiseScreen(QString::fromLatin1(MainViewController::defaultTopTitle));
    auto* swipe = qobject_cast<HallwiseViewController*>(main->swipeMenu()->controller());
    ASSERT_NE(swipe, nullptr);
    swipe->handleSwipeFrom();
    auto* screen = shownScreen<ServiceEmailViewController>(FeatureScreen::Names::serviceEmail);
    ASSERT_NE(screen, nullptr);
    screenshot("10-service-email");
    type("txtBellDeskEmail", "desk@grand.example");
    type("txtHousekeepingEmail", "");
    click("btnEmailDone");
    FeatureScreenHost& host = main->featureScreens();
    ASSERT_TRUE(processEventsUntil([&] { return !host.isShown(FeatureScreen::Names::serviceEmail); }, 5s));
    SettingsStore& settings = kiosk->context().settings();
    EXPECT_EQ(settings.readSettingsData(SettingsKeys::BellDeskEmail), "desk@grand.example");
    EXPECT_EQ(settings.readSettingsData(SettingsKeys::HouseKeepingEmail), "");
}
