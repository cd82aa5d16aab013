/*
 * Runs the bar and mini-bar menu screens end to end against the shared fixture. Each screen builds
 * its default goods or reads stored ones, and shows category icons and cover tiles. It adds lines
 * to an OrderCart by the item, the glass or the bottle, and opens the item pop-up through one
 * shared ItemPopupHost. Orders picked in the pop-up go back to the screen that opened it, and
 * placing the cart posts three requests in turn. open() must run before any screen call.
 */
#include "dining/BarViewController.h"

#include "dining/FoodTileMaker.h"
#include "dining/MenuType.h"
#include "dining/OrderPlacement.h"
#include "forms/MultipartForm.h"
#include "screens/FeatureScreen.h"

#include "QtPdfPageWriter.h"

#include "ScreenFixture.h"
#include "TempDataDir.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

// Returns a flat tile of the maker's tile size whatever picture and texts it gets, so no
// expectation depends on how tiles are drawn.
class PlainTileMaker : public FoodTileMaker {
public:
    Image makeImage(const Image&, const QString&, const QString&) const override {
        return Image::filled(tileWidth, tileHeight, 0xff203040);
    }
};

struct BarViewControllerTest : ::testing::Test, test::ScreenFixture {
    // The resource pictures the menus write to their food-menu folder.
    BarViewControllerTest() {
        // The resource store is created and filled with the six pictures before any screen opens,
        // and each save must succeed.
        resources.createFolder();
        for (const char* name : {"bar-Corvanabar-bg.png", "mb-minibar-bg.png", "img-menu-wine.png",
                                 "img-wine.png", "mb-chocolate.png", "img-sundries.png"}) {
            EXPECT_TRUE(resources.saveRequestImage(Image::filled(8, 8, 0xff804020), name,
                                                   ImageEncoding::PreferencePng));
        }
    }

    void open(std::string_view type) {
        // Destroying the old screen first lets it close its pop-up and drop its cart before the
        // new one is built.
        screen.reset();
        screen = std::make_unique<BarViewController>(
            BarViewController::Environment{context, resources, maker, type, &popupHost});
        // Runs the work the constructor queued, so the screen is fully loaded before the test
        // reads it.
        dispatcher.drain();
    }
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }
    // The title a cart row shows, read through the cart model's TitleRole.
    QString lineTitle(int row) const {
        return screen->arrayOrder()->data(screen->arrayOrder()->index(row), OrderCart::TitleRole).toString();
    }

    test::TempDataDir resourcesDir;
    ContentStore resources{resourcesDir.path() + "/resources", codec};
    ContentStore webpages = content.webpagesStore();
    QtPdfPageWriter pdfWriter;
    PlainTileMaker maker;
    // The host calls this factory when it first needs a pop-up; webpages and pdfWriter are
    // declared above it, so they already exist when it runs.
    ItemPopupHost popupHost{content, [this] {
                                return std::make_unique<BarPopViewController>(
                                    BarPopViewController::Environment{scheduler, settings, webpages, bundle,
                                                                      identity, connection, pdfWriter,
                                                                      dir.temporaryPath(), &alerts});
                            }};
    // Declared last, so it is destroyed first and can still reach popupHost while it closes.
    std::unique_ptr<BarViewController> screen;
};

