/*
 * Queues alert requests and exposes the front one to QML. show() appends, choose() pops the front
 * alert and runs its handler, and dismissAll() empties the queue; each of these emits
 * frontChanged, so every property is read again.
 */
#include "QmlAlerts.h"

namespace hallwise {

QmlAlerts::QmlAlerts(QObject* parent)
    : QObject(parent) {}

void QmlAlerts::show(AlertRequest alert) {
    m_queue.push_back(std::move(alert));
    // The serial grows here only when the new alert is at the front at once; an alert queued
    // behind others gets its step when choose() brings it forward.
    if (m_queue.size() == 1) {
        ++m_serial;
    }
    emit frontChanged();
}

void QmlAlerts::dismissAll() {
    if (!shown())
        return;
    // The handlers of cleared alerts are never called.
    m_queue.clear();
    emit frontChanged();
}

QString QmlAlerts::title() const {
    return shown() ? m_queue.front().title : QString();
}

QString QmlAlerts::message() const {
    return shown() ? m_queue.front().message : QString();
}

QStringList QmlAlerts::buttons() const {
    return shown() ? m_queue.front().buttons : QStringList();
}

int QmlAlerts::textEntry() const {
    return shown() ? int(m_queue.front().textEntry) : int(AlertTextEntry::None);
}

QString QmlAlerts::initialText() const {
    return shown() ? m_queue.front().initialText : QString();
}

int QmlAlerts::tag() const {
    return shown() ? m_queue.front().tag : 0;
}

// The answered alert leaves the queue before its handler runs, so that an alert the handler shows
// queues behind the ones already waiting.
void QmlAlerts::choose(int buttonIndex, const QString& text) {
    if (!shown() || buttonIndex < 0 || buttonIndex >= m_queue.front().buttons.size()) {
        return;
    }
    const AlertRequest answered = std::move(m_queue.front());
    m_queue.pop_front();
    if (shown()) {
        ++m_serial;
    }
    // A text handler takes precedence; an alert with neither handler is simply removed.
    if (answered.onEntered) {
        answered.onEntered(buttonIndex, text);
    } else if (answered.onChosen) {
        answered.onChosen(buttonIndex);
    }
    emit frontChanged();
}

} // namespace hallwise
