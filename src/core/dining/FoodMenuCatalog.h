#pragma once

#include "dining/MenuType.h"

#include <array>
#include <string_view>

namespace hallwise {

/// The fixed table of the three menus the dining screen pages through: the storage key of each menu's
/// goods, its title and header picture, and the names and thumbnails of its five categories. Category N
/// of the table stands for category N of the goods; names are never compared.
class FoodMenuCatalog {
public:
    struct Category {
        std::string_view name;
        /// A thumbnail among the application's resources.
        std::string_view image;
    };

    struct Menu {
        /// The settings key of the goods, which is also the menu's type code.
        std::string_view goods;
        std::string_view title;
        /// A header picture among the application's resources.
        std::string_view image;
        std::array<Category, 5> menus;
    };

    static constexpr std::array<Menu, 3> entries{{
        {MenuType::inRoomDining,
         "Dining Menu",
         "InRoomDining-bar.png",
         {{{"Starters", "thumb-start.png"},
           {"Main Course", "thumb-maincourse.png"},
           {"Soup", "thumb-soup.png"},
           {"Drinks", "thumb-drinks.png"},
           {"Dessert", "thumb-dessert.png"}}}},
        {MenuType::bar,
         "Bar Menu",
         "InRoomDining-bar.png",
         {{{"House Wine", "thumb-housewine2.png"},
           {"Regional", "thumb-regional2.png"},
           {"Red Wine", "thumb-redwine2.png"},
           {"White Wine", "thumb-whitewine2.png"},
           {"Vintage Wine", "thumb-vintagewine2.png"}}}},
        {MenuType::miniBar,
         "Mini Bar Menu",
         "minibar-bar.png",
         {{{"Sundries", "thumb-sundries3.png"},
           {"Drinks", "thumb-drinks3.png"},
           {"Candy", "thumb-candy3.png"},
           {"Clothes", "thumb-clothes3.png"},
           {"Souveniers", "thumb-souvenires3.png"}}}},
    }};

    static constexpr int count = int(entries.size());
};

} // namespace hallwise
