#include "dining/CartPanel.h"

namespace hallwise {

CartPanel::CartPanel(Alerts& alerts, QString strType, QObject* parent)
    : QObject(parent)
    , m_alerts(alerts)
    , m_strType(std::move(strType)) {}

CartPanel::~CartPanel() = default;

void CartPanel::show() {
    if (!m_view)
        m_view = std::make_unique<OrderViewController>(m_alerts, m_cart, m_strType, [this] { hide(); });
    m_view->reloadView();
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

} // namespace hallwise
