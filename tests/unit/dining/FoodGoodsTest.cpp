/*
 * Checks how default food menus are built and stored, and how FoodGoods reads a nested Value of
 * categories that hold item records. The fixture fills a temporary resources folder with small PNG
 * pictures that DefaultFoodMenus converts. setupFoods returns the goods and also stores them in
 * settings, writing their pictures as JPEG into the food-menu store. Other tests build FoodGoods
 * from hand-made Values to show that malformed entries come back as null or zero counts rather
 * than failing. The last test compares the catalogue with the stored default category names.
 */
#include "dining/FoodGoods.h"
#include "dining/DefaultFoodMenus.h"
#include "dining/FoodMenuCatalog.h"
#include "dining/MenuType.h"

#include "KioskStores.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

// KioskStores supplies the settings, content and codec that the member initializers below take, so
// it must be a base and is constructed before these members.
struct DefaultFoodMenusTest : ::testing::Test, test::KioskStores {
    DefaultFoodMenusTest() {
        resources.createFolder();
        // The pictures are saved in the constructor body, after every member including defaults is
        // built, but before any test calls setupFoods and reads them.
        for (const char* name : {"img-dish.png", "dining_bg.png", "img-menu-wine.png", "img-wine.png",
                                 "mb-chocolate.png", "img-sundries.png"})
            resources.saveRequestImage(Image::filled(40, 30, 0xff806040), name, ImageEncoding::PreferencePng);
    }

    // Declaration order matters here: resourcesDir must exist before resources takes its path, and
    // defaults, built last, holds resources.
    test::TempDataDir resourcesDir;
    ContentStore resources{resourcesDir.path() + "/resources", codec};
    DefaultFoodMenus defaults{settings, content, resources};
};

TEST_F(DefaultFoodMenusTest, AFreshDiningMenuIsFiveCategoriesOfEightItemsPricedByPosition) {
    const FoodGoods goods = defaults.setupFoods(MenuType::inRoomDining);
    ASSERT_EQ(goods.categoryCount(), 5);
    const char* types[] = {"Starters", "Main Course", "Soup/Salad", "Drinks", "Deserts"};
    for (int category = 0; category < 5; ++category) {
        SCOPED_TRACE(category);
        EXPECT_EQ((*goods.category(category))["Type"], Value(types[category]));
        ASSERT_EQ(goods.itemCount(category), 8);
        for (int k = 1; k <= 8; ++k) {
            const Dictionary& item = *goods.item(category, k - 1);
            EXPECT_EQ(FoodGoods::title(item), QString("%1 %2").arg(types[category]).arg(k));
            // The price is category + k + 1 followed by ".99", so category 0 item 1 gives 2.99 and
            // category 4 item 8 gives 13.99, as the two checks after the loop repeat.
            EXPECT_EQ(FoodGoods::price(item), QString("%1.99").arg(category + k + 1));
            // Every dining item names one shared picture, prefixed with the array name and given a
            // .jpg extension even though the source file is img-dish.png.
            EXPECT_EQ(FoodGoods::image(item), QStringLiteral("arrayAllFoods_img-dish.jpg"));
        }
    }
    EXPECT_EQ(FoodGoods::price(*goods.item(0, 0)), QStringLiteral("2.99"));
    EXPECT_EQ(FoodGoods::price(*goods.item(4, 7)), QStringLiteral("13.99"));
    EXPECT_EQ(goods.backgroundImage(), QStringLiteral("dining_bg.jpg"));
    // The background belongs to the menu as a whole and is not copied into later categories.
    EXPECT_FALSE((*goods.category(1)).contains("BackgroundImage"));
}

TEST_F(DefaultFoodMenusTest, DefaultsAreStoredAndTheirPicturesWrittenAsJpegToTheFoodMenuFolder) {
    defaults.setupFoods(MenuType::inRoomDining);
    const std::optional<FoodGoods> stored = FoodGoods::read(settings, MenuType::inRoomDining);
    ASSERT_TRUE(stored);
    // What is stored is exactly the static default goods, so setupFoods stores the defaults
    // unchanged.
    EXPECT_EQ(stored->value(), Value(DefaultFoodMenus::goods(MenuType::inRoomDining)));
    const ContentStore foodMenu = content.foodMenuStore();
    for (const char* name : {"arrayAllFoods_img-dish.jpg", "dining_bg.jpg"}) {
        SCOPED_TRACE(name);
        const auto bytes = foodMenu.readFile(name);
        ASSERT_TRUE(bytes);
        // FF D8 is the JPEG start-of-image marker, which shows the PNG source was re-encoded.
        EXPECT_TRUE(bytes->startsWith("\xff\xd8")) << "a JPEG";
        // Pictures go only to the food-menu store, not to the top-level content store.
        EXPECT_FALSE(content.checkIfFileExists(name)) << "not in the content store itself";
    }
}

