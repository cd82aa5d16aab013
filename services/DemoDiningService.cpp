/*
 * Builds the demo hotel's dining history. It first adds three restaurants to the store, then
 * replays a fixed list of evening orders through the store's ordinary calls: add the order, add
 * its items, mark items done, set the final status. Every time is counted back from `now`. Each
 * item is priced by matching its title in the food list at the restaurant's menu position. That
 * same position is also the restaurant's index among those seed adds, so both must keep the order
 * dining room, bar, mini bar. The first failed call, or a dish without a price, stops seeding with
 * false.
 */
#include "DemoDiningService.h"

#include "Cents.h"
#include "DemoFoodMenu.h"

#include <optional>
#include <string>
#include <vector>

namespace hallwise::services {

namespace {

// The offsets below are in minutes, and one minute is 60 units of `now`.
constexpr std::int64_t minute = 60;

// menuType and name go to addRestaurant. menuIndex picks the restaurant's food list in menuPrice
// and its entry among the restaurants seed adds.
struct Restaurant {
    std::string_view menuType;
    std::string_view name;
    /// Its position in the demo food menu.
    std::size_t menuIndex;
};

// Indices 0, 1 and 2 follow both the order in which seed adds these restaurants and the order of
// the demo food menu's lists.
constexpr Restaurant diningRoom{"arrayAllFoods", "Harbour Kitchen", 0};
constexpr Restaurant bar{"arrayBarFoods", "The Brass Bar", 1};
constexpr Restaurant miniBar{"arrayMiniBarFoods", "Mini Bar", 2};

struct Line {
    /// The dish's title in the menu.
    std::string_view dish;
    /// "", " - Glass" or " - Bottle", as the bar screen names what it orders.
    std::string_view serving;
    std::int64_t quantity;
    // A done line is set to itemDone by the order's staff at the order's update time.
    bool done;
};

// destination is a room number for in-room dining and the mini bar, and a table number for the
// bar.
struct EveningOrder {
    std::int64_t minutesAgo;
    const Restaurant* restaurant;
    std::string_view destination;
    std::int64_t status;
    /// Who changed it last, and how long ago; no one for a new order.
    std::string_view staff;
    std::int64_t updatedMinutesAgo;
    std::vector<Line> lines;
};

// Fifteen orders, from 350 minutes ago down to 2, replayed oldest first. New orders have no staff,
// and their update time equals their placing time.
const std::vector<EveningOrder>& evening() {
    using S = DiningStatus;
    static const std::vector<EveningOrder> orders{
        {350,
         &diningRoom,
         "1108",
         S::completed,
         "rbianchi",
         310,
         {{"Smoked Salmon Tartine", "", 2, true},
          {"Grilled Sea Bass", "", 1, true},
          {"Lemon Tart", "", 2, true}}},
        {320,
         &bar,
         "7",
         S::completed,
         "kpatel",
         300,
         {{"Valley Pinot Noir, glass", " - Glass", 2, true}, {"Chardonnay, glass", " - Glass", 1, true}}},
        {290,
         &miniBar,
         "1204",
         S::completed,
         "mdubois",
         240,
         {{"Sparkling Water", "", 2, true},
          {"Salted Almonds", "", 1, true},
          {"Dark Chocolate Bar", "", 1, true}}},
        {255,
         &diningRoom,
         "917",
         S::completed,
         "rbianchi",
         205,
         {{"Beef Tenderloin", "", 1, true},
          {"Wild Mushroom Risotto", "", 1, true},
          {"Chocolate Fondant", "", 2, false}}},
        {210,
         &bar,
         "12",
         S::completed,
         "kpatel",
         185,
         {{"Barolo 2012, bottle", " - Bottle", 1, true}, {"House White, glass", " - Glass", 2, true}}},
        {180,
         &diningRoom,
         "1412",
         S::completed,
         "rbianchi",
         140,
         {{"Lobster Bisque", "", 2, true},
          {"Caesar Salad", "", 2, true},
          {"Fresh Orange Juice", "", 2, true}}},
        {140,
         &miniBar,
         "605",
         S::completed,
         "mdubois",
         120,
         {{"Phone Charger", "", 1, true}, {"Toothbrush Kit", "", 2, true}}},
        {95,
         &diningRoom,
         "1312",
         S::processing,
         "rbianchi",
         60,
         {{"Burrata with Heirloom Tomatoes", "", 1, true},
          {"Grilled Sea Bass", "", 2, false},
          {"Cappuccino", "", 2, false}}},
        {70,
         &bar,
         "3",
         S::processing,
         "kpatel",
         50,
         {{"Champagne Brut 2008, bottle", " - Bottle", 1, true},
          {"House Rosé, glass", " - Glass", 3, true},
          {"Coastal Riesling, glass", " - Glass", 1, false}}},
        {48,
         &diningRoom,
         "1020",
         S::processing,
         "jlaurent",
         35,
         {{"Tomato Consommé", "", 1, false},
          {"Beef Tenderloin", "", 2, false},
          {"House Cheesecake", "", 1, false}}},
        {30,
         &miniBar,
         "815",
         S::open,
         "mdubois",
         4,
         {{"Bathrobe", "", 1, false}, {"Slippers", "", 1, false}}},
        {22,
         &diningRoom,
         "509",
         S::newOrder,
         "",
         22,
         {{"Crispy Calamari", "", 1, false},
          {"Wild Mushroom Risotto", "", 1, false},
          {"English Breakfast Tea", "", 2, false}}},
        {12,
         &bar,
         "9",
         S::newOrder,
         "",
         12,
         {{"Merlot Reserve, glass", " - Glass", 2, false}, {"Rioja Crianza, bottle", " - Bottle", 1, false}}},
        {5,
         &diningRoom,
         "1204",
         S::newOrder,
         "",
         5,
         {{"Chocolate Fondant", "", 2, false}, {"Cappuccino", "", 2, false}}},
        {2,
         &miniBar,
         "722",
         S::newOrder,
         "",
         2,
         {{"Local Lager", "", 4, false}, {"Fruit Gums", "", 1, false}}},
    };
    return orders;
}

// The price of a dish of the demo food menu, in cents.
std::optional<std::int64_t> menuPrice(const Value& menu, std::size_t menuIndex, std::string_view dish) {
    // Scans every category of the restaurant's list and takes the first item whose Title equals
    // the dish exactly, parsing its Price text. "Lemon Tart" in list 0 reads "8.00". No match
    // gives nullopt.
    for (const Value& category : menu.toArray().at(menuIndex).toArray()) {
        for (const Value& item : category["SubFood"].toArray()) {
            if (item["Title"].toString() == dish) {
                return Cents::parse(item["Price"].toString());
            }
        }
    }
    return std::nullopt;
}

bool replay(DiningOrderStore& store, const EveningOrder& evening, std::int64_t restaurantId,
            const Value& menu, std::int64_t now) {
    // For 350 and 310 minutes ago, placedAt is now − 21000 and updatedAt is now − 18600.
    const std::int64_t placedAt = now - evening.minutesAgo * minute;
    const std::int64_t updatedAt = now - evening.updatedMinutesAgo * minute;
    const auto order = store.addOrder(restaurantId, evening.destination, placedAt);
    if (!order) {
        return false;
    }
    for (const Line& line : evening.lines) {
        const auto price = menuPrice(menu, evening.restaurant->menuIndex, line.dish);
        // An unpriced dish skips addItem and fails the replay. The stored name appends the
        // serving, so "Chardonnay, glass" is stored as "Chardonnay, glass - Glass", but the price
        // is looked up with the bare title.
        const auto item =
            price ? store.addItem(order->id, restaurantId, std::string(line.dish) + std::string(line.serving),
                                  *price, line.quantity, placedAt)
                  : std::nullopt;
        if (!item || (line.done && !store.setItemStatus(DemoDiningService::site, item->id,
                                                        DiningStatus::itemDone, evening.staff, updatedAt))) {
            return false;
        }
    }
    // A new order is left exactly as addOrder created it, so it records no staff and no update.
    if (evening.status == DiningStatus::newOrder) {
        return true;
    }
    if (evening.status == DiningStatus::open) {
        return store.openOrder(DemoDiningService::site, order->id, evening.staff, updatedAt);
    }
    return store.setOrderStatus(DemoDiningService::site, order->id, evening.status, evening.staff, updatedAt);
}

} // namespace

bool DemoDiningService::seed(DiningOrderStore& store, std::int64_t now) {
    // Restaurants are added in menuIndex order, so restaurants[i] has menuIndex i. A failed add
    // returns before any indexing, so each stored optional holds a value.
    std::vector<std::optional<DiningRestaurant>> restaurants;
    for (const Restaurant* restaurant : {&diningRoom, &bar, &miniBar}) {
        restaurants.push_back(store.addRestaurant(site, restaurant->menuType, restaurant->name));
        if (!restaurants.back()) {
            return false;
        }
    }
    // Built once and shared by every replay.
    const Value menu = DemoFoodMenu::foodMenu();
    for (const EveningOrder& order : evening()) {
        if (!replay(store, order, restaurants[order.restaurant->menuIndex]->id, menu, now)) {
            return false;
        }
    }
    return true;
}

} // namespace hallwise::services
