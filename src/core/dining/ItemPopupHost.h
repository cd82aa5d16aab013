#pragma once

#include "dining/BarPopViewController.h"
#include "foundation/Value.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace hallwise {

class ContentStore;

/// Hosts the item detail pop-up for the menu screens (dining or bar): one for the whole kiosk, made on first
/// use and kept, so that its web views never go while a page is still loading. It fills the pop-up from the
/// chosen item, shows and hides it, and hands its order buttons' quantity to the add-to-cart actions of the
/// screen that opened it, after which the pop-up closes.
class ItemPopupHost : public QObject {
    Q_OBJECT
    /// The pop-up; null until first shown.
    Q_PROPERTY(hallwise::BarPopViewController* popup READ popup NOTIFY popupChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)

public:
    using Factory = std::function<std::unique_ptr<BarPopViewController>()>;
    using AddToCart = std::function<void(const QString& quantity)>;

    /// The screen's add-to-cart actions, one per order button.
    struct Orders {
        AddToCart single;
        AddToCart glass;
        AddToCart bottle;
    };

    /// `content` holds the item pictures (in itself or in its food-menu folder); an empty factory makes
    /// no pop-up (selecting an item then only centres it).
    ItemPopupHost(const ContentStore& content, Factory factory, QObject* parent = nullptr);
    ~ItemPopupHost() override;

    BarPopViewController* popup() const { return m_popup.get(); }
    bool shown() const { return m_shown; }
    int fadeMs() const { return 500; }

    /// Fills the pop-up from the item (title, `ContentOne` as the first page, picture, "$" and price, the
    /// three contents, the menu's type code), sets the quantity to 1 and shows it for `owner`, the screen
    /// whose actions take the orders.
    void show(const Dictionary& item, const QString& typeCode, Orders orders, const QObject* owner);
    void hide();
    /// The owner is closing: its pop-up closes and its actions are forgotten. Another owner's is left.
    void closeFor(const QObject* owner);
    /// The guest's session ended: the pop-up goes, with its pages and their web profile, once the view has
    /// let go of it; the next show makes a new one.
    void release();

signals:
    void popupChanged();
    void shownChanged();

private:
    void ordered(BarPopViewController::Order order, const QString& quantity);
    void setShown(bool shown);

    const ContentStore& m_content;
    Factory m_factory;
    Orders m_orders;
    // Compared only, never used: the screen the orders go to.
    const QObject* m_owner = nullptr;
    std::unique_ptr<BarPopViewController> m_popup;
    bool m_shown = false;
};

} // namespace hallwise
