/*
 * Drives DiningViewController, the food menu screen, with a CountingTileMaker in place of the tile
 * composer and ScreenFixture's fake settings, alerts, navigator, scheduler and dispatcher. The
 * screen reads each menu's goods from settings by MenuType and has background jobs make the tiles,
 * which are handed to the main thread. Tiles are kept as "flow_food-" files in the content folder
 * and shown in a carousel. A category list, menu arrows and buttons choose what is shown, with
 * timed fades between. Adding to the cart merges the same dish into one line, and the cart view
 * opens over those same lines.
 */
#include "dining/DiningViewController.h"

#include "dining/DefaultFoodMenus.h"
#include "dining/FoodTileMaker.h"
#include "dining/MenuType.h"

#include "ScreenFixture.h"
#include "TempDataDir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <atomic>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

// Tiles of one colour whose size tells the test they came from here; counts what it composed.
class CountingTileMaker : public FoodTileMaker {
public:
    // Records what each tile was made from. The fields are mutable because makeImage is const, and
    // the count is atomic because background jobs call it.
    Image makeImage(const Image& picture, const QString& title, const QString& price) const override {
        ++made;
        lastTitle = title;
        lastPrice = price;
        lastHadPicture = !picture.isNull();
        // Every tile is the same solid image, so a test can compare a cover with one made alike.
        return Image::filled(tileWidth, tileHeight, 0xff102030);
    }
    mutable std::atomic<int> made{0};
    mutable QString lastTitle;
    mutable QString lastPrice;
    mutable bool lastHadPicture = false;
};

// Builds goods in their stored form: a list of categories, each a Type with its SubFood items.
// Every item is priced "4.25" with the picture "dish.png".
Value goodsOf(std::vector<std::pair<std::string, std::vector<std::string>>> categories) {
    Array list;
    for (auto& [type, titles] : categories) {
        Array items;
        for (const std::string& title : titles)
            items.push_back(Dictionary{{"Title", title}, {"Price", "4.25"}, {"Image", "dish.png"}});
        list.push_back(Dictionary{{"Type", type}, {"SubFood", std::move(items)}});
    }
    return Value(std::move(list));
}

struct DiningViewControllerTest : ::testing::Test, test::ScreenFixture {
    // The resources folder exists before any screen opens.
    DiningViewControllerTest() { resources.createFolder(); }

    // Replacing the pointer destroys any screen opened before.
    void open() {
        screen = std::make_unique<DiningViewController>(
            DiningViewController::Environment{context, resources, maker});
    }
    /// Lets the background jobs make every tile and hands them to the main thread.
    void makeTiles() { dispatcher.drain(); }
    // Tile files sit in the content folder with names starting "flow_food-".
    QStringList tileFiles() const {
        return QDir(content.folderPath()).entryList({QStringLiteral("flow_food-*")}, QDir::Files);
    }
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }

    test::TempDataDir resourcesDir;
    ContentStore resources{resourcesDir.path() + "/resources", codec};
    CountingTileMaker maker;
    std::unique_ptr<DiningViewController> screen;
};

TEST_F(DiningViewControllerTest, AFreshDeviceShowsTheDefaultDiningMenu) {
    open();
    // A device with no stored goods gets the default dining menu written to settings at open. That
    // menu has five categories and eight items in the first, and is the first of the three menus,
    // so the left arrow is off.
    EXPECT_TRUE(FoodGoods::read(settings, MenuType::inRoomDining));
    EXPECT_EQ(screen->lblMenuTitle(), QStringLiteral("Dining Menu"));
    ASSERT_EQ(screen->categories().size(), 5);
    EXPECT_EQ(screen->categories()[2].toMap()["name"], QStringLiteral("Soup"));
    EXPECT_EQ(screen->flowCoverNumberImages(screen->flowCoverView()), 8);
    EXPECT_FALSE(screen->btnMenuLeftEnabled());
    EXPECT_TRUE(screen->btnMenuRightEnabled());
    EXPECT_TRUE(screen->menuExpanded());
}

