#pragma once

#include <array>
#include <string_view>

namespace hallwise {

/// The three kinds of hotel content kept on the server with an update time each.
enum class ContentKind { MainMenu, Settings, FoodMenu };

inline constexpr std::array<ContentKind, 3> allContentKinds = {ContentKind::MainMenu, ContentKind::Settings,
                                                               ContentKind::FoodMenu};

/// A short name for reports and logs: "main menu", "settings", "food menu".
constexpr std::string_view contentKindName(ContentKind kind) {
    switch (kind) {
    case ContentKind::MainMenu:
        return "main menu";
    case ContentKind::Settings:
        return "settings";
    case ContentKind::FoodMenu:
        return "food menu";
    }
    return {};
}

} // namespace hallwise
