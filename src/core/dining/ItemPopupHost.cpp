/*
 * Keeps one BarPopViewController, made lazily by the factory and reused for every show. Its order
 * and close signals are connected once, when it is made. show fills it from an item record and
 * records the owner's order actions. ordered sends the quantity to the action that matches the
 * button and then closes the pop-up. closeFor and release forget the actions; release also hands
 * the pop-up to deleteLater.
 */
#include "dining/ItemPopupHost.h"

#include "dining/FoodGoods.h"
#include "dining/FoodPictureAddress.h"

namespace hallwise {

ItemPopupHost::ItemPopupHost(const ContentStore& content, Factory factory, QObject* parent)
    : QObject(parent)
    , m_content(content)
    , m_factory(std::move(factory)) {}

ItemPopupHost::~ItemPopupHost() = default;

void ItemPopupHost::show(const Dictionary& item, const QString& typeCode, Orders orders,
                         const QObject* owner) {
    if (!m_popup) {
        // Without a factory, show does nothing at all, not even marking the pop-up shown.
        if (!m_factory)
            return;
        m_popup = m_factory();
        connect(m_popup.get(), &BarPopViewController::orderPlaced, this, &ItemPopupHost::ordered);
        connect(m_popup.get(), &BarPopViewController::closeRequested, this, &ItemPopupHost::hide);
        emit popupChanged();
    }
    BarPopViewController::Item shown;
    shown.title = FoodGoods::title(item);
    // The "$" is prefixed even to an empty price, which gives just "$".
    shown.price = QStringLiteral("$") + FoodGoods::price(item);
    shown.image = FoodPictureAddress::of(m_content, FoodGoods::image(item));
    shown.content = FoodGoods::content(item, 1);
    for (int tab = 0; tab < 3; ++tab)
        shown.tabs[std::size_t(tab)] = FoodGoods::content(item, tab + 1);
    shown.type = typeCode;
    m_orders = std::move(orders);
    m_owner = owner;
    m_popup->setIntQty(1);
    m_popup->setItem(std::move(shown));
    m_popup->reloadContent();
    setShown(true);
}

void ItemPopupHost::hide() {
    setShown(false);
}

void ItemPopupHost::closeFor(const QObject* owner) {
    // A null owner, or any owner other than the one recorded, leaves the pop-up alone.
    if (!owner || owner != m_owner)
        return;
    m_orders = {};
    m_owner = nullptr;
    if (m_shown)
        m_popup->btnCloseClick();
}

void ItemPopupHost::release() {
    setShown(false);
    m_orders = {};
    m_owner = nullptr;
    if (!m_popup)
        return;
    // Taken out of the pointer before popupChanged, so the popup property already reads null, and
    // deleted later rather than at once.
    BarPopViewController* released = m_popup.release();
    emit popupChanged();
    released->deleteLater();
}

void ItemPopupHost::ordered(BarPopViewController::Order order, const QString& quantity) {
    // Any order other than Glass or Bottle goes to the single action. An empty action is skipped,
    // but the pop-up still closes.
    const AddToCart& add = order == BarPopViewController::Order::Glass    ? m_orders.glass
                           : order == BarPopViewController::Order::Bottle ? m_orders.bottle
                                                                          : m_orders.single;
    if (add)
        add(quantity);
    m_popup->btnCloseClick();
}

void ItemPopupHost::setShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

} // namespace hallwise
