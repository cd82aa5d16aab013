#pragma once

#include "dining/FoodMenuScreen.h"

#include <QString>
#include <QStringList>

#include <string_view>

namespace hallwise {

class ContentStore;
class FoodTileMaker;
struct ScreenContext;

/// The bar or the mini-bar menu, chosen by its type code: five category buttons, the carousel of the
/// chosen category's items, the item pop-up a tile opens, and the screen's own cart, which keeps every
/// order (by the glass, by the bottle or single) as a line of its own.
class BarViewController : public FoodMenuScreen {
    Q_OBJECT
    Q_PROPERTY(QString displayMenuType READ displayMenuType CONSTANT)
    /// The five category buttons' pictures, in category order.
    Q_PROPERTY(QStringList categoryIcons READ categoryIcons CONSTANT)
    Q_PROPERTY(QString shadeImage READ shadeImage CONSTANT)
    /// The background picture's address (food-menu folder).
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY goodsChanged)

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

    /// Takes the stored goods when there are any (else keeps the current ones) and reloads the carousel.
    Q_INVOKABLE void refreshMenu();
    /// A category button (tags 100 to 104): its first item.
    Q_INVOKABLE void btnFoodTypeClick(int tag);
    /// Adds the current item with the quantity (decimal text): titled as it is, by the glass or by the
    /// bottle.
    Q_INVOKABLE void btnAdd2CartClick(const QString& quantity);
    Q_INVOKABLE void btnAdd2CartGlassClick(const QString& quantity);
    Q_INVOKABLE void btnAdd2CartBottleClick(const QString& quantity);

signals:
    void goodsChanged();

private:
    struct MenuPictures;
    static const MenuPictures& picturesOf(std::string_view code);

    BarViewController(Environment environment, const MenuPictures& pictures, QObject* parent);

    ItemPopupHost::Orders popupOrders() override;
    QString popupMenuType() const override { return displayMenuType(); }
    /// Named as the dining screen names the same menu's tiles, so the two screens share them.
    std::vector<DiningTiles::Tile> categoryTiles() const override;
    void addToCart(const QString& quantity, const QString& titlePattern);

    const MenuPictures& m_pictures;
};

} // namespace hallwise