TEST_F(DiningViewControllerTest, TheCarouselShowsOnceTheCentredTileIsMadeInTheBackground) {
    open();
    EXPECT_FALSE(screen->carouselShown());
    // On open the carousel is hidden and reloading. Background jobs make all eight tiles, but the
    // carousel shows only once the main thread has taken them.
    EXPECT_TRUE(screen->coverReloading());
    EXPECT_EQ(maker.made, 0) << "nothing is composed on the main thread";
    dispatcher.runPendingBackground();
    EXPECT_EQ(maker.made, 8);
    EXPECT_FALSE(screen->carouselShown());
    dispatcher.runPendingMain();
    EXPECT_TRUE(screen->carouselShown());
    EXPECT_FALSE(screen->coverReloading());
    // The last tile made is the eighth item, "Starters 8" at $9.99.
    EXPECT_EQ(maker.lastTitle, QStringLiteral("Starters 8"));
    EXPECT_EQ(maker.lastPrice, QStringLiteral("$9.99"));
    const Image tile = Image::filled(FoodTileMaker::tileWidth, FoodTileMaker::tileHeight, 0xff102030);
    // A cover is handed over once: asking for index 3 again returns a null image.
    EXPECT_EQ(screen->flowCoverCover(screen->flowCoverView(), 3), tile);
    EXPECT_TRUE(screen->flowCoverCover(screen->flowCoverView(), 3).isNull()) << "handed over once";
}

TEST_F(DiningViewControllerTest, TilesAreComposedOnceAndReadBackOnTheNextDisplay) {
    open();
    makeTiles();
    EXPECT_EQ(maker.made, 8);
    EXPECT_EQ(tileFiles().size(), 8);
    // The second screen finds all eight files and makes no new tile.
    open();
    makeTiles();
    EXPECT_EQ(maker.made, 8);
    EXPECT_TRUE(screen->carouselShown());
    // A tile taken and asked for again (the carousel evicted it) comes back from its file.
    screen->flowCoverCover(screen->flowCoverView(), 5);
    EXPECT_TRUE(screen->flowCoverCover(screen->flowCoverView(), 5).isNull());
    makeTiles();
    EXPECT_FALSE(screen->flowCoverCover(screen->flowCoverView(), 5).isNull());
    EXPECT_EQ(maker.made, 8);
}

TEST_F(DiningViewControllerTest, ChangedGoodsGetNewTilesInsteadOfTheKeptOnes) {
    settings.setObject(goodsOf({{"Starters", {"Soup"}}}), MenuType::inRoomDining);
    open();
    makeTiles();
    settings.setObject(goodsOf({{"Starters", {"Salad"}}}), MenuType::inRoomDining);
    // refreshMenu rereads the goods. After the carousel's fade-out, the changed dish gets a new
    // tile instead of the kept file, so two tiles were made in all.
    screen->refreshMenu();
    scheduler.advance(DiningViewController::carouselFadeOut);
    makeTiles();
    EXPECT_EQ(maker.made, 2);
    EXPECT_EQ(maker.lastTitle, QStringLiteral("Salad"));
}

TEST_F(DiningViewControllerTest, ItemPicturesComeFromTheContentStoreOrElseTheFoodMenuFolder) {
    settings.setObject(goodsOf({{"Starters", {"Soup"}}}), MenuType::inRoomDining);
    // Only the food-menu store holds "dish.png" while the resources folder is empty, so the
    // picture in the tile comes from that store.
    content.foodMenuStore().createFolder();
    content.foodMenuStore().saveRequestImage(Image::filled(20, 20, 0xff00ff00), "dish.png",
                                             ImageEncoding::PreferencePng);
    open();
    makeTiles();
    EXPECT_TRUE(maker.lastHadPicture);
}

