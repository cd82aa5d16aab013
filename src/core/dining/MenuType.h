#pragma once

#include <array>
#include <string_view>

namespace hallwise {

/// The three menus a guest orders from: the settings key their goods are stored under, which is also the
/// type code carts, orders and the dining board carry, and the label the board shows for it.
struct MenuType {
    std::string_view code;
    std::string_view boardLabel;

    static constexpr std::string_view inRoomDining = "arrayAllFoods";
    static constexpr std::string_view bar = "arrayBarFoods";
    static constexpr std::string_view miniBar = "arrayMiniBarFoods";

    /// The three menus in catalogue order (defined below, once the type is complete).
    static const std::array<MenuType, 3> all;

    /// The board label of a type code; empty for a code that is none of the three.
    static constexpr std::string_view boardLabelOf(std::string_view code) {
        for (const MenuType& type : all) {
            if (type.code == code)
                return type.boardLabel;
        }
        return {};
    }
};

inline constexpr std::array<MenuType, 3> MenuType::all{{
    {MenuType::inRoomDining, "In Room Dining"},
    {MenuType::bar, "Bar"},
    {MenuType::miniBar, "Mini Bar"},
}};

} // namespace hallwise