TEST_F(BarViewControllerTest, EachMenuShowsItsPicturesAndBuildsItsDefaults) {
    struct Case {
        std::string_view type;
        QString firstIcon;
        QString lastIcon;
        QString shade;
        QString background;
        QString firstItem;
        const char* screenName;
    };
    const Case cases[] = {
        {MenuType::bar, "bar-icon-house.png", "bar-icon-vintage.png", "bar-shade-CorvanaBar.png",
         "bar-Corvanabar-bg.jpg", "House Wine 1", FeatureScreen::Names::bar},
        {MenuType::miniBar, "mb-icon-sundries.png", "mb-icon-souvenirs.png", "mb-shade-minibar.png",
         "mb-minibar-bg.jpg", "Sundries 1", FeatureScreen::Names::miniBar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstItem.toStdString());
        open(c.type);
        // The displayed type is the type code itself, such as "arrayBarFoods" for the bar.
        EXPECT_EQ(screen->displayMenuType(), QString::fromUtf8(c.type.data(), qsizetype(c.type.size())));
        ASSERT_EQ(screen->categoryIcons().size(), 5);
        EXPECT_EQ(screen->categoryIcons().front(), c.firstIcon);
        EXPECT_EQ(screen->categoryIcons().back(), c.lastIcon);
        EXPECT_EQ(screen->shadeImage(), c.shade);
        EXPECT_TRUE(FoodGoods::read(settings, c.type)) << "the defaults are stored under the type code";
        EXPECT_TRUE(screen->backgroundImage().endsWith("/foodMenu/" + c.background))
            << screen->backgroundImage().toStdString();
        // Only a .png of this name was saved among the resources, yet a .jpg background is
        // expected in the food-menu store once the screen opens.
        EXPECT_TRUE(content.foodMenuStore().checkIfFileExists(c.background));
        // The default goods give eight tiles in the first category.
        EXPECT_EQ(screen->flowCoverNumberImages(screen->flowCoverView()), 8);
        EXPECT_TRUE(screen->carouselShown());
        screen->btnAdd2CartClick("1");
        EXPECT_EQ(lineTitle(0), c.firstItem);
        navigator.clear();
        // Button 1 of the confirm alert agrees to clear, so Home empties the cart and hides the
        // screen.
        alerts.queueAnswer(1);
        screen->btnHomeClick();
        EXPECT_EQ(lastAlert().message, "Confirm clear menu") << "a cart with lines asks first";
        EXPECT_EQ(navigator.calls(), QStringList{QStringLiteral("hide ") + c.screenName});
        EXPECT_EQ(screen->arrayOrder()->rowCount(), 0);
    }
}

TEST_F(BarViewControllerTest, StoredGoodsWinAndTheirBackgroundIsShown) {
    content.foodMenuStore().createFolder();
    // The stored goods name this picture as their background, so it must exist before the screen
    // opens.
    ASSERT_TRUE(content.foodMenuStore().saveRequestImage(Image::filled(8, 8, 0xff000000), "cellar.jpg",
                                                         ImageEncoding::MainScreenJpeg));
    Array items{Dictionary{{"Title", "Rioja"}, {"Price", "9.50"}}};
    // Goods stored under the bar's type code take the place of the defaults.
    settings.setObject(
        Value(Array{
            Dictionary{{"Type", "House"}, {"BackgroundImage", "cellar.jpg"}, {"SubFood", std::move(items)}}}),
        MenuType::bar);
    open(MenuType::bar);
    EXPECT_TRUE(screen->backgroundImage().endsWith("/foodMenu/cellar.jpg"));
    EXPECT_EQ(screen->flowCoverNumberImages(screen->flowCoverView()), 1);
    // Category buttons are tagged from 100, so 103 selects category index 3, while the stored
    // goods have only one category.
    screen->btnFoodTypeClick(103);
    EXPECT_EQ(screen->currentFoodTypeIndex(), 3);
    EXPECT_EQ(screen->flowCoverNumberImages(screen->flowCoverView()), 0) << "a category beyond the goods";
    screen->btnAdd2CartClick("1");
    // With no tile in that category the add does nothing and shows no alert.
    EXPECT_EQ(screen->arrayOrder()->rowCount(), 0) << "nothing to add";
    EXPECT_TRUE(alerts.alerts().empty());
}

// The bar cart keeps every order apart, titled by how it was ordered, and the message counts lines.
TEST_F(BarViewControllerTest, OrdersByTheGlassAndBottleStayLinesOfTheirOwn) {
    open(MenuType::bar);
    // 102 picks category 2, and cover index 2 is its third item, "Red Wine 3".
    screen->btnFoodTypeClick(102);
    screen->flowCoverCurrentIndex(screen->flowCoverView(), 2);
    screen->btnAdd2CartGlassClick("2");
    EXPECT_EQ(lastAlert().title, "Add to Cart");
    EXPECT_EQ(lastAlert().message,
              "Red Wine 3 has been added into your order!\r\n\r\nYou have 1 item in your order.");
    EXPECT_EQ(lastAlert().buttons, (QStringList{"Continue", "Check My Order"}));
    screen->btnAdd2CartGlassClick("3");
    EXPECT_EQ(lastAlert().message,
              "Red Wine 3 has been added into your order!\r\n\r\nYou have 2 items in your order.");
    screen->btnAdd2CartBottleClick("1");
    screen->btnAdd2CartClick("1");
    // The quantities 2 + 3 + 1 + 1 give the seven items itemCount reports, spread over four lines.
    ASSERT_EQ(screen->arrayOrder()->rowCount(), 4);
    EXPECT_EQ(lineTitle(0), "Red Wine 3 - Glass");
    EXPECT_EQ(lineTitle(1), "Red Wine 3 - Glass");
    EXPECT_EQ(lineTitle(2), "Red Wine 3 - Bottle");
    EXPECT_EQ(lineTitle(3), "Red Wine 3");
    EXPECT_EQ(screen->arrayOrder()->itemCount(), 7);
    EXPECT_FALSE(screen->orderViewShown());
    // onChosen(1) is the alert's second button, "Check My Order".
    lastAlert().onChosen(1);
    ASSERT_TRUE(screen->orderViewShown()) << "Check My Order opens the cart";
    EXPECT_EQ(screen->orderViewController()->strType(), "arrayBarFoods");
    EXPECT_EQ(screen->orderViewController()->labelTotal(), "$48.93");
    screen->orderViewController()->btnCloseClick();
    EXPECT_FALSE(screen->orderViewShown()) << "the cart's close button hides it";
}

