/*
 * Builds the built-in goods of the in-room dining, bar and mini-bar menus from a fixed table,
 * stores them under the menu's type code and copies the resource pictures they name into the
 * food-menu folder. setupFoods() looks up the code, writes the item pictures, stores the goods
 * built by goods(), and writes the background last. An unknown code writes and stores nothing and
 * yields empty goods.
 */
#include "dining/DefaultFoodMenus.h"

#include "dining/GuestDiningLog.h"
#include "dining/MenuType.h"
#include "foundation/TextConversion.h"
#include "settings/SettingsStore.h"

#include <array>
#include <string>

namespace hallwise {

namespace {

// A resource picture's name and the name it is saved under; writePicture() skips an entry whose
// resource name is empty.
struct Picture {
    std::string_view resource;
    std::string_view stored;
};

struct DefaultMenu {
    std::string_view code;
    std::array<std::string_view, 5> types;
    std::string_view backgroundImage;
    /// The item picture of category 0, of `specialCategory`, and of every other category.
    std::string_view firstImage;
    // The category index that takes specialImage; for in-room dining it is 0, where firstImage is
    // checked first.
    int specialCategory;
    std::string_view specialImage;
    std::string_view otherImage;
    /// Written before the goods are stored, and (the background) after.
    std::array<Picture, 2> itemPictures;
    Picture background;
};

// Entries left as {} (the in-room menu's second item picture, and the bar and mini-bar
// backgrounds) have empty names and write nothing.
constexpr std::array<DefaultMenu, 3> defaults{{
    {MenuType::inRoomDining,
     {"Starters", "Main Course", "Soup/Salad", "Drinks", "Deserts"},
     "dining_bg.jpg",
     "arrayAllFoods_img-dish.jpg",
     0,
     "arrayAllFoods_img-dish.jpg",
     "arrayAllFoods_img-dish.jpg",
     {{{"img-dish.png", "arrayAllFoods_img-dish.jpg"}, {}}},
     {"dining_bg.png", "dining_bg.jpg"}},
    {MenuType::bar,
     {"House Wine", "Regional Wine", "Red Wine", "White Wine", "Vintage"},
     "bar-Corvanabar-bg.jpg",
     "arrayBarFoods_img-wine.jpg",
     1,
     "arrayBarFoods_img-menu-wine.jpg",
     "arrayBarFoods_img-wine.jpg",
     {{{"img-menu-wine.png", "arrayBarFoods_img-menu-wine.jpg"},
       {"img-wine.png", "arrayBarFoods_img-wine.jpg"}}},
     {}},
    {MenuType::miniBar,
     {"Sundries", "Drinks", "Candy", "Clothes", "Souvenirs"},
     "mb-minibar-bg.jpg",
     "arrayMiniBarFoods_img-sundries.jpg",
     0,
     "arrayMiniBarFoods_img-sundries.jpg",
     "arrayMiniBarFoods_mb-chocolate.jpg",
     {{{"mb-chocolate.png", "arrayMiniBarFoods_mb-chocolate.jpg"},
       {"img-sundries.png", "arrayMiniBarFoods_img-sundries.jpg"}}},
     {}},
}};

const DefaultMenu* defaultMenu(std::string_view code) {
    for (const DefaultMenu& menu : defaults) {
        if (menu.code == code)
            return &menu;
    }
    return nullptr;
}

// Category 0 always takes firstImage; e.g. the bar's category 1 takes
// arrayBarFoods_img-menu-wine.jpg, and its categories 2 to 4 take arrayBarFoods_img-wine.jpg.
std::string_view itemImage(const DefaultMenu& menu, int category) {
    if (category == 0)
        return menu.firstImage;
    return category == menu.specialCategory ? menu.specialImage : menu.otherImage;
}

} // namespace

DefaultFoodMenus::DefaultFoodMenus(SettingsStore& settings, const ContentStore& content,
                                   const ContentStore& resources)
    : m_settings(settings)
    , m_foodMenu(content.foodMenuStore())
    , m_resources(resources) {}

Array DefaultFoodMenus::goods(std::string_view code) {
    const DefaultMenu* menu = defaultMenu(code);
    if (!menu)
        return {};
    Array categories;
    for (int position = 0; position < int(menu->types.size()); ++position) {
        const std::string type(menu->types[std::size_t(position)]);
        Array items;
        for (int k = 1; k <= itemsPerCategory; ++k) {
            // Prices follow position + k + 1: the first item of category 0 is "2.99" and the
            // eighth item of category 4 is "13.99"; titles read "Starters 1", "Starters 2" and so
            // on.
            items.push_back(Dictionary{{"Title", type + " " + std::to_string(k)},
                                       {"Price", std::to_string(position + k + 1) + ".99"},
                                       {"Image", std::string(itemImage(*menu, position))}});
        }
        Dictionary category{{"Type", type}};
        // Only the first category carries the menu's BackgroundImage.
        if (position == 0)
            category.insert("BackgroundImage", std::string(menu->backgroundImage));
        category.insert("SubFood", std::move(items));
        categories.push_back(std::move(category));
    }
    return categories;
}

FoodGoods DefaultFoodMenus::setupFoods(std::string_view code) {
    const DefaultMenu* menu = defaultMenu(code);
    if (!menu)
        return FoodGoods();
    // The folder is created before any picture is written into it.
    m_foodMenu.createFolder();
    for (const Picture& picture : menu->itemPictures)
        writePicture(picture.resource, picture.stored);
    Value stored(goods(code));
    // A failed store is only logged; the goods are still returned to the caller.
    if (!m_settings.setObject(stored, code))
        qCWarning(lcGuestDining) << "could not store the default goods of" << TextConversion::fromUtf8(code);
    writePicture(menu->background.resource, menu->background.stored);
    return FoodGoods(std::move(stored));
}

void DefaultFoodMenus::writePicture(std::string_view resourceName, std::string_view storedName) const {
    if (resourceName.empty())
        return;
    const std::optional<Image> picture =
        m_resources.returnRequestedImage(TextConversion::fromUtf8(resourceName));
    // A missing resource picture and a failed save are both logged and otherwise ignored.
    if (!picture || !m_foodMenu.saveRequestImage(*picture, TextConversion::fromUtf8(storedName),
                                                 ImageEncoding::MainScreenJpeg))
        qCWarning(lcGuestDining) << "could not write the default picture"
                                 << TextConversion::fromUtf8(storedName);
}

} // namespace hallwise
