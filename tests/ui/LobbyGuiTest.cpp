// A kiosk left in a lobby, tried as a passer-by would against the services simulator on loopback: at the
// start state, and again after a restart, no way leads to other guests' data or to the staff's settings
// without a staff password; with one, the boards open.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "frontdesk/CheckOutViewController.h"
#include "frontdesk/StaffPasswordGate.h"
#include "services/HouseCleanViewController.h"
#include "staff/HallwiseViewController.h"

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

class LobbyGuiTest : public KioskOnSimulator {
protected:
    // The alert asking for a staff password is up; it is cancelled.
    void expectPasswordPromptAndCancel(const char* way) {
        SCOPED_TRACE(way);
        QmlAlerts& alerts = kiosk->alerts();
        ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 5s));
        EXPECT_EQ(alerts.title(), QStringLiteral("Password"));
        alerts.choose(0);
        EXPECT_FALSE(main->staffPasswordAccepted());
    }

    void expectEveryWayInRefused() {
        FeatureScreenHost& host = main->featureScreens();
        ASSERT_TRUE(processEventsUntil([&] { return main->swipeMenu()->shown(); }, 10s));
        EXPECT_FALSE(main->staffPasswordAccepted());
        for (int icon = 0; icon < main->staffIcons()->rowCount(); ++icon)
            EXPECT_FALSE(main->staffIcons()->isShown(icon)) << icon;

        // The swipe menu's fifth option opens nothing.
        EXPECT_FALSE(main->swipeMenu()->optionEnabled().value(4).toBool());
        main->swipeMenu()->openOption(1004);
        EXPECT_FALSE(host.shown());

        // Every staff screen asked for by name asks for the password first.
        for (const char* name :
             {FeatureScreen::Names::serviceStatus, FeatureScreen::Names::diningStatus,
              FeatureScreen::Names::managerStatus, FeatureScreen::Names::checkInStatus,
              FeatureScreen::Names::groupCheckInStatus, FeatureScreen::Names::checkOutStatus}) {
            EXPECT_FALSE(main->featureScreens().showScreen(name)) << name;
            expectPasswordPromptAndCancel(name);
            EXPECT_FALSE(host.isShown(QLatin1String(name)));
        }

        // The housekeeping form's Status asks for the password and keeps the form.
        chooseSwipeOption(1001);
        ASSERT_NE(shownScreen<HouseCleanViewController>(FeatureScreen::Names::houseClean), nullptr);
        screenshot(QStringLiteral("lobby-housekeeping"));
        click(QStringLiteral("btnStatus"));
        expectPasswordPromptAndCancel("housekeeping Status");
        EXPECT_TRUE(host.isShown(QLatin1String(FeatureScreen::Names::houseClean)));
        main->featureScreens().hideScreen(FeatureScreen::Names::houseClean);

        // The two-finger swipe asks for the administrator's password: a wrong one opens nothing.
        auto* swipe = qobject_cast<HallwiseViewController*>(main->swipeMenu()->controller());
        ASSERT_NE(swipe, nullptr);
        swipe->handleSwipeFrom();
        QmlAlerts& alerts = kiosk->alerts();
        ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 5s));
        EXPECT_EQ(alerts.title(), QStringLiteral("Password"));
        alerts.choose(1, QStringLiteral("guess"));
        ASSERT_TRUE(alerts.shown());
        EXPECT_EQ(alerts.message(), QStringLiteral("Password does not match."));
        alerts.choose(0);
        EXPECT_FALSE(host.isShown(QLatin1String(FeatureScreen::Names::serviceEmail)));

        // The front desk opens behind its own password gate.
        main->featureScreens().showScreen(FeatureScreen::Names::checkInOut);
        auto* frontDesk = shownScreen<CheckOutViewController>(FeatureScreen::Names::checkInOut);
        ASSERT_NE(frontDesk, nullptr);
        EXPECT_FALSE(frontDesk->gate()->passed());
        main->featureScreens().hideScreen(FeatureScreen::Names::checkInOut);
    }
};

TEST_F(LobbyGuiTest, EveryWayInAsksForAStaffPasswordAtTheStartAndAfterARestart) {
    waitForOpening();
    screenshot(QStringLiteral("lobby-start"));
    expectEveryWayInRefused();

    restartKiosk();
    ASSERT_TRUE(processEventsUntil([&] { return main->bars()->leftBarShown(); }, 20s));
    expectEveryWayInRefused();

    // With the concierge password the board opens, and the manager's boards from their staff icon.
    FeatureScreenHost& host = main->featureScreens();
    QmlAlerts& alerts = kiosk->alerts();
    EXPECT_FALSE(main->featureScreens().showScreen(FeatureScreen::Names::serviceStatus));
    ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 5s));
    alerts.choose(1, QStringLiteral("7"));
    EXPECT_TRUE(host.isShown(QLatin1String(FeatureScreen::Names::serviceStatus)));
    EXPECT_TRUE(main->staffIcons()->isShown(2));
    main->staffIconClick(2);
    EXPECT_TRUE(host.isShown(QLatin1String(FeatureScreen::Names::managerStatus)));
    screenshot(QStringLiteral("lobby-manager-boards"));
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

} // namespace
