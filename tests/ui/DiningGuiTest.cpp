// The guest's dining screen, cart and room upgrade on a whole kiosk against the simulator, driven through
// their QML: the menus page, the same dish added twice is one line, a line is removed and the cart is
// cleared, and the room upgrade form sends the guest to the front desk. No QML warning on the way.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "dining/DiningViewController.h"
#include "dining/RoomUpgradeViewController.h"
#include "menu/FeatureScreen.h"

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

class DiningGuiTest : public KioskOnSimulator {
protected:
    void answerAlert(const QString& title, int button) {
        QmlAlerts& alerts = kiosk->alerts();
        ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 10s)) << title.toStdString();
        EXPECT_EQ(alerts.title(), title);
        alerts.choose(button);
    }
};

} // namespace

TEST_F(DiningGuiTest, BrowseFillTheCartAndAskForAnUpgrade) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    ASSERT_TRUE(main->diningAvailable());

    main->showDiningService();
    auto* dining = shownScreen<DiningViewController>(FeatureScreen::Names::dining);
    ASSERT_NE(dining, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return dining->carouselShown(); }, 20s));
    EXPECT_GT(dining->flowCoverNumberImages(dining->flowCoverView()), 0);
    screenshot("21-dining");

    click("btnMenuRight");
    ASSERT_TRUE(processEventsUntil([&] { return dining->lblMenuTitle() == "Bar Menu"; }, 5s));
    ASSERT_TRUE(processEventsUntil([&] { return dining->carouselShown(); }, 20s));
    screenshot("22-dining-bar-menu");
    click("btnMenuRight");
    ASSERT_TRUE(processEventsUntil([&] { return dining->lblMenuTitle() == "Mini Bar Menu"; }, 5s));
    click("btnMenuLeft");
    click("btnMenuLeft");
    ASSERT_TRUE(processEventsUntil([&] { return dining->lblMenuTitle() == "Dining Menu"; }, 5s));
    ASSERT_TRUE(processEventsUntil([&] { return dining->carouselShown(); }, 20s));

    click("btnAdd2Cart");
    answerAlert("Add to Cart", 0);
    click("btnAdd2Cart");
    answerAlert("Add to Cart", 1);
    ASSERT_TRUE(processEventsUntil([&] { return dining->orderViewShown(); }, 5s));
    ASSERT_EQ(dining->arrayOrder()->rowCount(), 1);
    EXPECT_EQ(dining->arrayOrder()->data(dining->arrayOrder()->index(0), OrderCart::QuantityRole), "2");
    ASSERT_NE(waitForItem("orderLine0"), nullptr);
    screenshot("23-dining-cart");

    click("delete0");
    answerAlert("Remove item", 0);
    EXPECT_EQ(dining->arrayOrder()->rowCount(), 0);
    click("btnClose");
    ASSERT_TRUE(processEventsUntil([&] { return !dining->orderViewShown(); }, 5s));

    click("btnAdd2Cart");
    answerAlert("Add to Cart", 1);
    click("btnSubmit");
    answerAlert("Confirm", 1);
    EXPECT_EQ(dining->arrayOrder()->rowCount(), 0);
    EXPECT_EQ(dining->orderViewController()->labelTotal(), "$0.00");
    click("btnClose");
    click("btnHome");
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().isShown("dining"); }, 5s));

    const Value room(Dictionary{{"DetailTitle1", "Deluxe Suite"}, {"DetailTitle2", "$299"}});
    ASSERT_TRUE(main->showScreen(FeatureScreen::Names::roomUpgrade, room));
    auto* upgrade = shownScreen<RoomUpgradeViewController>(FeatureScreen::Names::roomUpgrade);
    ASSERT_NE(upgrade, nullptr);
    type("textFieldName", "Ann Lee");
    type("textFieldRoomNumber", "412");
    screenshot("24-room-upgrade");
    click("btnSubmit");
    QmlAlerts& alerts = kiosk->alerts();
    ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 5s));
    screenshot("25-room-upgrade-answer", 300ms);
    alerts.choose(1);
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));
}
