/*
 * Drives the guest dining screen over the food menu catalogue. m_menuIndex picks the entry whose
 * goods the carousel shows and whose title names the tiles. m_shownMenuIndex picks what the panel
 * shows, and it catches up only after the fade. Opening loads the in-room dining goods, from
 * settings or built as defaults, and expands the panel once the carousel has loaded. Paging,
 * direct switches and refreshes go back to the first category and item. Adding to the cart merges
 * lines by title and announces the new count.
 */
#include "dining/DiningViewController.h"

#include "dining/DefaultFoodMenus.h"
#include "dining/FoodMenuCatalog.h"
#include "dining/MenuType.h"
#include "dining/OrderLine.h"
#include "foundation/TextConversion.h"
#include "runtime/Scheduler.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"

#include <QVariantMap>

namespace hallwise {

namespace {

const FoodMenuCatalog::Menu& catalogueEntry(int index) {
    // Any index is clamped into the catalogue: -1 reads the first entry, and count or above reads
    // the last.
    return FoodMenuCatalog::entries[std::size_t(std::clamp(index, 0, FoodMenuCatalog::count - 1))];
}

} // namespace

DiningViewController::DiningViewController(Environment environment, QObject* parent)
    : FoodMenuScreen({environment.context, environment.tileMaker, environment.itemPopup,
                      TextConversion::fromUtf8(MenuType::inRoomDining), FeatureScreen::Names::dining},
                     parent)
    , m_resources(environment.resources) {
    connect(&carousel(), &FoodCarousel::loaded, this, [this] { setMenuExpanded(true); });
    loadDiningGoods();
    carousel().reload();
}

DiningViewController::~DiningViewController() = default;

ItemPopupHost::Orders DiningViewController::popupOrders() {
    return {[this](const QString& quantity) { btnAdd2CartClick(quantity); }, {}, {}};
}

QString DiningViewController::popupMenuType() const {
    return TextConversion::fromUtf8(MenuType::inRoomDining);
}

QString DiningViewController::lblMenuTitle() const {
    return TextConversion::fromUtf8(catalogueEntry(m_shownMenuIndex).title);
}

QString DiningViewController::ivBarHead() const {
    return TextConversion::fromUtf8(catalogueEntry(m_shownMenuIndex).image);
}

QVariantList DiningViewController::categories() const {
    QVariantList rows;
    for (const FoodMenuCatalog::Category& category : catalogueEntry(m_shownMenuIndex).menus)
        rows.push_back(QVariantMap{{"name", TextConversion::fromUtf8(category.name)},
                                   {"image", TextConversion::fromUtf8(category.image)}});
    return rows;
}

bool DiningViewController::btnMenuRightEnabled() const {
    // At index count - 1 the right arrow is disabled, and menuRight returns without paging.
    return m_menuIndex + 1 < FoodMenuCatalog::count;
}

void DiningViewController::refreshMenu() {
    loadDiningGoods();
    setCurrentFoodTypeIndex(0);
    setCurrentFoodIndex(0);
    carousel().show();
}

void DiningViewController::tableViewDidSelectRow(int row) {
    setCurrentFoodTypeIndex(row);
    setCurrentFoodIndex(0);
    carousel().show();
}

void DiningViewController::btnFoodTypeClick(int tag) {
    // Category buttons are tagged from 100, so tag 102 selects row 2.
    tableViewDidSelectRow(tag - 100);
}

void DiningViewController::menuRight() {
    if (!btnMenuRightEnabled())
        return;
    ++m_menuIndex;
    reloadGoodsAndMenu();
}

void DiningViewController::menuLeft() {
    if (!btnMenuLeftEnabled())
        return;
    --m_menuIndex;
    reloadGoodsAndMenu();
}

void DiningViewController::changeToDiningMenu() {
    changeToMenu(0);
}

void DiningViewController::changeToBarMenu() {
    changeToMenu(1);
}

void DiningViewController::changeToMiniBarMenu() {
    changeToMenu(2);
}

// A direct switch pages as the arrows do, so the arrows, the categories and the tiles' names all follow the
// menu shown.
void DiningViewController::changeToMenu(int index) {
    m_menuIndex = index;
    reloadGoodsAndMenu();
}

void DiningViewController::btnHideMenuBarPressed() {
    setMenuExpanded(!m_menuExpanded);
}

void DiningViewController::btnAdd2CartClick(const QString& quantity) {
    const Dictionary* item = currentItem();
    if (!item)
        return;
    const QString title = FoodGoods::title(*item);
    cart().add(OrderLine::make(*item, quantity, title), OrderCart::Merge::ByTitle);
    announceAdded(title, cart().itemCount(), QStringLiteral("Check Order"));
}

void DiningViewController::loadDiningGoods() {
    ScreenContext& screen = context();
    std::optional<FoodGoods> stored = FoodGoods::read(screen.settings, MenuType::inRoomDining);
    // The stored in-room dining goods are used when the settings hold them; otherwise defaults are
    // built from the settings, the content store and the built-in resources.
    goods() = stored ? std::move(*stored)
                     : DefaultFoodMenus(screen.settings, screen.content, m_resources)
                           .setupFoods(MenuType::inRoomDining);
    // Both indexes return to the first entry at once, with no panel fade.
    m_menuIndex = 0;
    m_shownMenuIndex = 0;
    emit menuChanged();
}

// The goods, the category and the carousel change at once; the panel's texts follow once it has faded
// out. Tiles are named after the new menu's title at once, so that none is kept under the old one's.
void DiningViewController::reloadGoodsAndMenu() {
    const FoodMenuCatalog::Menu& entry = catalogueEntry(m_menuIndex);
    // A menu whose goods are not in the settings shows empty goods, not defaults.
    goods() = FoodGoods::read(context().settings, entry.goods).value_or(FoodGoods());
    setCurrentFoodTypeIndex(0);
    setCurrentFoodIndex(0);
    emit menuChanged();
    carousel().reload();
    // Dropping the pending fade-in before scheduling a new one means that after quick turns only
    // the last turn's callback copies m_menuIndex to the panel.
    m_panelFade.dropPending();
    m_menuShown = false;
    emit menuShownChanged();
    // After menuFade (300 ms) the panel takes the new entry and shows again.
    context().scheduler.after(menuFade, m_panelFade.guard([this] {
        m_shownMenuIndex = m_menuIndex;
        m_menuShown = true;
        emit menuChanged();
        emit menuShownChanged();
    }));
}

std::vector<DiningTiles::Tile> DiningViewController::categoryTiles() const {
    return DiningTiles::categoryTiles(goods(), currentFoodTypeIndex(),
                                      TextConversion::fromUtf8(catalogueEntry(m_menuIndex).title));
}

void DiningViewController::setMenuExpanded(bool expanded) {
    if (expanded == m_menuExpanded)
        return;
    m_menuExpanded = expanded;
    emit menuExpandedChanged();
}

} // namespace hallwise
