#pragma once

#include "runtime/Alerts.h"

#include <QObject>
#include <QStringList>

#include <deque>

namespace hallwise {

/// Alerts for the QML alert views: alerts wait in a queue and the front one is exposed as properties;
/// the view answers it with choose(), which shows the next.
class QmlAlerts : public QObject, public Alerts {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY frontChanged)
    Q_PROPERTY(QString title READ title NOTIFY frontChanged)
    Q_PROPERTY(QString message READ message NOTIFY frontChanged)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY frontChanged)
    /// 0 no text field, 1 a plain field, 2 a secure field.
    Q_PROPERTY(int textEntry READ textEntry NOTIFY frontChanged)
    /// The text the field starts with.
    Q_PROPERTY(QString initialText READ initialText NOTIFY frontChanged)
    Q_PROPERTY(int tag READ tag NOTIFY frontChanged)
    /// Grows by one with every alert brought to the front, so that a view can reset its field.
    Q_PROPERTY(int serial READ serial NOTIFY frontChanged)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY frontChanged)

public:
    explicit QmlAlerts(QObject* parent = nullptr);

    void show(AlertRequest alert) override;
    void dismissAll() override;

    bool shown() const { return !m_queue.empty(); }
    QString title() const;
    QString message() const;
    QStringList buttons() const;
    int textEntry() const;
    QString initialText() const;
    int tag() const;
    int serial() const { return m_serial; }
    /// Alerts waiting, the front one included.
    int pendingCount() const { return int(m_queue.size()); }

    /// Answers the front alert with the button (index into buttons) and the text of its field, then
    /// shows the next one. Nothing happens without an alert or with a button index out of range.
    Q_INVOKABLE void choose(int buttonIndex, const QString& text = {});

signals:
    void frontChanged();

private:
    std::deque<AlertRequest> m_queue;
    int m_serial = 0;
};

} // namespace hallwise
