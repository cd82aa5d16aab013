#pragma once

#include <QObject>

#include <functional>

namespace hallwise {

/// Watches a window for someone using the kiosk: every press of a finger, mouse button or key, and every
/// wheel turn, is reported before the window handles it.
class UserActivityFilter : public QObject {
    Q_OBJECT

public:
    explicit UserActivityFilter(std::function<void()> activity, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_activity;
};

} // namespace hallwise
