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
#include <QVariantList>

#include <chrono>
#include <memory>

namespace hallwise {

class ContentStore;
class FoodTileMaker;
struct ScreenContext;

/// The guest's in-room dining screen: the category panel, the carousel of the chosen category's items,
/// the arrows that page through the three menus of the catalogue, adding the centred item to the cart and
/// the cart itself. Tiles are made off the main thread (DiningTiles) while the carousel already turns.
class DiningViewController : public QObject, public FlowCoverViewDelegate {
    Q_OBJECT
    Q_PROPERTY(int menuIndex READ menuIndex NOTIFY menuChanged)
    Q_PROPERTY(int currentFoodTypeIndex READ currentFoodTypeIndex NOTIFY currentFoodTypeIndexChanged)
    Q_PROPERTY(int currentFoodIndex READ currentFoodIndex NOTIFY currentFoodIndexChanged)
    /// The catalogue entry shown in the panel: title, header picture and the five categories (`name`,
    /// `image`), changed while the panel is faded out.
    Q_PROPERTY(QString lblMenuTitle READ lblMenuTitle NOTIFY menuChanged)
    Q_PROPERTY(QString ivBarHead READ ivBarHead NOTIFY menuChanged)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY menuChanged)
    Q_PROPERTY(QString backgroundImage READ backgroundImage CONSTANT)
    /// The category list, title and header fade out and in while the menu changes.
    Q_PROPERTY(bool menuShown READ menuShown NOTIFY menuShownChanged)
    Q_PROPERTY(int menuFadeMs READ menuFadeMs CONSTANT)
    Q_PROPERTY(bool btnMenuLeftEnabled READ btnMenuLeftEnabled NOTIFY menuChanged)
    Q_PROPERTY(bool btnMenuRightEnabled READ btnMenuRightEnabled NOTIFY menuChanged)
    /// Whether the category panel is expanded (its toggle selected).
    Q_PROPERTY(bool menuExpanded READ menuExpanded NOTIFY menuExpandedChanged)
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
    static constexpr std::chrono::milliseconds menuFade{300};
    static constexpr std::chrono::milliseconds orderViewFade{500};
    static constexpr std::chrono::milliseconds carouselFadeOut = FoodCarousel::fadeOut;

    /// The built-in pictures (resources) and the tile maker outlive the screen.
    struct Environment {
        ScreenContext& context;
        const ContentStore& resources;
        const FoodTileMaker& tileMaker;
        /// The kiosk's item pop-up; none: selecting an item only centres it.
        ItemPopupHost* itemPopup = nullptr;
    };

    explicit DiningViewController(Environment environment, QObject* parent = nullptr);
    ~DiningViewController() override;

    int menuIndex() const { return m_menuIndex; }
    int currentFoodTypeIndex() const { return m_currentFoodTypeIndex; }
    int currentFoodIndex() const { return m_currentFoodIndex; }
    QString lblMenuTitle() const;
    QString ivBarHead() const;
    QVariantList categories() const;
    QString backgroundImage() const { return QStringLiteral("vuro-InRoomDining-bg.jpg"); }
    bool menuShown() const { return m_menuShown; }
    int menuFadeMs() const { return int(menuFade.count()); }
    bool btnMenuLeftEnabled() const { return m_menuIndex > 0; }
    bool btnMenuRightEnabled() const;
    bool menuExpanded() const { return m_menuExpanded; }
    QObject* flowCover() const { return m_carousel.handle(); }
    FlowCoverView& flowCoverView() { return m_carousel.view(); }
    bool carouselShown() const { return m_carousel.shown(); }
    int carouselFadeMs() const { return m_carousel.fadeMs(); }
    bool coverReloading() const { return m_carousel.reloading(); }
    OrderCart* arrayOrder() { return &m_cartPanel.cart(); }
    OrderViewController* orderViewController() const { return m_cartPanel.view(); }
    bool orderViewShown() const { return m_cartPanel.shown(); }
    const FoodGoods& arrayAllFoods() const { return m_arrayAllFoods; }

    /// The goods were updated: read again (or built as defaults), first category, first item.
    Q_INVOKABLE void refreshMenu();
    Q_INVOKABLE void tableViewDidSelectRow(int row);
    /// A category button (tags 100 to 104): that category, its first item, and its row selected.
    Q_INVOKABLE void btnFoodTypeClick(int tag);
    Q_INVOKABLE void menuRight();
    Q_INVOKABLE void menuLeft();
    /// The direct switches to one of the three menus, paged to as the arrows page.
    Q_INVOKABLE void changeToDiningMenu();
    Q_INVOKABLE void changeToBarMenu();
    Q_INVOKABLE void changeToMiniBarMenu();
    Q_INVOKABLE void btnHideMenuBarPressed();
    /// Adds the centred item with the quantity (decimal text) to the cart; the item detail pop-up calls it
    /// with the quantity picked there.
    Q_INVOKABLE void btnAdd2CartClick(const QString& quantity);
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
    void menuChanged();
    void menuShownChanged();
    void currentFoodTypeIndexChanged();
    void currentFoodIndexChanged();
    void menuExpandedChanged();
    void carouselChanged();
    void orderViewChanged();

private:
    // The actions that take the pop-up's orders.
    ItemPopupHost::Orders popupOrders();
    void loadDiningGoods();
    void changeToMenu(int index);
    void reloadGoodsAndMenu();
    void setCurrentFoodTypeIndex(int index);
    void setCurrentFoodIndex(int index);
    std::vector<DiningTiles::Tile> categoryTiles() const;
    void setMenuExpanded(bool expanded);

    ScreenContext& m_context;
    const ContentStore& m_resources;
    FoodGoods m_arrayAllFoods;
    int m_menuIndex = 0;
    // The catalogue entry the panel shows; follows m_menuIndex once the panel has faded out.
    int m_shownMenuIndex = 0;
    int m_currentFoodTypeIndex = 0;
    int m_currentFoodIndex = 0;
    bool m_menuShown = true;
    bool m_menuExpanded = true;
    CartPanel m_cartPanel;
    FoodCarousel m_carousel;
    // Guarded: a released screen may go after the kiosk that owns the pop-up.
    QPointer<ItemPopupHost> m_itemPopup;
    Lifetime m_lifetime;
    // The panel's fade-in after a page turn; a later turn drops the earlier one's.
    Lifetime m_panelFade;
};

} // namespace hallwise
