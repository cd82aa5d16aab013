/*
 * Tests PictureNaming's two renaming rules. foodPlan decides how a food picture is fetched and
 * what it is renamed to for a given list. menuPictureName renames menu pictures.
 */
#include "menu/PictureNaming.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using Fetch = PictureNaming::FoodPlan::Fetch;

// A lowercase ".png" name of five or more characters is converted to ".jpg". A name starting with
// lowercase "array" is kept without a list prefix and is queued if not converted. Any other name
// gets the list name and "_" in front and is fetched at once.
TEST(PictureNamingTest, FoodRuleByCase) {
    const struct {
        const char* name;
        const char* list;
        Fetch fetch;
        const char* newName;
    } cases[] = {
        {"soup.png", "arrayAllFoods", Fetch::QueueThenConvert, "arrayAllFoods_soup.jpg"},
        {"wine.png", "arrayBarFoods", Fetch::QueueThenConvert, "arrayBarFoods_wine.jpg"},
        {"arrayBarFoods_nut.png", "arrayMiniBarFoods", Fetch::QueueThenConvert, "arrayBarFoods_nut.jpg"},
        {"arrayAllFoods_cake.jpg", "arrayAllFoods", Fetch::Queue, "arrayAllFoods_cake.jpg"},
        {"array", "arrayAllFoods", Fetch::Queue, "array"},
        {"tea.jpg", "arrayAllFoods", Fetch::FetchNowAs, "arrayAllFoods_tea.jpg"},
        {"x.PNG", "arrayAllFoods", Fetch::FetchNowAs, "arrayAllFoods_x.PNG"},
        {"Array_a.jpg", "arrayMiniBarFoods", Fetch::FetchNowAs, "arrayMiniBarFoods_Array_a.jpg"},
        {"a.png", "arrayAllFoods", Fetch::QueueThenConvert, "arrayAllFoods_a.jpg"},
        {".png", "arrayAllFoods", Fetch::FetchNowAs, "arrayAllFoods_.png"},
        {"arr", "arrayBarFoods", Fetch::FetchNowAs, "arrayBarFoods_arr"},
    };
    for (const auto& c : cases) {
        const PictureNaming::FoodPlan plan = PictureNaming::foodPlan(c.name, c.list);
        EXPECT_EQ(plan.fetch, c.fetch) << c.name;
        EXPECT_EQ(plan.newName, c.newName) << c.name;
    }
}

// The same ".png" test as for food names applies, so ".png" (four characters) and "spa.PNG" stay
// unchanged.
TEST(PictureNamingTest, MenuRuleRenamesOnlyLowerCasePngOfFiveCharactersOrMore) {
    EXPECT_EQ(PictureNaming::menuPictureName("spa.png"), "spa.jpg");
    EXPECT_EQ(PictureNaming::menuPictureName("a.png"), "a.jpg");
    EXPECT_EQ(PictureNaming::menuPictureName(".png"), ".png");
    EXPECT_EQ(PictureNaming::menuPictureName("spa.PNG"), "spa.PNG");
    EXPECT_EQ(PictureNaming::menuPictureName("spa.jpg"), "spa.jpg");
}

} // namespace
} // namespace hallwise