TEST_F(DefaultFoodMenusTest, BarAndMiniBarDefaultsNameTheirOwnPictures) {
    struct Case {
        std::string_view code;
        const char* secondType;
        const char* background;
        const char* firstImage;
        const char* secondImage;
        const char* thirdImage;
    };
    // Bar and mini-bar items reuse pictures across positions. For example, the bar's item (0,7)
    // and item (2,3) both name img-wine, and each name carries that menu's own array prefix.
    const Case cases[] = {
        {MenuType::bar, "Regional Wine", "bar-Corvanabar-bg.jpg", "arrayBarFoods_img-wine.jpg",
         "arrayBarFoods_img-menu-wine.jpg", "arrayBarFoods_img-wine.jpg"},
        {MenuType::miniBar, "Drinks", "mb-minibar-bg.jpg", "arrayMiniBarFoods_img-sundries.jpg",
         "arrayMiniBarFoods_mb-chocolate.jpg", "arrayMiniBarFoods_mb-chocolate.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code));
        const FoodGoods goods = defaults.setupFoods(c.code);
        EXPECT_EQ((*goods.category(1))["Type"], Value(c.secondType));
        EXPECT_EQ(goods.backgroundImage(), QString(c.background));
        EXPECT_EQ(FoodGoods::image(*goods.item(0, 7)), QString(c.firstImage));
        EXPECT_EQ(FoodGoods::image(*goods.item(1, 0)), QString(c.secondImage));
        EXPECT_EQ(FoodGoods::image(*goods.item(2, 3)), QString(c.thirdImage));
        EXPECT_TRUE(content.foodMenuStore().checkIfFileExists(c.firstImage));
        EXPECT_TRUE(content.foodMenuStore().checkIfFileExists(c.secondImage));
        EXPECT_TRUE(FoodGoods::read(settings, c.code));
    }
}

// An unknown code yields empty goods and leaves nothing in settings for read to find.
TEST_F(DefaultFoodMenusTest, AnUnknownTypeCodeHasNoDefaultsAndStoresNothing) {
    EXPECT_EQ(defaults.setupFoods("arrayOther").categoryCount(), 0);
    EXPECT_FALSE(FoodGoods::read(settings, "arrayOther"));
}

// Category 0 has three SubFood entries. The string entry makes item(0,1) null but still counts in
// itemCount, the untitled record gives an empty title, and a numeric Price reads back as its text
// "4".
TEST(FoodGoodsTest, GoodsOfTheWrongShapeReadAsWhatTheyHoldOfTheRightOne) {
    const Value goods(Array{
        Dictionary{{"Type", "Starters"},
                   {"BackgroundImage", "bg.jpg"},
                   {"SubFood", Array{Dictionary{{"Price", "abc"}}, Value("not a record"),
                                     Dictionary{{"Title", "Soup"}, {"Price", 4}}}}},
        Value("not a category"),
        Dictionary{{"Type", "Drinks"}, {"SubFood", "not a list"}},
    });
    const FoodGoods read(goods);
    EXPECT_EQ(read.categoryCount(), 3);
    EXPECT_EQ(read.itemCount(0), 3);
    EXPECT_EQ(FoodGoods::title(*read.item(0, 0)), QString());
    EXPECT_EQ(read.item(0, 1), nullptr);
    EXPECT_EQ(FoodGoods::price(*read.item(0, 2)), QStringLiteral("4"));
    // A non-dictionary category is null and has no items, and a SubFood that is not a list also
    // gives zero items.
    EXPECT_EQ(read.category(1), nullptr);
    EXPECT_EQ(read.itemCount(1), 0);
    EXPECT_EQ(read.itemCount(2), 0);
    EXPECT_EQ(read.item(2, 0), nullptr);
    // Indexes past either end, including negative ones, give null rather than failing.
    EXPECT_EQ(read.item(7, 0), nullptr);
    EXPECT_EQ(read.item(-1, 0), nullptr);
    // The background is taken from the first category, which is the only one that has it.
    EXPECT_EQ(read.backgroundImage(), QStringLiteral("bg.jpg"));
    // A top-level value that is not an array reads as no categories.
    EXPECT_EQ(FoodGoods(Value("not goods")).categoryCount(), 0);
}

TEST(FoodGoodsTest, ContentAddressesAreEmptyWhenAbsent) {
    const Dictionary item{{"ContentOne", "http://one/"}, {"ContentThree", "http://three/"}};
    // Index 1 reads ContentOne and index 3 reads ContentThree; an index whose key is absent, such
    // as 2 here or 4, gives an empty string.
    EXPECT_EQ(FoodGoods::content(item, 1), QStringLiteral("http://one/"));
    EXPECT_EQ(FoodGoods::content(item, 2), QString());
    EXPECT_EQ(FoodGoods::content(item, 3), QStringLiteral("http://three/"));
    EXPECT_EQ(FoodGoods::content(item, 4), QString());
}

// The catalogue's category names are its own, not the stored defaults'.
TEST(FoodMenuCatalogTest, TheCatalogueNamesDifferFromTheStoredDefaults) {
    const FoodGoods dining(Value(DefaultFoodMenus::goods(MenuType::inRoomDining)));
    // The catalogue calls the third dining menu Soup while the stored category is Soup/Salad, so
    // code must not match the two by name.
    EXPECT_EQ(FoodMenuCatalog::entries[0].menus[2].name, "Soup");
    EXPECT_EQ((*dining.category(2))["Type"], Value("Soup/Salad"));
    // Catalogue entries run parallel to MenuType::all: entry i's goods code is type i's code, so
    // both lists must keep the same order.
    for (std::size_t index = 0; index < FoodMenuCatalog::entries.size(); ++index)
        EXPECT_EQ(FoodMenuCatalog::entries[index].goods, MenuType::all[index].code);
}

} // namespace
} // namespace hallwise