TEST_F(DiningViewControllerTest, TheSameDishTwiceIsOneLineAndTheMessageCountsItsItems) {
    open();
    // The argument is the quantity to add: 1, then 2 and 3 of the same item, make one line of 6.
    // The alert counts the whole quantity in the cart, "1 item" or "6 items".
    screen->btnAdd2CartClick(QStringLiteral("1"));
    EXPECT_EQ(lastAlert().title, QStringLiteral("Add to Cart"));
    EXPECT_EQ(
        lastAlert().message,
        QStringLiteral("Starters 1 has been added into your order!\r\n\r\nYou have 1 item in your order."));
    EXPECT_EQ(lastAlert().buttons, QStringList({"Continue", "Check Order"}));
    screen->btnAdd2CartClick(QStringLiteral("2"));
    screen->btnAdd2CartClick(QStringLiteral("3"));
    ASSERT_EQ(screen->arrayOrder()->rowCount(), 1);
    EXPECT_EQ(screen->arrayOrder()->lines()[0]["Quantity"], Value("6"));
    EXPECT_EQ(
        lastAlert().message,
        QStringLiteral("Starters 1 has been added into your order!\r\n\r\nYou have 6 items in your order."));
}

TEST_F(DiningViewControllerTest, CheckOrderOpensTheCartOnTheSameLines) {
    open();
    // Alert answers are queued before the alert appears. Button 1 is "Check Order", which opens
    // the cart; 0 is "Continue".
    alerts.queueAnswer(1);
    screen->btnAdd2CartClick(QStringLiteral("2"));
    ASSERT_TRUE(screen->orderViewShown());
    OrderViewController* cart = screen->orderViewController();
    ASSERT_NE(cart, nullptr);
    // Two of the first item at 2.99 give $5.98, and one more makes $8.97.
    EXPECT_EQ(cart->labelTotal(), QStringLiteral("$5.98"));
    EXPECT_EQ(cart->strType(), QStringLiteral("arrayAllFoods"));
    cart->btnCloseClick();
    EXPECT_FALSE(screen->orderViewShown());
    alerts.queueAnswer(0);
    screen->btnAdd2CartClick(QStringLiteral("1"));
    EXPECT_FALSE(screen->orderViewShown()) << "Continue stays on the menu";
    screen->btnCheckOrderClick();
    // The cart view is created once and reused, showing the line added while it was closed.
    EXPECT_EQ(screen->orderViewController(), cart) << "made once";
    EXPECT_EQ(cart->labelTotal(), QStringLiteral("$8.97"));
}

TEST_F(DiningViewControllerTest, ACategoryWithoutGoodsShowsNothingAndAddsNothing) {
    // Only two categories are stored, and the second, "Main Course", is empty. Row 4 has no stored
    // category at all.
    settings.setObject(goodsOf({{"Starters", {"A"}}, {"Main Course", {}}}), MenuType::inRoomDining);
    open();
    makeTiles();
    for (int row : {1, 4}) {
        SCOPED_TRACE(row);
        // Each of these rows leaves the carousel shown with no tiles, and adding then neither
        // alerts nor adds a line.
        screen->tableViewDidSelectRow(row);
        scheduler.advance(DiningViewController::carouselFadeOut);
        makeTiles();
        EXPECT_EQ(screen->flowCoverNumberImages(screen->flowCoverView()), 0);
        EXPECT_TRUE(screen->carouselShown());
        screen->btnAdd2CartClick(QStringLiteral("1"));
        EXPECT_TRUE(alerts.alerts().empty());
        EXPECT_EQ(screen->arrayOrder()->rowCount(), 0);
    }
}

