#pragma once

#include "carousel/FlowCoverViewDelegate.h"
#include "dining/CartPanel.h"
#include "dining/DiningTiles.h"
#include "dining/FoodCarousel.h"
#include "dining/FoodGoods.h"
#include "dining/ItemPopupHost.h"
#include "dining/OrderCart.h"
#include "dining/OrderViewController.h"
#include "runtime/Lifetime.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace hallwise {

class FoodTileMaker;
struct ScreenContext;

/// What the dining and the bar screens share: the goods of the menu shown, the chosen category and item,
/// the carousel of the category's items, the item pop-up a tile opens, and the cart with its screen.
class FoodMenuScreen : public QObject, public FlowCoverViewDelegate {
    Q_OBJECT
    Q_PROPERTY(int currentFoodTypeIndex READ currentFoodTypeIndex NOTIFY currentFoodTypeIndexChanged)
    Q_PROPERTY(int currentFoodIndex READ currentFoodIndex NOTIFY currentFoodIndexChanged)
    Q_PROPERTY(QObject* flowCover READ flowCover CONSTANT)
    Q_PROPERTY(bool carouselShown READ carouselShown NOTIFY carouselChanged)
    Q_PROPERTY(int carouselFadeMs READ carouselFadeMs NOTIFY carouselChanged)
    /// The spinner turns while the carousel reloads.
    Q_PROPERTY(bool coverReloading READ coverReloading NOTIFY carouselChanged)
    Q_PROPERTY(hallwise::OrderCart* arrayOrder READ arrayOrder CONSTANT)
    /// The cart screen; null until first shown.
    Q_PROPERTY(
        hallwise::OrderViewController* orderViewController READ orderViewController NOTIFY orderViewChanged)
    Q_PROPERTY(bool orderViewShown READ orderViewShown NOTIFY orderViewChanged)

public:
    ~FoodMenuScreen() override;

    int currentFoodTypeIndex() const { return m_currentFoodTypeIndex; }
    int currentFoodIndex() const { return m_currentFoodIndex; }
    QObject* flowCover() const { return m_carousel.handle(); }
    FlowCoverView& flowCoverView() { return m_carousel.view(); }
    bool carouselShown() const { return m_carousel.shown(); }
    int carouselFadeMs() const { return m_carousel.fadeMs(); }
    bool coverReloading() const { return m_carousel.reloading(); }
    OrderCart* arrayOrder() { return &m_cartPanel.cart(); }
    OrderViewController* orderViewController() const { return m_cartPanel.view(); }
    bool orderViewShown() const { return m_cartPanel.shown(); }
    const FoodGoods& arrayAllFoods() const { return m_arrayAllFoods; }

    Q_INVOKABLE void btnCheckOrderClick();
    Q_INVOKABLE void showOrderView();
    Q_INVOKABLE void hideOrderView();
    /// Drops the cart, hides it and closes the screen.
    Q_INVOKABLE void finishOrder();
    /// Closes the screen; with lines in the cart, only once the guest agrees to clear them.
    Q_INVOKABLE void btnHomeClick();

    qint32 flowCoverNumberImages(FlowCoverView& view) override;
    Image flowCoverCover(FlowCoverView& view, qint32 index) override;
    /// The pop-up's order buttons add the selected item, so the selection centres it too.
    void flowCoverDidSelect(FlowCoverView& view, qint32 index) override;
    void flowCoverCurrentIndex(FlowCoverView& view, qint32 index) override;

signals:
    void currentFoodTypeIndexChanged();
    void currentFoodIndexChanged();
    void carouselChanged();
    void orderViewChanged();

protected:
    /// The references must outlive the screen; the pop-up is guarded.
    struct Parts {
        ScreenContext& context;
        const FoodTileMaker& tileMaker;
        /// None: selecting an item only centres it.
        ItemPopupHost* itemPopup;
        /// The menu type code the cart orders under.
        QString cartMenuType;
        /// The registration name the screen closes under.
        const char* screenName;
    };

    FoodMenuScreen(Parts parts, QObject* parent);

    ScreenContext& context() const { return m_context; }
    FoodGoods& goods() { return m_arrayAllFoods; }
    const FoodGoods& goods() const { return m_arrayAllFoods; }
    FoodCarousel& carousel() { return m_carousel; }
    OrderCart& cart() { return m_cartPanel.cart(); }
    /// The centred item of the chosen category; null when there is none.
    const Dictionary* currentItem() const;
    void setCurrentFoodTypeIndex(int index);
    void setCurrentFoodIndex(int index);
    /// Tells the guest the item went into the cart: Continue, or `checkButton`, which opens the cart.
    void announceAdded(const QString& title, int count, const QString& checkButton);

    /// The chosen category's tiles, named after the menu shown.
    virtual std::vector<DiningTiles::Tile> categoryTiles() const = 0;
    /// The menu type code the item pop-up carries.
    virtual QString popupMenuType() const = 0;
    /// The actions that take the pop-up's orders.
    virtual ItemPopupHost::Orders popupOrders() = 0;

private:
    ScreenContext& m_context;
    const char* m_screenName;
    FoodGoods m_arrayAllFoods;
    int m_currentFoodTypeIndex = 0;
    int m_currentFoodIndex = 0;
    CartPanel m_cartPanel;
    FoodCarousel m_carousel;
    // Guarded: a released screen may go after the kiosk that owns the pop-up.
    QPointer<ItemPopupHost> m_itemPopup;
    Lifetime m_lifetime;
};

} // namespace hallwise
