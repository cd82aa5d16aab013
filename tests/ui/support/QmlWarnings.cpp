/*
 * Collects QML warnings through a Qt message handler installed for the object's lifetime and
 * restored afterwards. handle() keeps warnings and worse from the qml or js categories, or naming
 * a .qml file, under the mutex list() also takes. It then passes every message on to the previous
 * handler, if there was one.
 */
#include "QmlWarnings.h"

namespace hallwise::test {

QmlWarnings::QmlWarnings() {
    // Set before installing, so the first message handled already finds this collector.
    s_instance = this;
    m_previous = qInstallMessageHandler(&QmlWarnings::handle);
}

QmlWarnings::~QmlWarnings() {
    qInstallMessageHandler(m_previous);
    s_instance = nullptr;
}

QStringList QmlWarnings::list() const {
    std::lock_guard lock(m_mutex);
    return m_warnings;
}

void QmlWarnings::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString category = context.category ? QString::fromLatin1(context.category) : QString();
    const bool fromQml = category == "qml" || category == "js" || message.contains(".qml:");
    if (s_instance && type != QtDebugMsg && type != QtInfoMsg && fromQml) {
        std::lock_guard lock(s_instance->m_mutex);
        s_instance->m_warnings << message;
    }
    if (s_instance && s_instance->m_previous)
        s_instance->m_previous(type, context, message);
}

} // namespace hallwise::test
