#include "dining/DiningViewController.h"

#include "dining/DefaultFoodMenus.h"
#include "dining/FoodMenuCatalog.h"
#include "dining/MenuType.h"
#include "dining/OrderLine.h"
#include "foundation/TextConversion.h"
#include "runtime/Alerts.h"
#include "runtime/Scheduler.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"

#include <QVariantMap>

namespace hallwise {

namespace {

const FoodMenuCatalog::Menu& catalogueEntry(int index) {
    return FoodMenuCatalog::entries[std::size_t(std::clamp(index, 0, FoodMenuCatalog::count - 1))];
}

} // namespace

DiningViewController::DiningViewController(Environment environment, QObject* parent)
    : QObject(parent)
    , m_context(environment.context)
    , m_resources(environment.resources)
    , m_cartPanel(environment.context, TextConversion::fromUtf8(MenuType::inRoomDining))
    , m_carousel({environment.context.scheduler, environment.context.dispatcher, environment.context.content,
                  environment.tileMaker},
                 *this, {[this] { return categoryTiles(); }, [this] { return m_currentFoodIndex; }})
    , m_itemPopup(environment.itemPopup) {
    connect(&m_carousel, &FoodCarousel::changed, this, &DiningViewController::carouselChanged);
    connect(&m_cartPanel, &CartPanel::changed, this, &DiningViewController::orderViewChanged);
    connect(&m_carousel, &FoodCarousel::loaded, this, [this] { setMenuExpanded(true); });
    loadDiningGoods();
    m_carousel.reload();
}

DiningViewController::~DiningViewController() {
    if (m_itemPopup)
        m_itemPopup->closeFor(this);
}

ItemPopupHost::Orders DiningViewController::popupOrders() {
    return {[this](const QString& quantity) { btnAdd2CartClick(quantity); }, {}, {}};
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
    return m_menuIndex + 1 < FoodMenuCatalog::count;
}

void DiningViewController::refreshMenu() {
    loadDiningGoods();
    setCurrentFoodTypeIndex(0);
    setCurrentFoodIndex(0);
    m_carousel.show();
}

void DiningViewController::tableViewDidSelectRow(int row) {
    setCurrentFoodTypeIndex(row);
    setCurrentFoodIndex(0);
    m_carousel.show();
}

void DiningViewController::btnFoodTypeClick(int tag) {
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
    const Dictionary* item = m_arrayAllFoods.item(m_currentFoodTypeIndex, m_currentFoodIndex);
    if (!item)
        return;
    const QString title = FoodGoods::title(*item);
    m_cartPanel.cart().add(OrderLine::make(*item, quantity, title), OrderCart::Merge::ByTitle);
    const int count = m_cartPanel.cart().itemCount();
    AlertRequest alert;
    alert.title = QStringLiteral("Add to Cart");
    alert.message = OrderCart::addedMessage(title, count);
    alert.buttons = {QStringLiteral("Continue"), QStringLiteral("Check Order")};
    alert.onChosen = m_lifetime.guard([this](int button) {
        if (button == 1)
            showOrderView();
    });
    m_context.alerts.show(std::move(alert));
}

void DiningViewController::btnCheckOrderClick() {
    showOrderView();
}

void DiningViewController::showOrderView() {
    m_cartPanel.show();
}

void DiningViewController::hideOrderView() {
    m_cartPanel.hide();
}

void DiningViewController::finishOrder() {
    m_cartPanel.cart().clear();
    hideOrderView();
    m_context.navigator.hideScreen(FeatureScreen::Names::dining);
}

void DiningViewController::btnHomeClick() {
    m_cartPanel.confirmLeaving([this] { finishOrder(); });
}

qint32 DiningViewController::flowCoverNumberImages(FlowCoverView&) {
    return m_arrayAllFoods.itemCount(m_currentFoodTypeIndex);
}

Image DiningViewController::flowCoverCover(FlowCoverView&, qint32 index) {
    return m_carousel.take(index);
}

// The pop-up's single order button adds the selected item, so the selection centres it too. The pop-up
// carries the dining type code whichever menu is shown.
void DiningViewController::flowCoverDidSelect(FlowCoverView&, qint32 index) {
    setCurrentFoodIndex(index);
    const Dictionary* item = m_arrayAllFoods.item(m_currentFoodTypeIndex, index);
    if (item && m_itemPopup)
        m_itemPopup->show(*item, TextConversion::fromUtf8(MenuType::inRoomDining), popupOrders(), this);
}

void DiningViewController::flowCoverCurrentIndex(FlowCoverView&, qint32 index) {
    setCurrentFoodIndex(index);
}

void DiningViewController::loadDiningGoods() {
    std::optional<FoodGoods> stored = FoodGoods::read(m_context.settings, MenuType::inRoomDining);
    m_arrayAllFoods = stored ? std::move(*stored)
                             : DefaultFoodMenus(m_context.settings, m_context.content, m_resources)
                                   .setupFoods(MenuType::inRoomDining);
    m_menuIndex = 0;
    m_shownMenuIndex = 0;
    emit menuChanged();
}

// The goods, the category and the carousel change at once; the panel's texts follow once it has faded
// out. Tiles are named after the new menu's title at once, so that none is kept under the old one's.
void DiningViewController::reloadGoodsAndMenu() {
    const FoodMenuCatalog::Menu& entry = catalogueEntry(m_menuIndex);
    m_arrayAllFoods = FoodGoods::read(m_context.settings, entry.goods).value_or(FoodGoods());
    setCurrentFoodTypeIndex(0);
    setCurrentFoodIndex(0);
    emit menuChanged();
    m_carousel.reload();
    m_panelFade.dropPending();
    m_menuShown = false;
    emit menuShownChanged();
    m_context.scheduler.after(menuFade, m_panelFade.guard([this] {
        m_shownMenuIndex = m_menuIndex;
        m_menuShown = true;
        emit menuChanged();
        emit menuShownChanged();
    }));
}

void DiningViewController::setCurrentFoodTypeIndex(int index) {
    if (index == m_currentFoodTypeIndex)
        return;
    m_currentFoodTypeIndex = index;
    emit currentFoodTypeIndexChanged();
}

void DiningViewController::setCurrentFoodIndex(int index) {
    if (index == m_currentFoodIndex)
        return;
    m_currentFoodIndex = index;
    emit currentFoodIndexChanged();
}

std::vector<DiningTiles::Tile> DiningViewController::categoryTiles() const {
    return DiningTiles::categoryTiles(m_arrayAllFoods, m_currentFoodTypeIndex,
                                      TextConversion::fromUtf8(catalogueEntry(m_menuIndex).title));
}

void DiningViewController::setMenuExpanded(bool expanded) {
    if (expanded == m_menuExpanded)
        return;
    m_menuExpanded = expanded;
    emit menuExpandedChanged();
}

} // namespace hallwise
