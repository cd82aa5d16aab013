// The guest's dining screen, cart and room upgrade on a whole kiosk against the simulator, driven through
// their QML: the menus page, the same dish added twice is one line, a line is removed, the room number
// lifts the cart while typed, the order is placed with the simulator, the cart is cleared, the menu and
// category buttons choose, Home asks before a cart is emptied, and the room upgrade form sends the guest to
// the front desk. No QML warning on the way.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "dining/DiningViewController.h"
#include "dining/RoomUpgradeViewController.h"
#include "screens/FeatureScreen.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

class DiningGuiTest : public KioskOnSimulator {};

} // namespace

TEST_F(DiningGuiTest, BrowseFillTheCartAndAskForAnUpgrade) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    ASSERT_TRUE(main->featureScreens().isAvailable(FeatureScreen::Names::dining));

    main->featureScreens().showScreen(FeatureScreen::Names::dining);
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
    // The line's columns: title, price, quantity and amount.
    const std::pair<const char*, QRectF> columns[] = {{"title0", {5, 2, 160, 45}},
                                                      {"price0", {165, 2, 90, 45}},
                                                      {"quantity0", {302, 2, 110, 45}},
                                                      {"amount0", {410, 2, 100, 45}}};
    for (const auto& [name, frame] : columns) {
        QQuickItem* cell = itemNamed(name);
        ASSERT_NE(cell, nullptr) << name;
        EXPECT_EQ(QRectF(cell->x(), cell->y(), cell->width(), cell->height()), frame) << name;
    }
    EXPECT_EQ(itemNamed("quantity0")->property("text").toString(), "2");
    screenshot("23-dining-cart");

    click("delete0");
    answerAlert("Remove item", 0);
    EXPECT_EQ(dining->arrayOrder()->rowCount(), 0);
    click("btnClose");
    ASSERT_TRUE(processEventsUntil([&] { return !dining->orderViewShown(); }, 5s));

    // The typing of the room number ends by the return key or by a touch elsewhere.
    click("btnAdd2Cart");
    answerAlert("Add to Cart", 1);
    ASSERT_TRUE(processEventsUntil([&] { return dining->orderViewShown(); }, 5s));
    OrderViewController* cart = dining->orderViewController();
    QQuickItem* roomField = waitForItem("textFieldRoom");
    ASSERT_NE(roomField, nullptr);
    for (const char* ending : {"return key", "touch elsewhere"}) {
        SCOPED_TRACE(ending);
        ASSERT_TRUE(QMetaObject::invokeMethod(roomField, "takeFocus"));
        ASSERT_TRUE(processEventsUntil([&] { return roomField->property("editing").toBool(); }, 5s));
        if (std::string_view(ending) == "return key")
            QTest::keyClick(roomField->window(), Qt::Key_Return);
        else
            itemNamed("labelTotal")->forceActiveFocus();
        EXPECT_TRUE(processEventsUntil([&] { return !roomField->property("editing").toBool(); }, 5s));
    }
    EXPECT_EQ(itemNamed("labelTotal")->property("text").toString(), cart->labelTotal());
    EXPECT_TRUE(cart->labelTotal().startsWith("$"));

    // Submit places the order for the room with the simulator: the confirmation number, an empty cart.
    type("textFieldRoom", "412");
    click("btnSubmit");
    QmlAlerts& alerts = kiosk->alerts();
    ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 20s));
    EXPECT_TRUE(alerts.message().startsWith("Confirmation#:")) << alerts.message().toStdString();
    screenshot("23b-dining-order-placed", 300ms);
    alerts.choose(1);
    EXPECT_EQ(dining->arrayOrder()->rowCount(), 0);
    EXPECT_EQ(cart->textFieldRoom(), "");

    click("btnAdd2Cart");
    answerAlert("Add to Cart", 1);
    click("btnClear");
    answerAlert("Confirm", 1);
    EXPECT_EQ(dining->arrayOrder()->rowCount(), 0);
    EXPECT_EQ(dining->orderViewController()->labelTotal(), "$0.00");
    click("btnClose");

    // The direct menu buttons, and the category buttons of the folded panel.
    click("btnMiniBarMenu");
    ASSERT_TRUE(processEventsUntil([&] { return dining->lblMenuTitle() == "Mini Bar Menu"; }, 5s));
    click("btnDiningMenu");
    ASSERT_TRUE(processEventsUntil([&] { return dining->lblMenuTitle() == "Dining Menu"; }, 5s));
    ASSERT_TRUE(processEventsUntil([&] { return dining->carouselShown(); }, 20s));
    click("btnHideMenu");
    QQuickItem* drinks = waitForItem("btnFood3");
    ASSERT_NE(drinks, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return drinks->isVisible(); }, 5s));
    screenshot("23c-dining-folded-panel");
    click("btnFood3");
    ASSERT_TRUE(processEventsUntil(
        [&] { return dining->currentFoodTypeIndex() == 3 && dining->carouselShown(); }, 20s));

    // Home with lines in the cart asks first; "Do Not Clear" stays.
    click("btnAdd2Cart");
    answerAlert("Add to Cart", 0);
    click("btnHome");
    answerAlert("Confirm", 0);
    EXPECT_TRUE(main->featureScreens().isShown("dining"));
    click("btnHome");
    answerAlert("Confirm", 1);
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().isShown("dining"); }, 5s));

    const Value room(Dictionary{{"DetailTitle1", "Deluxe Suite"}, {"DetailTitle2", "$299"}});
    ASSERT_TRUE(main->featureScreens().showScreen(FeatureScreen::Names::roomUpgrade, room));
    auto* upgrade = shownScreen<RoomUpgradeViewController>(FeatureScreen::Names::roomUpgrade);
    ASSERT_NE(upgrade, nullptr);
    type("textFieldName", "Ann Lee");
    type("textFieldRoomNumber", "412");
    screenshot("24-room-upgrade");
    click("btnSubmit");
    ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 5s));
    screenshot("25-room-upgrade-answer", 300ms);
    alerts.choose(1);
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().shown(); }, 5s));
}
