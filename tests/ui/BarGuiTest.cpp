// The bar and mini-bar screens and the item pop-up on a whole kiosk against the simulator, driven through
// their QML: a category is picked, a tile opens the pop-up, a quantity is picked and the wine is ordered by
// the glass into the bar's cart; the details' tabs show the hotel's pages and the page prints to the print
// service host; the mini bar's pop-up has its single order button. No QML warning.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "dining/BarViewController.h"
#include "screens/FeatureScreen.h"

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

class BarGuiTest : public KioskOnSimulator {
protected:
    BarViewController* openMenu(const char* name) {
        main->featureScreens().show(QLatin1String(name));
        auto* bar = shownScreen<BarViewController>(name);
        if (bar) {
            EXPECT_TRUE(processEventsUntil([&] { return bar->carouselShown(); }, 20s));
        }
        return bar;
    }
    // The uploads the print service host keeps.
    std::size_t printUploads() { return simulatorList(HostRole::PrintServiceHost, "/page2/uploads").size(); }
    QQuickItem* shownItem(const QString& name) {
        QQuickItem* item = waitForItem(name);
        return item && processEventsUntil([&] { return item->isVisible(); }, 5s) ? item : nullptr;
    }
};

} // namespace

TEST_F(BarGuiTest, OrderWineByTheGlassAndBrowseTheMiniBar) {
    ASSERT_NE(main, nullptr);
    waitForOpening();

    BarViewController* bar = openMenu(FeatureScreen::Names::bar);
    ASSERT_NE(bar, nullptr);
    screenshot("31-bar");
    click("btnSubject2");
    ASSERT_TRUE(
        processEventsUntil([&] { return bar->currentFoodTypeIndex() == 2 && bar->carouselShown(); }, 20s));

    // A tap on the centred tile opens the pop-up on that item.
    bar->flowCoverDidSelect(bar->flowCoverView(), bar->currentFoodIndex());
    ASSERT_TRUE(processEventsUntil([&] { return kiosk->itemPopup().shown(); }, 5s));
    ASSERT_NE(shownItem("btnOrderGlass"), nullptr);
    EXPECT_FALSE(itemNamed("btnOrder")->isVisible());
    screenshot("32-bar-popup");
    click("btnQty");
    ASSERT_NE(shownItem("quantityRow2"), nullptr);
    screenshot("33-bar-popup-picker", std::chrono::milliseconds(200));
    click("quantityRow2");
    ASSERT_TRUE(processEventsUntil([&] { return kiosk->itemPopup().popup()->intQty() == 3; }, 5s));
    click("btnDetails");
    screenshot("34-bar-popup-details", std::chrono::milliseconds(1500));

    // The second tab shows the hotel's own page; printing sends the page as a PDF to the print host.
    BarPopViewController& popup = *kiosk->itemPopup().popup();
    // The tab marker moves under the tab chosen, to its place on the pop-up.
    QQuickItem* popupView = waitForItem("barPopView");
    QQuickItem* marker = waitForItem("imgNavOn");
    ASSERT_NE(popupView, nullptr);
    ASSERT_NE(marker, nullptr);
    const auto markerCentre = [&] {
        return marker->mapToItem(popupView->property("item").value<QQuickItem*>(),
                                 QPointF(marker->width() / 2, marker->height() / 2));
    };
    EXPECT_EQ(markerCentre(), QPointF(104, 649));
    click("tab2");
    EXPECT_TRUE(processEventsUntil([&] { return markerCentre() == QPointF(633, 649); }, 5s));
    click("tab1");
    EXPECT_TRUE(processEventsUntil([&] { return markerCentre() == QPointF(363, 649); }, 5s));
    ASSERT_TRUE(processEventsUntil([&] { return popup.pageUrl().path() == "/pages/wine-health.html"; }, 5s));
    QQuickItem* page = waitForItem("popWebViewContent");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return page->property("loadProgress").toInt() == 100; }, 20s));
    const std::size_t uploadsBefore = printUploads();
    click("btnPopPrint");
    QmlAlerts& alerts = kiosk->alerts();
    ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 30s));
    EXPECT_EQ(alerts.message(), "Thank You, Print job submitted");
    alerts.choose(0);
    EXPECT_EQ(printUploads(), uploadsBefore + 1);
    click("btnGeneral");
    click("btnOrderGlass");
    answerAlert("Add to Cart", 1);
    ASSERT_TRUE(processEventsUntil([&] { return bar->orderViewShown(); }, 5s));
    EXPECT_FALSE(kiosk->itemPopup().shown());
    ASSERT_EQ(bar->arrayOrder()->rowCount(), 1);
    const Dictionary* wine = bar->arrayAllFoods().item(2, bar->currentFoodIndex());
    ASSERT_NE(wine, nullptr);
    EXPECT_EQ(bar->arrayOrder()->data(bar->arrayOrder()->index(0), OrderCart::TitleRole),
              FoodGoods::title(*wine) + " - Glass");
    EXPECT_EQ(bar->arrayOrder()->data(bar->arrayOrder()->index(0), OrderCart::QuantityRole), "3");
    ASSERT_NE(waitForItem("orderLine0"), nullptr);
    click("btnClose");

    // By the bottle, the line costs the price the goods give the wine.
    bar->flowCoverDidSelect(bar->flowCoverView(), bar->currentFoodIndex());
    ASSERT_TRUE(processEventsUntil([&] { return kiosk->itemPopup().shown(); }, 5s));
    click("btnOrderBottle");
    answerAlert("Add to Cart", 1);
    ASSERT_EQ(bar->arrayOrder()->rowCount(), 2);
    const QModelIndex bottle = bar->arrayOrder()->index(1);
    EXPECT_EQ(bar->arrayOrder()->data(bottle, OrderCart::TitleRole), FoodGoods::title(*wine) + " - Bottle");
    EXPECT_EQ(bar->arrayOrder()->data(bottle, OrderCart::PriceRole), "$" + FoodGoods::price(*wine));
    ASSERT_NE(waitForItem("orderLine1"), nullptr);
    screenshot("35-bar-cart");
    click("btnClose");
    click("btnHome");
    answerAlert("Confirm", 1);
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().isShown("bar"); }, 5s));

    BarViewController* miniBar = openMenu(FeatureScreen::Names::miniBar);
    ASSERT_NE(miniBar, nullptr);
    screenshot("36-mini-bar");
    miniBar->flowCoverDidSelect(miniBar->flowCoverView(), miniBar->currentFoodIndex());
    ASSERT_TRUE(processEventsUntil([&] { return kiosk->itemPopup().shown(); }, 5s));
    ASSERT_NE(shownItem("btnOrder"), nullptr);
    EXPECT_FALSE(itemNamed("btnOrderGlass")->isVisible());
    screenshot("37-mini-bar-popup");
    click("btnOrder");
    answerAlert("Add to Cart", 0);
    EXPECT_EQ(miniBar->arrayOrder()->rowCount(), 1);
    EXPECT_FALSE(kiosk->itemPopup().shown());
    click("btnHome");
    answerAlert("Confirm", 1);
    ASSERT_TRUE(processEventsUntil([&] { return !main->featureScreens().isShown("miniBar"); }, 5s));
}
