/*
 * Holds the busy view's state for QML: show() always replaces the message and signals, while
 * hide() signals only if the view was shown.
 */
#include "QmlBusyView.h"

namespace hallwise {

QmlBusyView::QmlBusyView(QObject* parent)
    : QObject(parent) {}

void QmlBusyView::show(const QString& message) {
    m_shown = true;
    m_message = message;
    emit changed();
}

void QmlBusyView::hide() {
    if (m_shown) {
        m_shown = false;
        emit changed();
    }
}

} // namespace hallwise
