#include "UserActivityFilter.h"

#include <QEvent>

namespace hallwise {

UserActivityFilter::UserActivityFilter(std::function<void()> activity, QObject* parent)
    : QObject(parent)
    , m_activity(std::move(activity)) {}

bool UserActivityFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        m_activity();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hallwise
