#pragma once

#include <QStringList>
#include <QtMessageHandler>

#include <mutex>

namespace hallwise::test {

/// Collects the QML engine's warnings (messages that name a QML file or come from the qml/js categories)
/// while it lives; the messages still reach the previous handler.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    QStringList list() const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static inline QmlWarnings* s_instance = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_warnings;
};

} // namespace hallwise::test