TEST_F(DiningViewControllerTest, GoodsOfTheWrongShapeNeverCrashTheCarouselOrTheCart) {
    // The stored goods hold an item with only an image path, a bare number, an item with only a
    // title, and a category that is plain text.
    const Value broken(Array{Dictionary{{"Type", "Starters"},
                                        {"SubFood", Array{Dictionary{{"Image", "../../etc/passwd"}}, Value(7),
                                                          Dictionary{{"Title", "Tea"}}}}},
                             Value("junk")});
    settings.setObject(broken, MenuType::inRoomDining);
    open();
    makeTiles();
    // A tile is made for each of the three entries, even the bare number. "Tea" has no price, so
    // its price text is empty.
    EXPECT_EQ(maker.made, 3);
    EXPECT_EQ(maker.lastTitle, QStringLiteral("Tea"));
    EXPECT_EQ(maker.lastPrice, QString()) << "no price, no \"$\"";
    // Item 0, with only a picture, becomes a line with no price. Item 1 is no record and adds
    // nothing, leaving one line worth 0 cents.
    screen->btnAdd2CartClick(QStringLiteral("1"));
    screen->flowCoverCurrentIndex(screen->flowCoverView(), 1);
    screen->btnAdd2CartClick(QStringLiteral("1"));
    EXPECT_EQ(screen->arrayOrder()->rowCount(), 1) << "item 1 is no record";
    EXPECT_EQ(screen->arrayOrder()->totalCents(), 0);
    // Row 1 finds no usable goods and shows no items.
    screen->tableViewDidSelectRow(1);
    EXPECT_EQ(screen->flowCoverNumberImages(screen->flowCoverView()), 0);
}

TEST_F(DiningViewControllerTest, TheArrowsPageThroughTheThreeMenus) {
    settings.setObject(goodsOf({{"House Wine", {"Merlot", "Rioja"}}}), MenuType::bar);
    open();
    makeTiles();
    // The arrows stop at the ends: left from menu 0 stays at 0, and right from menu 2 stays at 2.
    screen->menuLeft();
    EXPECT_EQ(screen->menuIndex(), 0);
    // The carousel switches to the bar's goods at once. The panel fades out and changes its title
    // and categories only after menuFade.
    screen->menuRight();
    EXPECT_EQ(screen->menuIndex(), 1);
    EXPECT_EQ(screen->flowCoverNumberImages(screen->flowCoverView()), 2);
    EXPECT_FALSE(screen->menuShown());
    EXPECT_EQ(screen->lblMenuTitle(), QStringLiteral("Dining Menu")) << "changes once faded out";
    scheduler.advance(DiningViewController::menuFade);
    EXPECT_TRUE(screen->menuShown());
    EXPECT_EQ(screen->lblMenuTitle(), QStringLiteral("Bar Menu"));
    EXPECT_EQ(screen->categories()[1].toMap()["name"], QStringLiteral("Regional"));
    makeTiles();
    // Tiles of the bar are kept under the bar's title, never the dining menu's.
    EXPECT_EQ(tileFiles().filter(QStringLiteral("flow_food-Bar Menu-0-")).size(), 2);

    // No mini-bar goods are stored, so the last menu shows no tiles and its right arrow is off.
    screen->menuRight();
    EXPECT_EQ(screen->menuIndex(), 2);
    EXPECT_FALSE(screen->btnMenuRightEnabled());
    EXPECT_EQ(screen->flowCoverNumberImages(screen->flowCoverView()), 0) << "no mini-bar goods stored";
    screen->menuRight();
    EXPECT_EQ(screen->menuIndex(), 2);
}

