/*
 * Runs the bar and minibar menu screens on the shared FoodMenuScreen base. A static table, chosen
 * by the menu type code, gives each variant its icons, shade, default background and screen name.
 * The constructor loads the goods from settings or the built-in defaults, writes the default
 * background into the food-menu folder when it is missing, and then fills the carousel. Orders
 * from the item pop-up reach the cart through three callbacks.
 */
#include "dining/BarViewController.h"

#include "content/ContentStore.h"
#include "dining/DefaultFoodMenus.h"
#include "dining/FoodMenuCatalog.h"
#include "dining/FoodPictureAddress.h"
#include "dining/MenuType.h"
#include "dining/OrderLine.h"
#include "foundation/TextConversion.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"

#include <array>

namespace hallwise {

// The pictures of one of the two menus and the screen's registration name.
struct BarViewController::MenuPictures {
    // The menu type code that the goods are read under in settings.
    std::string_view code;
    std::array<std::string_view, 5> icons;
    std::string_view shade;
    /// The default background: its name in the food-menu folder and the resource it is written from.
    std::string_view background;
    std::string_view backgroundResource;
    const char* screenName;
};

namespace {

QString catalogueTitle(std::string_view code) {
    // A linear search of the catalogue by goods code; an unknown code gives an empty title.
    for (const FoodMenuCatalog::Menu& menu : FoodMenuCatalog::entries) {
        if (menu.goods == code)
            return TextConversion::fromUtf8(menu.title);
    }
    return {};
}

} // namespace

const BarViewController::MenuPictures& BarViewController::picturesOf(std::string_view code) {
    static constexpr std::array<MenuPictures, 2> menus{{
        {MenuType::bar,
         {"bar-icon-house.png", "bar-icon-regional.png", "bar-icon-red.png", "bar-icon-white.png",
          "bar-icon-vintage.png"},
         "bar-shade-CorvanaBar.png",
         "bar-Corvanabar-bg.jpg",
         "bar-Corvanabar-bg.png",
         FeatureScreen::Names::bar},
        {MenuType::miniBar,
         {"mb-icon-sundries.png", "mb-icon-drinks.png", "mb-icon-candy.png", "mb-icon-clothes.png",
          "mb-icon-souvenirs.png"},
         "mb-shade-minibar.png",
         "mb-minibar-bg.jpg",
         "mb-minibar-bg.png",
         FeatureScreen::Names::miniBar},
    }};
    // Only the minibar code picks the second entry; any other code, an unknown one included, gets
    // the bar's pictures.
    return code == MenuType::miniBar ? menus[1] : menus[0];
}

BarViewController::BarViewController(Environment environment, QObject* parent)
    : BarViewController(environment, picturesOf(environment.displayMenuType), parent) {}

BarViewController::BarViewController(Environment environment, const MenuPictures& pictures, QObject* parent)
    : FoodMenuScreen({environment.context, environment.tileMaker, environment.itemPopup,
                      TextConversion::fromUtf8(pictures.code), pictures.screenName},
                     parent)
    , m_pictures(pictures) {
    ScreenContext& screen = context();
    // Stored goods win, and the defaults are set up only when nothing is stored for this code.
    std::optional<FoodGoods> stored = FoodGoods::read(screen.settings, m_pictures.code);
    DefaultFoodMenus defaults(screen.settings, screen.content, environment.resources);
    goods() = stored ? std::move(*stored) : defaults.setupFoods(m_pictures.code);
    // The background is written only when missing, so a file already in the folder is not
    // overwritten here.
    if (!screen.content.foodMenuStore().checkIfFileExists(TextConversion::fromUtf8(m_pictures.background)))
        defaults.writePicture(m_pictures.backgroundResource, m_pictures.background);
    // Reloaded last, once the goods and the background are in place, so the first tiles show them.
    carousel().reload();
}

BarViewController::~BarViewController() = default;

ItemPopupHost::Orders BarViewController::popupOrders() {
    // Three callbacks in the order single, glass and bottle, each adding a line with its own title
    // pattern.
    return {[this](const QString& quantity) { btnAdd2CartClick(quantity); },
            [this](const QString& quantity) { btnAdd2CartGlassClick(quantity); },
            [this](const QString& quantity) { btnAdd2CartBottleClick(quantity); }};
}

QString BarViewController::displayMenuType() const {
    return TextConversion::fromUtf8(m_pictures.code);
}

QStringList BarViewController::categoryIcons() const {
    QStringList icons;
    for (std::string_view icon : m_pictures.icons)
        icons.append(TextConversion::fromUtf8(icon));
    return icons;
}

QString BarViewController::shadeImage() const {
    return TextConversion::fromUtf8(m_pictures.shade);
}

// The first category's background, or the menu's default one when it names none (or it is not there).
QString BarViewController::backgroundImage() const {
    const ContentStore& content = context().content;
    const QString named = FoodPictureAddress::of(content, goods().backgroundImage());
    return named.isEmpty() ? FoodPictureAddress::of(content, TextConversion::fromUtf8(m_pictures.background))
                           : named;
}

void BarViewController::refreshMenu() {
    // When nothing is stored for the code, the current goods are kept; the carousel reloads either
    // way.
    if (std::optional<FoodGoods> stored = FoodGoods::read(context().settings, m_pictures.code)) {
        goods() = std::move(*stored);
        emit goodsChanged();
    }
    carousel().reload();
}

void BarViewController::btnFoodTypeClick(int tag) {
    // Category buttons carry tags from 100, so tag 102 selects category 2 and its first item.
    setCurrentFoodTypeIndex(tag - 100);
    setCurrentFoodIndex(0);
    carousel().show();
}

void BarViewController::btnAdd2CartClick(const QString& quantity) {
    // The plain pattern keeps the title as it is, whereas "%1 - Glass" turns "House Red" into
    // "House Red - Glass".
    addToCart(quantity, QStringLiteral("%1"));
}

void BarViewController::btnAdd2CartGlassClick(const QString& quantity) {
    addToCart(quantity, QStringLiteral("%1 - Glass"));
}

void BarViewController::btnAdd2CartBottleClick(const QString& quantity) {
    addToCart(quantity, QStringLiteral("%1 - Bottle"));
}

// The bar cart keeps every order as a line of its own, and the message counts the lines.
void BarViewController::addToCart(const QString& quantity, const QString& titlePattern) {
    const Dictionary* item = currentItem();
    if (!item)
        return;
    const QString title = FoodGoods::title(*item);
    // For example, two glasses of one wine ordered one after the other give two lines and a count
    // of 2.
    cart().add(OrderLine::make(*item, quantity, titlePattern.arg(title)), OrderCart::Merge::Never);
    announceAdded(title, cart().rowCount(), QStringLiteral("Check My Order"));
}

std::vector<DiningTiles::Tile> BarViewController::categoryTiles() const {
    // Tiles for the selected category, titled with the catalogue's name for this menu; the title
    // is empty when the code is not catalogued.
    return DiningTiles::categoryTiles(goods(), currentFoodTypeIndex(), catalogueTitle(m_pictures.code));
}

} // namespace hallwise
