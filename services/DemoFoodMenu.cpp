/*
 * Builds the demo food menu as a Value from a fixed table of three food lists: in-room dining, bar
 * and mini bar. Each list has five categories of dishes, and each price is a decimal string.
 * foodMenu walks the table in order and turns each category into a record that holds its dishes
 * under SubFood. Only the first category of a list carries the list's background image. The dining
 * demo picks a list by its position, so the list order must not change.
 */
#include "DemoFoodMenu.h"

#include <vector>

namespace hallwise::services {

namespace {

// The price stays text, such as "14.50", and is copied into the item record unchanged.
struct Dish {
    const char* title;
    const char* price;
    const char* image;
};

// type and image become the category record's Type and Image; dishes become its SubFood array.
struct Category {
    const char* type;
    const char* image;
    std::vector<Dish> dishes;
};

// backgroundImage is written only into the list's first category record.
struct FoodList {
    const char* backgroundImage;
    std::vector<Category> categories;
};

// Dining and mini bar categories hold three dishes each. The bar's wine categories hold six, a
// glass and a bottle of each wine, and its vintage category holds three. Titles are distinct
// within each list, which matters because the dining demo prices a dish by the first matching
// title. The table is a static local built on first call.
const std::vector<FoodList>& lists() {
    static const std::vector<FoodList> table{
        {"dining_bg.jpg",
         {{"Starters",
           "starters.png",
           {{"Smoked Salmon Tartine", "14.50", "salmon.png"},
            {"Burrata with Heirloom Tomatoes", "13.00", "arrayAllFoods_burrata.jpg"},
            {"Crispy Calamari", "11.75", "calamari.jpg"}}},
          {"Main Course",
           "main_course.jpg",
           {{"Grilled Sea Bass", "32.00", "seabass.png"},
            {"Beef Tenderloin", "38.50", "arrayAllFoods_beef.jpg"},
            {"Wild Mushroom Risotto", "24.00", "risotto.jpg"}}},
          {"Soup/Salad",
           "soup.png",
           {{"Lobster Bisque", "12.50", "bisque.png"},
            {"Caesar Salad", "10.00", "salad.png"},
            {"Tomato Consommé", "9.00", "arrayAllFoods_consomme.jpg"}}},
          {"Drinks",
           "arrayAllFoods_drinks.jpg",
           {{"Fresh Orange Juice", "6.00", "orange_juice.png"},
            {"English Breakfast Tea", "4.50", "tea.jpg"},
            {"Cappuccino", "5.00", "cappuccino.jpg"}}},
          {"Deserts",
           "desserts.png",
           {{"Chocolate Fondant", "9.50", "fondant.png"},
            {"Lemon Tart", "8.00", "lemon_tart.jpg"},
            {"House Cheesecake", "8.50", "arrayAllFoods_cake.jpg"}}}}},
        // The bar sells wine by the glass and by the bottle; the kiosk reads one price per item, so each
        // serving is an item of its own.
        {"bar_bg.jpg",
         {{"House Wine",
           "house_wine.png",
           {{"House Red, glass", "9.00", "house_red.png"},
            {"House Red, bottle", "34.00", "house_red.png"},
            {"House White, glass", "9.00", "arrayBarFoods_house_white.jpg"},
            {"House White, bottle", "34.00", "arrayBarFoods_house_white.jpg"},
            {"House Rosé, glass", "9.50", "house_rose.jpg"},
            {"House Rosé, bottle", "36.00", "house_rose.jpg"}}},
          {"Regional Wine",
           "regional.jpg",
           {{"Coastal Riesling, glass", "11.00", "riesling.png"},
            {"Coastal Riesling, bottle", "42.00", "riesling.png"},
            {"Valley Pinot Noir, glass", "13.00", "arrayBarFoods_pinot.jpg"},
            {"Valley Pinot Noir, bottle", "49.00", "arrayBarFoods_pinot.jpg"},
            {"Hillside Syrah, glass", "12.50", "syrah.jpg"},
            {"Hillside Syrah, bottle", "47.00", "syrah.jpg"}}},
          {"Red Wine",
           "arrayBarFoods_red_wine.jpg",
           {{"Merlot Reserve, glass", "14.00", "arrayBarFoods_merlot.jpg"},
            {"Merlot Reserve, bottle", "54.00", "arrayBarFoods_merlot.jpg"},
            {"Cabernet Sauvignon, glass", "15.50", "cabernet.png"},
            {"Cabernet Sauvignon, bottle", "59.00", "cabernet.png"},
            {"Rioja Crianza, glass", "13.50", "rioja.jpg"},
            {"Rioja Crianza, bottle", "51.00", "rioja.jpg"}}},
          {"White Wine",
           "white_wine.png",
           {{"Chardonnay, glass", "12.00", "chardonnay.png"},
            {"Chardonnay, bottle", "45.00", "chardonnay.png"},
            {"Sauvignon Blanc, glass", "11.50", "sauvignon.jpg"},
            {"Sauvignon Blanc, bottle", "43.00", "sauvignon.jpg"},
            {"Pinot Grigio, glass", "10.50", "arrayBarFoods_grigio.jpg"},
            {"Pinot Grigio, bottle", "39.00", "arrayBarFoods_grigio.jpg"}}},
          {"Vintage",
           "vintage.jpg",
           {{"Bordeaux 2010, bottle", "120.00", "bordeaux.png"},
            {"Barolo 2012, bottle", "140.00", "arrayBarFoods_barolo.jpg"},
            {"Champagne Brut 2008, bottle", "165.00", "champagne.jpg"}}}}},
        {"minibar_bg.jpg",
         {{"Sundries",
           "sundries.png",
           {{"Toothbrush Kit", "4.00", "toothbrush.jpg"},
            {"Phone Charger", "15.00", "charger.png"},
            {"Sewing Kit", "3.50", "arrayMiniBarFoods_sewing.jpg"}}},
          {"Drinks",
           "arrayMiniBarFoods_drinks.jpg",
           {{"Sparkling Water", "3.00", "water.png"},
            {"Cola", "3.50", "cola.jpg"},
            {"Local Lager", "6.00", "arrayMiniBarFoods_lager.jpg"}}},
          {"Candy",
           "candy.jpg",
           {{"Dark Chocolate Bar", "4.50", "arrayMiniBarFoods_chocolate.jpg"},
            {"Salted Almonds", "5.00", "almonds.png"},
            {"Fruit Gums", "3.00", "gums.jpg"}}},
          {"Clothes",
           "clothes.png",
           {{"Bathrobe", "65.00", "bathrobe.png"},
            {"Slippers", "12.00", "slippers.jpg"},
            {"Cotton T-Shirt", "25.00", "arrayMiniBarFoods_tshirt.jpg"}}},
          {"Souvenirs",
           "souvenirs.jpg",
           {{"Lighthouse Postcards", "6.00", "postcards.png"},
            {"Harbour Mug", "14.00", "arrayMiniBarFoods_mug.jpg"},
            {"Brass Key Ring", "9.00", "keyring.jpg"}}}}},
    };
    return table;
}

// A null backgroundImage leaves the BackgroundImage key out entirely rather than storing an empty
// value. Dishes keep their table order.
Value categoryRecord(const Category& category, const char* backgroundImage) {
    Dictionary record{{"Type", category.type}, {"Image", category.image}};
    if (backgroundImage) {
        record.insert("BackgroundImage", backgroundImage);
    }
    Array items;
    for (const Dish& dish : category.dishes) {
        items.push_back(Dictionary{{"Title", dish.title}, {"Price", dish.price}, {"Image", dish.image}});
    }
    record.insert("SubFood", std::move(items));
    return record;
}

} // namespace

Value DemoFoodMenu::foodMenu() {
    Array menu;
    for (const FoodList& list : lists()) {
        Array categories;
        // Only index 0 receives the list's background. "Starters" gets "dining_bg.jpg", while
        // "Main Course" and the later categories get nullptr.
        for (std::size_t index = 0; index < list.categories.size(); ++index) {
            categories.push_back(
                categoryRecord(list.categories[index], index == 0 ? list.backgroundImage : nullptr));
        }
        // The result is an array of three arrays, in table order, so position 0 is in-room dining,
        // 1 the bar and 2 the mini bar.
        menu.push_back(std::move(categories));
    }
    return menu;
}

} // namespace hallwise::services
