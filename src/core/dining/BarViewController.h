#pragma once

#include "dining/CartPanel.h"
#include "dining/FoodCarousel.h"
#include "dining/FoodGoods.h"
#include "dining/ItemPopupHost.h"
#include "dining/OrderCart.h"
#include "dining/OrderViewController.h"
#include "foundation/FlowCoverViewDelegate.h"
#include "runtime/Lifetime.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <string_view>

namespace hallwise {

class ContentStore;
class FoodTileMaker;
struct ScreenContext;

/// The bar or the mini-bar menu, chosen by its type code: five category buttons, the carousel of the
/// chosen category's items, the item pop-up a tile opens, and the screen's own cart, which keeps every
/// order (by the glass, by the bottle or single) as a line of its own.
class BarViewController : public QObject, public FlowCoverViewDelegate {
    Q_OBJECT
    Q_PROPERTY(QString displayMenuType READ displayMenuType CONSTANT)
    /// The five category buttons' pictures, in category order.
    Q_PROPERTY(QStringList categoryIcons READ categoryIcons CONSTANT)
    Q_PROPERTY(QString shadeImage READ shadeImage CONSTANT)
    /// The background picture's address (food-menu folder).
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY goodsChanged)
    Q_PROPERTY(int currentFoodTypeIndex READ currentFoodTypeIndex NOTIFY currentFoodTypeIndexChanged)
    Q_PROPERTY(int currentFoodIndex READ currentFoodIndex NOTIFY currentFoodIndexChanged)
    Q_PROPERTY(QObject* flowCover READ flowCover CONSTANT)
    Q_PROPERTY(bool carouselShown READ carouselShown NOTIFY carouselChanged)
    Q_PROPERTY(int carouselFadeMs READ carouselFadeMs NOTIFY carouselChanged)
    Q_PROPERTY(bool coverReloading READ coverReloading NOTIFY carouselChanged)
    Q_PROPERTY(hallwise::OrderCart* arrayOrder READ arrayOrder CONSTANT)
    Q_PROPERTY(
        hallwise::OrderViewController* orderViewController READ orderViewController NOTIFY orderViewChanged)
    Q_PROPERTY(bool orderViewShown READ orderViewShown NOTIFY orderViewChanged)

public:
    /// The built-in pictures (resources) and the tile maker outlive the screen.
    struct Environment {
        ScreenContext& context;
        const ContentStore& resources;
        const FoodTileMaker& tileMaker;
        /// `arrayBarFoods` or `arrayMiniBarFoods`; any other code is taken as the bar.
        std::string_view displayMenuType;
        /// The kiosk's item pop-up; none: selecting an item only centres it.
        ItemPopupHost* itemPopup = nullptr;
    };

    explicit BarViewController(Environment environment, QObject* parent = nullptr);
    ~BarViewController() override;

    QString displayMenuType() const;
    QStringList categoryIcons() const;
    QString shadeImage() const;
    QString backgroundImage() const;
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

    /// Takes the stored goods when there are any (else keeps the current ones) and reloads the carousel.
    Q_INVOKABLE void refreshMenu();
    /// A category button (tags 100 to 104): its first item.
    Q_INVOKABLE void btnFoodTypeClick(int tag);
    /// Adds the current item with the quantity (decimal text): titled as it is, by the glass or by the
    /// bottle.
    Q_INVOKABLE void btnAdd2CartClick(const QString& quantity);
    Q_INVOKABLE void btnAdd2CartGlassClick(const QString& quantity);
    Q_INVOKABLE void btnAdd2CartBottleClick(const QString& quantity);
    Q_INVOKABLE void btnCheckOrderClick();
    Q_INVOKABLE void showOrderView();
    Q_INVOKABLE void hideOrderView();
    /// Drops the cart, hides it and closes the screen.
    Q_INVOKABLE void finishOrder();
    /// Closes the screen; with lines in the cart, only once the guest agrees to clear them.
    Q_INVOKABLE void btnHomeClick();

    qint32 flowCoverNumberImages(FlowCoverView& view) override;
    Image flowCoverCover(FlowCoverView& view, qint32 index) override;
    void flowCoverDidSelect(FlowCoverView& view, qint32 index) override;
    void flowCoverCurrentIndex(FlowCoverView& view, qint32 index) override;

signals:
    void goodsChanged();
    void currentFoodTypeIndexChanged();
    void currentFoodIndexChanged();
    void carouselChanged();
    void orderViewChanged();

private:
    // The actions that take the pop-up's orders.
    ItemPopupHost::Orders popupOrders();
    struct MenuPictures;
    static const MenuPictures& picturesOf(std::string_view code);

    void addToCart(const QString& quantity, const QString& titlePattern);
    std::vector<DiningTiles::Tile> categoryTiles() const;
    void setCurrentFoodTypeIndex(int index);
    void setCurrentFoodIndex(int index);

    ScreenContext& m_context;
    const MenuPictures& m_pictures;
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
