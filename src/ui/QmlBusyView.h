#pragma once

#include "runtime/BusyView.h"

#include <QObject>

namespace hallwise {

/// The "Please Wait" view for QML: whether it is shown and its message, as properties.
class QmlBusyView : public QObject, public BusyView {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    explicit QmlBusyView(QObject* parent = nullptr);

    void show(const QString& message) override;
    void hide() override;

    bool shown() const { return m_shown; }
    QString message() const { return m_message; }
    static QString title() { return QString::fromLatin1(BusyView::title); }

signals:
    void changed();

private:
    bool m_shown = false;
    QString m_message;
};

} // namespace hallwise
