#pragma once

#include "dining/OrderCart.h"
#include "dining/OrderViewController.h"

#include "runtime/Lifetime.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace hallwise {

struct ScreenContext;

/// A menu screen's cart with the cart screen laid over it: the cart screen is made at its first showing,
/// shown with its lines reloaded, and hidden by its own close button. A guest leaving the menu with lines
/// in the cart is asked first, since leaving empties it.
class CartPanel : public QObject {
    Q_OBJECT

public:
    /// `strType` is the menu's type code the cart screen is given. The context must outlive the panel.
    CartPanel(ScreenContext& context, QString strType, QObject* parent = nullptr);
    ~CartPanel() override;

    OrderCart& cart() { return m_cart; }
    /// Null until first shown.
    OrderViewController* view() const { return m_view.get(); }
    bool shown() const { return m_shown; }

    void show();
    void hide();
    /// Leaves at once with an empty cart; with lines, asks whether to clear them and leaves on "Clear Menu"
    /// ("Do Not Clear" stays).
    void confirmLeaving(std::function<void()> leave);

signals:
    /// The cart screen was made, shown or hidden.
    void changed();

private:
    ScreenContext& m_context;
    QString m_strType;
    OrderCart m_cart;
    std::unique_ptr<OrderViewController> m_view;
    bool m_shown = false;
    Lifetime m_lifetime;
};

} // namespace hallwise
