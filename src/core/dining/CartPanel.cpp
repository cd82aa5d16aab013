/*
 * Keeps a menu screen's cart and the cart screen laid over it, showing and hiding that screen and
 * checking before a guest leaves with lines in the cart.
 */
#include "dining/CartPanel.h"

#include "runtime/Alerts.h"
#include "screens/ScreenContext.h"

namespace hallwise {

CartPanel::CartPanel(ScreenContext& context, QString strType, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_strType(std::move(strType)) {}

CartPanel::~CartPanel() = default;

void CartPanel::show() {
    // The cart screen is made only once, at its first showing, and its close button calls hide().
    if (!m_view)
        m_view = std::make_unique<OrderViewController>(m_context, m_cart, m_strType, [this] { hide(); });
    m_view->reloadView();
    // A repeated show only reloads the lines; changed is emitted only when the shown state
    // actually flips.
    if (m_shown)
        return;
    m_shown = true;
    emit changed();
}

void CartPanel::hide() {
    if (!m_shown)
        return;
    m_shown = false;
    emit changed();
}

void CartPanel::confirmLeaving(std::function<void()> leave) {
    if (m_cart.rowCount() == 0) {
        leave();
        return;
    }
    AlertRequest alert = OrderViewController::clearMenuQuestion();
    alert.onChosen = m_lifetime.guard([leave = std::move(leave)](int button) {
        if (button == 1)
            leave();
    });
    m_context.alerts.show(std::move(alert));
}

} // namespace hallwise
