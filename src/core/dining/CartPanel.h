#pragma once

#include "dining/OrderCart.h"
#include "dining/OrderViewController.h"

#include <QObject>
#include <QString>

#include <memory>

namespace hallwise {

class Alerts;

/// A menu screen's cart with the cart screen laid over it: the cart screen is made at its first showing,
/// shown with its lines reloaded, and hidden by its own close button.
class CartPanel : public QObject {
    Q_OBJECT

public:
    /// `strType` is the menu's type code the cart screen is given. The alerts must outlive the panel.
    CartPanel(Alerts& alerts, QString strType, QObject* parent = nullptr);
    ~CartPanel() override;

    OrderCart& cart() { return m_cart; }
    /// Null until first shown.
    OrderViewController* view() const { return m_view.get(); }
    bool shown() const { return m_shown; }

    void show();
    void hide();

signals:
    /// The cart screen was made, shown or hidden.
    void changed();

private:
    Alerts& m_alerts;
    QString m_strType;
    OrderCart m_cart;
    std::unique_ptr<OrderViewController> m_view;
    bool m_shown = false;
};

} // namespace hallwise