// A bottle costs the item's price as the goods give it, in the cart and in the order the host is sent.
TEST_F(BarViewControllerTest, ABottleOrderedFromThePopupCostsTheItemsPrice) {
    Array items{Dictionary{{"Title", "House Red"}, {"Price", "9.00"}},
                Dictionary{{"Title", "Cellar Barolo"}, {"Price", "140.00"}, {"Vintage", "2012"}}};
    settings.setObject(Value(Array{Dictionary{{"Type", "House"}, {"SubFood", std::move(items)}}}),
                       MenuType::bar);
    settings.setObject(Value("grandhotel"), "CheckoutHotelName");
    open(MenuType::bar);
    // Tile 1 is the second stored item, the Barolo at 140.00.
    screen->flowCoverDidSelect(screen->flowCoverView(), 1);
    ASSERT_TRUE(popupHost.shown());
    EXPECT_EQ(popupHost.popup()->labelPrice(), "$140.00");
    popupHost.popup()->btnQuantityPressed();
    // Row 1 is quantity 2.
    popupHost.popup()->picker()->didSelectRow(1);
    scheduler.advance(std::chrono::milliseconds(0));
    // Answers the add-to-cart alert with its second button, so the cart opens once the bottle is
    // added.
    alerts.queueAnswer(1);
    popupHost.popup()->placeOrderBottle();
    ASSERT_EQ(screen->arrayOrder()->rowCount(), 1);
    const QModelIndex line = screen->arrayOrder()->index(0);
    EXPECT_EQ(lineTitle(0), "Cellar Barolo - Bottle");
    EXPECT_EQ(screen->arrayOrder()->data(line, OrderCart::PriceRole), "$140.00");
    // Two bottles at $140.00 give $280.00.
    EXPECT_EQ(screen->arrayOrder()->data(line, OrderCart::AmountRole), "$280.00");
    ASSERT_TRUE(screen->orderViewShown());
    OrderViewController& cart = *screen->orderViewController();
    EXPECT_EQ(cart.labelTotal(), "$280.00");

    // The three answers serve, in order, the restaurant lookup, the order number and the single
    // line.
    transport.queueAnswer(200, R"([{"restaurantID":"3"}])");
    transport.queueAnswer(200, R"([{"orderID":"88"}])");
    transport.queueAnswer(200, "1");
    cart.setTextFieldRoom("1108");
    cart.btnSubmitClick();
    // Placement waits drawDelay before sending, so advancing by it lets all three requests go.
    scheduler.advance(OrderPlacement::drawDelay);
    const auto sent = transport.requests();
    ASSERT_EQ(sent.size(), 3u);
    using F = FormField;
    const F device = FormField::text("A888", identity.getDeviceID());
    EXPECT_EQ(sent[0].body, MultipartForm::encode({device, F::text("strType", "arrayBarFoods"),
                                                   F::text("dirLocation", "grandhotel")},
                                                  FormStyle::Standard)
                                .body);
    // The line's request carries the ids from the two earlier answers, and amounts without the
    // dollar sign.
    EXPECT_EQ(sent[2].body,
              MultipartForm::encode({device, F::text("retaurantID", "3"), F::text("orderID", "88"),
                                     F::text("description", "Cellar Barolo - Bottle"), F::text("qty", "2"),
                                     F::text("amount", "140.00"), F::text("amountTotal", "280.00")},
                                    FormStyle::Standard)
                  .body);
    EXPECT_EQ(lastAlert().message, "Confirmation#:88\r\nThank you for your order!");
    // A confirmed order empties the cart.
    EXPECT_EQ(screen->arrayOrder()->rowCount(), 0);
}

