/*
 * Base of the menu screens. It owns the goods, the chosen category and item indices, a CartPanel
 * and a FoodCarousel, and it serves as the carousel view's delegate. The carousel's source calls
 * back into the subclass's categoryTiles and reads m_currentFoodIndex as the tile to wait for. The
 * carousel and cart signals are relayed as the screen's own property signals. Selecting a tile
 * centres it and opens the shared item pop-up on behalf of this screen.
 */
#include "dining/FoodMenuScreen.h"

#include "runtime/Alerts.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"

namespace hallwise {

FoodMenuScreen::FoodMenuScreen(Parts parts, QObject* parent)
    : QObject(parent)
    , m_context(parts.context)
    , m_screenName(parts.screenName)
    , m_cartPanel(parts.context, parts.cartMenuType)
    , m_carousel({parts.context.scheduler, parts.context.dispatcher, parts.context.content, parts.tileMaker},
                 *this, {[this] { return categoryTiles(); }, [this] { return m_currentFoodIndex; }})
    , m_itemPopup(parts.itemPopup) {
    connect(&m_carousel, &FoodCarousel::changed, this, &FoodMenuScreen::carouselChanged);
    connect(&m_cartPanel, &CartPanel::changed, this, &FoodMenuScreen::orderViewChanged);
}

FoodMenuScreen::~FoodMenuScreen() {
    // Closes the pop-up only if this screen opened it; the QPointer is null once the host is gone.
    if (m_itemPopup)
        m_itemPopup->closeFor(this);
}

void FoodMenuScreen::btnCheckOrderClick() {
    showOrderView();
}

void FoodMenuScreen::showOrderView() {
    m_cartPanel.show();
}

void FoodMenuScreen::hideOrderView() {
    m_cartPanel.hide();
}

void FoodMenuScreen::finishOrder() {
    m_cartPanel.cart().clear();
    hideOrderView();
    // The screen closes by the registration name it was built with, after the cart is emptied and
    // hidden.
    m_context.navigator.hideScreen(m_screenName);
}

void FoodMenuScreen::btnHomeClick() {
    // finishOrder is handed over as the action to run once leaving is confirmed.
    m_cartPanel.confirmLeaving([this] { finishOrder(); });
}

qint32 FoodMenuScreen::flowCoverNumberImages(FlowCoverView&) {
    // The count comes from the chosen category of the goods; a category out of range gives 0
    // tiles.
    return m_arrayAllFoods.itemCount(m_currentFoodTypeIndex);
}

Image FoodMenuScreen::flowCoverCover(FlowCoverView&, qint32 index) {
    return m_carousel.take(index);
}

void FoodMenuScreen::flowCoverDidSelect(FlowCoverView&, qint32 index) {
    // The index is stored before currentItem is read, so the pop-up shows the tapped item, and its
    // order buttons add that item.
    setCurrentFoodIndex(index);
    const Dictionary* item = currentItem();
    // No pop-up opens when there is no host or when the index has no item record.
    if (item && m_itemPopup)
        m_itemPopup->show(*item, popupMenuType(), popupOrders(), this);
}

void FoodMenuScreen::flowCoverCurrentIndex(FlowCoverView&, qint32 index) {
    setCurrentFoodIndex(index);
}

const Dictionary* FoodMenuScreen::currentItem() const {
    return m_arrayAllFoods.item(m_currentFoodTypeIndex, m_currentFoodIndex);
}

void FoodMenuScreen::setCurrentFoodTypeIndex(int index) {
    if (index == m_currentFoodTypeIndex)
        return;
    m_currentFoodTypeIndex = index;
    emit currentFoodTypeIndexChanged();
}

void FoodMenuScreen::setCurrentFoodIndex(int index) {
    if (index == m_currentFoodIndex)
        return;
    m_currentFoodIndex = index;
    emit currentFoodIndexChanged();
}

void FoodMenuScreen::announceAdded(const QString& title, int count, const QString& checkButton) {
    AlertRequest alert;
    alert.title = QStringLiteral("Add to Cart");
    alert.message = OrderCart::addedMessage(title, count);
    alert.buttons = {QStringLiteral("Continue"), checkButton};
    // Button 1 is checkButton, which opens the cart; button 0, Continue, does nothing. The
    // callback is wrapped by the screen's Lifetime guard.
    alert.onChosen = m_lifetime.guard([this](int button) {
        if (button == 1)
            showOrderView();
    });
    m_context.alerts.show(std::move(alert));
}

} // namespace hallwise
