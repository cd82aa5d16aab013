#pragma once

#include "dining/FoodMenuScreen.h"
#include "runtime/Lifetime.h"

#include <QString>
#include <QVariantList>

#include <chrono>

namespace hallwise {

class ContentStore;
class FoodTileMaker;
struct ScreenContext;

/// The guest's in-room dining screen: the category panel, the carousel of the chosen category's items,
/// the arrows that page through the three menus of the catalogue, adding the centred item to the cart and
/// the cart itself. Tiles are made off the main thread (DiningTiles) while the carousel already turns.
class DiningViewController : public FoodMenuScreen {
    Q_OBJECT
    Q_PROPERTY(int menuIndex READ menuIndex NOTIFY menuChanged)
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
    QString lblMenuTitle() const;
    QString ivBarHead() const;
    QVariantList categories() const;
    QString backgroundImage() const { return QStringLiteral("vuro-InRoomDining-bg.jpg"); }
    bool menuShown() const { return m_menuShown; }
    int menuFadeMs() const { return int(menuFade.count()); }
    bool btnMenuLeftEnabled() const { return m_menuIndex > 0; }
    bool btnMenuRightEnabled() const;
    bool menuExpanded() const { return m_menuExpanded; }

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

signals:
    void menuChanged();
    void menuShownChanged();
    void menuExpandedChanged();

private:
    ItemPopupHost::Orders popupOrders() override;
    /// The pop-up carries the dining type code whichever menu is shown.
    QString popupMenuType() const override;
    std::vector<DiningTiles::Tile> categoryTiles() const override;
    void loadDiningGoods();
    void changeToMenu(int index);
    void reloadGoodsAndMenu();
    void setMenuExpanded(bool expanded);

    const ContentStore& m_resources;
    int m_menuIndex = 0;
    // The catalogue entry the panel shows; follows m_menuIndex once the panel has faded out.
    int m_shownMenuIndex = 0;
    bool m_menuShown = true;
    bool m_menuExpanded = true;
    // The panel's fade-in after a page turn; a later turn drops the earlier one's.
    Lifetime m_panelFade;
};

} // namespace hallwise