// A tile opens the pop-up on that item with the screen's type code; the quantity picked there reaches the
// cart by the glass or the bottle.
TEST_F(BarViewControllerTest, TheQuantityPickedInThePopupReachesTheCart) {
    open(MenuType::bar);
    // 101 picks category 1; tile 4 is its fifth item.
    screen->btnFoodTypeClick(101);
    screen->flowCoverDidSelect(screen->flowCoverView(), 4);
    ItemPopupHost& host = popupHost;
    ASSERT_TRUE(host.shown());
    BarPopViewController& popup = *host.popup();
    EXPECT_EQ(popup.labelTitle(), "Regional Wine 5");
    EXPECT_EQ(popup.labelPrice(), "$7.99");
    EXPECT_EQ(popup.strType(), "arrayBarFoods");
    // The pop-up's picture is the food-menu copy whose name starts with the menu's type code.
    EXPECT_TRUE(popup.imgImage().endsWith("/foodMenu/arrayBarFoods_img-menu-wine.jpg"))
        << popup.imgImage().toStdString();
    popup.btnQuantityPressed();
    // Row 3 is quantity 4.
    popup.picker()->didSelectRow(3);
    scheduler.advance(std::chrono::milliseconds(0));
    popup.placeOrderBottle();
    EXPECT_FALSE(host.shown());
    ASSERT_EQ(screen->arrayOrder()->rowCount(), 1);
    EXPECT_EQ(lineTitle(0), "Regional Wine 5 - Bottle");
    EXPECT_EQ(screen->arrayOrder()->data(screen->arrayOrder()->index(0), OrderCart::QuantityRole), "4");

    open(MenuType::miniBar);
    screen->flowCoverDidSelect(screen->flowCoverView(), 0);
    ASSERT_TRUE(popupHost.shown());
    // The mini bar's pop-up offers only a single order, placed with placeOrder.
    EXPECT_FALSE(popupHost.popup()->showsGlassAndBottle());
    popupHost.popup()->placeOrder();
    EXPECT_EQ(lineTitle(0), "Sundries 1");

    // The screen that opened the pop-up closes: the pop-up closes with it, and no order reaches it.
    screen->flowCoverDidSelect(screen->flowCoverView(), 0);
    ASSERT_TRUE(popupHost.shown());
    screen.reset();
    EXPECT_FALSE(popupHost.shown());
    // The screen is gone, so this order must go nowhere; the test needs only that the call
    // returns.
    popupHost.popup()->placeOrder();
}

// At the end of a guest's session the pop-up goes (with its pages and their web profile), no later order
// reaches the screen that opened it, and the next item makes a fresh pop-up.
TEST_F(BarViewControllerTest, AnEndedGuestSessionReleasesThePopup) {
    open(MenuType::bar);
    screen->btnFoodTypeClick(101);
    screen->flowCoverDidSelect(screen->flowCoverView(), 4);
    ASSERT_TRUE(popupHost.shown());
    QPointer<BarPopViewController> first = popupHost.popup();
    QSignalSpy changed(&popupHost, &ItemPopupHost::popupChanged);

    // release hides and drops the pop-up at once and signals popupChanged once, while the object
    // is deleted later.
    popupHost.release();
    EXPECT_FALSE(popupHost.shown());
    EXPECT_EQ(popupHost.popup(), nullptr);
    EXPECT_EQ(changed.count(), 1);
    // Delivering the posted deferred deletes destroys the old pop-up, which the QPointer then
    // reports.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    // The next tile makes a fresh pop-up through the factory, and nothing from the old one reached
    // the cart.
    screen->flowCoverDidSelect(screen->flowCoverView(), 4);
    ASSERT_TRUE(popupHost.shown());
    ASSERT_NE(popupHost.popup(), nullptr);
    EXPECT_EQ(popupHost.popup()->labelTitle(), "Regional Wine 5");
    EXPECT_EQ(screen->arrayOrder()->rowCount(), 0);
}

TEST_F(BarViewControllerTest, FinishOrderDropsTheCartAndANewScreenStartsEmpty) {
    open(MenuType::miniBar);
    screen->btnAdd2CartClick("1");
    screen->showOrderView();
    // finishOrder empties the cart, hides the cart view and hides the mini-bar screen.
    screen->finishOrder();
    EXPECT_EQ(screen->arrayOrder()->rowCount(), 0);
    EXPECT_FALSE(screen->orderViewShown());
    EXPECT_EQ(navigator.calls(), QStringList{"hide miniBar"});
    screen->btnAdd2CartClick("1");
    // The line added after finishing belonged to the old screen; a newly opened screen starts with
    // an empty cart.
    open(MenuType::miniBar);
    EXPECT_EQ(screen->arrayOrder()->rowCount(), 0);
}

} // namespace
} // namespace hallwise