// The direct switches page to their menu as the arrows would: arrows, categories, goods and tiles' names
// all follow the menu shown.
TEST_F(DiningViewControllerTest, TheMenuButtonsGoStraightToTheirMenu) {
    settings.setObject(goodsOf({{"House Wine", {"Merlot", "Rioja"}}}), MenuType::bar);
    settings.setObject(goodsOf({{"Sundries", {"Comb"}}}), MenuType::miniBar);
    open();
    makeTiles();
    struct Case {
        void (DiningViewController::*change)();
        int menuIndex;
        const char* title;
        const char* secondCategory;
        bool left;
        bool right;
        int items;
    };
    const Case cases[] = {
        {&DiningViewController::changeToMiniBarMenu, 2, "Mini Bar Menu", "Drinks", true, false, 1},
        {&DiningViewController::changeToBarMenu, 1, "Bar Menu", "Regional", true, true, 2},
        {&DiningViewController::changeToDiningMenu, 0, "Dining Menu", "Main Course", false, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Choosing category 3 first shows that each switch starts its menu at category 0.
        screen->tableViewDidSelectRow(3);
        (screen.get()->*c.change)();
        EXPECT_EQ(screen->menuIndex(), c.menuIndex);
        EXPECT_EQ(screen->currentFoodTypeIndex(), 0);
        EXPECT_EQ(screen->btnMenuLeftEnabled(), c.left);
        EXPECT_EQ(screen->btnMenuRightEnabled(), c.right);
        EXPECT_EQ(screen->flowCoverNumberImages(screen->flowCoverView()), c.items);
        // As with the arrows, the title and categories change after menuFade. The tile files made
        // afterwards carry that menu's title.
        scheduler.advance(DiningViewController::menuFade);
        EXPECT_EQ(screen->lblMenuTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(screen->categories()[1].toMap()["name"], QString::fromLatin1(c.secondCategory));
        makeTiles();
        EXPECT_FALSE(tileFiles().filter(QStringLiteral("flow_food-%1-0-").arg(c.title)).isEmpty());
    }
}

// The category buttons (tags 100 to 104) choose as the list's rows do: that category, its first item.
TEST_F(DiningViewControllerTest, ACategoryButtonShowsItsCategoryFromTheFirstItem) {
    open();
    makeTiles();
    // Moving to item 5 first shows that the button starts its category at item 0.
    screen->flowCoverCurrentIndex(screen->flowCoverView(), 5);
    // Tag 103 chooses category 103 − 100 = 3.
    screen->btnFoodTypeClick(103);
    EXPECT_EQ(screen->currentFoodTypeIndex(), 3);
    EXPECT_EQ(screen->currentFoodIndex(), 0);
    scheduler.advance(DiningViewController::carouselFadeOut);
    makeTiles();
    EXPECT_TRUE(screen->carouselShown());
    alerts.queueAnswer(0);
    screen->btnAdd2CartClick(QStringLiteral("1"));
    ASSERT_EQ(screen->arrayOrder()->rowCount(), 1);
    // The added line is the first item of category 3, "Drinks 1".
    EXPECT_EQ(screen->arrayOrder()->lines()[0]["Title"], Value("Drinks 1"));
}

// Leaving empties the cart, so a guest with lines in it is asked first; "Do Not Clear" stays on the menu.
TEST_F(DiningViewControllerTest, HomeWithLinesInTheCartAsksBeforeClearingThem) {
    struct Case {
        int button;
        int linesLeft;
        bool cartShown;
        QStringList navigation;
    };
    // Button 0 is "Do Not Clear": the line and the cart stay, and nothing navigates. Button 1 is
    // "Clear Menu": the cart is emptied and closed, and the screen hides.
    const Case cases[] = {{0, 1, true, {}}, {1, 0, false, {"hide dining"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open();
        // Each case opens a new screen and clears the earlier navigation calls.
        navigator.clear();
        // Answering 1 at the add alert opens the cart, so Home is pressed with a line in it.
        alerts.queueAnswer(1);
        screen->btnAdd2CartClick(QStringLiteral("2"));
        ASSERT_TRUE(screen->orderViewShown());
        alerts.queueAnswer(c.button);
        screen->btnHomeClick();
        EXPECT_EQ(lastAlert().title, QStringLiteral("Confirm"));
        EXPECT_EQ(lastAlert().message, QStringLiteral("Confirm clear menu"));
        EXPECT_EQ(lastAlert().buttons, QStringList({"Do Not Clear", "Clear Menu"}));
        EXPECT_EQ(screen->arrayOrder()->rowCount(), c.linesLeft);
        EXPECT_EQ(screen->orderViewShown(), c.cartShown);
        EXPECT_EQ(navigator.calls(), c.navigation);
    }
}

TEST_F(DiningViewControllerTest, ThePanelFoldsAndUnfoldsAndAReloadUnfoldsIt) {
    open();
    makeTiles();
    screen->btnHideMenuBarPressed();
    EXPECT_FALSE(screen->menuExpanded());
    // A category chosen while the panel is folded keeps it folded. Only the carousel's reload
    // after the fade-out unfolds it.
    screen->tableViewDidSelectRow(2);
    EXPECT_FALSE(screen->menuExpanded());
    scheduler.advance(DiningViewController::carouselFadeOut);
    makeTiles();
    EXPECT_TRUE(screen->menuExpanded());
    EXPECT_EQ(screen->currentFoodTypeIndex(), 2);
}

TEST_F(DiningViewControllerTest, TilesOfAnEarlierCategoryThatArriveLateAreDropped) {
    open();
    // Tiles of the first category are made but not yet handed to the main thread when another
    // category is chosen. They arrive after the fade and are dropped, so the carousel waits for
    // the new category's own tiles.
    dispatcher.runPendingBackground();
    screen->tableViewDidSelectRow(1);
    scheduler.advance(DiningViewController::carouselFadeOut);
    dispatcher.runPendingMain();
    EXPECT_FALSE(screen->carouselShown()) << "the old category's centre tile does not count";
    makeTiles();
    EXPECT_TRUE(screen->carouselShown());
}

// A category chosen while the carousel fades out starts over at once; the fade's own reload must not
// start the carousel over a second time.
TEST_F(DiningViewControllerTest, ACategoryChosenDuringTheFadeOutReloadsTheCarouselOnce) {
    open();
    makeTiles();
    ASSERT_TRUE(screen->carouselShown());
    screen->tableViewDidSelectRow(1);
    scheduler.advance(DiningViewController::carouselFadeOut / 2);
    screen->tableViewDidSelectRow(2);
    makeTiles();
    ASSERT_TRUE(screen->carouselShown());
    // Letting the first fade's time run out starts nothing more: the carousel stays shown, not
    // reloading, on category 2.
    scheduler.advance(DiningViewController::carouselFadeOut);
    EXPECT_TRUE(screen->carouselShown());
    EXPECT_FALSE(screen->coverReloading());
    EXPECT_EQ(screen->currentFoodTypeIndex(), 2);
}

// Two page turns within the panel's fade: the panel shows the last menu once the last turn's fade is over,
// never the earlier turn's end.
TEST_F(DiningViewControllerTest, APageTurnDuringThePanelsFadeWaitsForItsOwnFade) {
    open();
    makeTiles();
    // The second turn comes two thirds into the first fade. When the first fade's time is up the
    // panel stays hidden, and it shows the mini-bar menu only when the second turn's own fade
    // ends.
    const auto part = DiningViewController::menuFade / 3;
    screen->menuRight();
    scheduler.advance(DiningViewController::menuFade - part);
    screen->menuRight();
    scheduler.advance(part);
    EXPECT_FALSE(screen->menuShown());
    EXPECT_EQ(screen->lblMenuTitle(), QStringLiteral("Dining Menu"));
    scheduler.advance(DiningViewController::menuFade - part);
    EXPECT_TRUE(screen->menuShown());
    EXPECT_EQ(screen->lblMenuTitle(), QStringLiteral("Mini Bar Menu"));
}

TEST_F(DiningViewControllerTest, HomeClosesTheScreenAndLateTilesFindNothing) {
    open();
    screen->btnHomeClick();
    // With an empty cart, Home asks nothing and hides the screen.
    EXPECT_TRUE(alerts.alerts().empty()) << "an empty cart leaves at once";
    EXPECT_EQ(navigator.calls().back(), QStringLiteral("hide dining"));
    // Tiles are made while the screen still exists. Destroying it leaves their main-thread
    // handoffs with no screen, and running those must not fail.
    dispatcher.runPendingBackground();
    screen.reset();
    EXPECT_NO_FATAL_FAILURE(makeTiles());
}

} // namespace
} // namespace hallwise
