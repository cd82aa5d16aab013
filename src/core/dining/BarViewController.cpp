#include "dining/BarViewController.h"

#include "dining/DefaultFoodMenus.h"
#include "dining/FoodMenuCatalog.h"
#include "dining/FoodPictureAddress.h"
#include "dining/MenuType.h"
#include "dining/OrderLine.h"
#include "foundation/ContentStore.h"
#include "foundation/TextConversion.h"
#include "runtime/Alerts.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"

#include <array>

namespace hallwise {

// The pictures of one of the two menus and the screen's registration name.
struct BarViewController::MenuPictures {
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
    return code == MenuType::miniBar ? menus[1] : menus[0];
}

BarViewController::BarViewController(Environment environment, QObject* parent)
    : QObject(parent)
    , m_context(environment.context)
    , m_pictures(picturesOf(environment.displayMenuType))
    , m_cartPanel(environment.context, TextConversion::fromUtf8(m_pictures.code))
    , m_carousel({environment.context.scheduler, environment.context.dispatcher, environment.context.content,
                  environment.tileMaker},
                 *this, {[this] { return categoryTiles(); }, [this] { return m_currentFoodIndex; }})
    , m_itemPopup(environment.itemPopup) {
    connect(&m_carousel, &FoodCarousel::changed, this, &BarViewController::carouselChanged);
    connect(&m_cartPanel, &CartPanel::changed, this, &BarViewController::orderViewChanged);
    std::optional<FoodGoods> stored = FoodGoods::read(m_context.settings, m_pictures.code);
    DefaultFoodMenus defaults(m_context.settings, m_context.content, environment.resources);
    m_arrayAllFoods = stored ? std::move(*stored) : defaults.setupFoods(m_pictures.code);
    if (!m_context.content.foodMenuStore().checkIfFileExists(TextConversion::fromUtf8(m_pictures.background)))
        defaults.writePicture(m_pictures.backgroundResource, m_pictures.background);
    m_carousel.reload();
}

BarViewController::~BarViewController() {
    if (m_itemPopup)
        m_itemPopup->closeFor(this);
}

ItemPopupHost::Orders BarViewController::popupOrders() {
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
    const QString named = FoodPictureAddress::of(m_context.content, m_arrayAllFoods.backgroundImage());
    return named.isEmpty()
               ? FoodPictureAddress::of(m_context.content, TextConversion::fromUtf8(m_pictures.background))
               : named;
}

void BarViewController::refreshMenu() {
    if (std::optional<FoodGoods> stored = FoodGoods::read(m_context.settings, m_pictures.code)) {
        m_arrayAllFoods = std::move(*stored);
        emit goodsChanged();
    }
    m_carousel.reload();
}

void BarViewController::btnFoodTypeClick(int tag) {
    setCurrentFoodTypeIndex(tag - 100);
    setCurrentFoodIndex(0);
    m_carousel.show();
}

void BarViewController::btnAdd2CartClick(const QString& quantity) {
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
    const Dictionary* item = m_arrayAllFoods.item(m_currentFoodTypeIndex, m_currentFoodIndex);
    if (!item)
        return;
    const QString title = FoodGoods::title(*item);
    m_cartPanel.cart().add(OrderLine::make(*item, quantity, titlePattern.arg(title)),
                           OrderCart::Merge::Never);
    AlertRequest alert;
    alert.title = QStringLiteral("Add to Cart");
    alert.message = OrderCart::addedMessage(title, m_cartPanel.cart().rowCount());
    alert.buttons = {QStringLiteral("Continue"), QStringLiteral("Check My Order")};
    alert.onChosen = m_lifetime.guard([this](int button) {
        if (button == 1)
            showOrderView();
    });
    m_context.alerts.show(std::move(alert));
}

void BarViewController::btnCheckOrderClick() {
    showOrderView();
}

void BarViewController::showOrderView() {
    m_cartPanel.show();
}

void BarViewController::hideOrderView() {
    m_cartPanel.hide();
}

void BarViewController::finishOrder() {
    m_cartPanel.cart().clear();
    hideOrderView();
    m_context.navigator.hideScreen(m_pictures.screenName);
}

void BarViewController::btnHomeClick() {
    m_cartPanel.confirmLeaving([this] { finishOrder(); });
}

qint32 BarViewController::flowCoverNumberImages(FlowCoverView&) {
    return m_arrayAllFoods.itemCount(m_currentFoodTypeIndex);
}

Image BarViewController::flowCoverCover(FlowCoverView&, qint32 index) {
    return m_carousel.take(index);
}

// The pop-up's order buttons add the selected item, so the selection centres it too.
void BarViewController::flowCoverDidSelect(FlowCoverView&, qint32 index) {
    setCurrentFoodIndex(index);
    const Dictionary* item = m_arrayAllFoods.item(m_currentFoodTypeIndex, index);
    if (item && m_itemPopup)
        m_itemPopup->show(*item, displayMenuType(), popupOrders(), this);
}

void BarViewController::flowCoverCurrentIndex(FlowCoverView&, qint32 index) {
    setCurrentFoodIndex(index);
}

// Named as the dining screen names the same menu's tiles, so the two screens share them.
std::vector<DiningTiles::Tile> BarViewController::categoryTiles() const {
    return DiningTiles::categoryTiles(m_arrayAllFoods, m_currentFoodTypeIndex,
                                      catalogueTitle(m_pictures.code));
}

void BarViewController::setCurrentFoodTypeIndex(int index) {
    if (index == m_currentFoodTypeIndex)
        return;
    m_currentFoodTypeIndex = index;
    emit currentFoodTypeIndexChanged();
}

void BarViewController::setCurrentFoodIndex(int index) {
    if (index == m_currentFoodIndex)
        return;
    m_currentFoodIndex = index;
    emit currentFoodIndexChanged();
}

} // namespace hallwise
