#pragma once

#include <QObject>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>

namespace hallwise {

class FeatureScreenHost;

/// Where the main screen shows the swipe menu screen: its controller, whether it is shown and whether it
/// lies above the hosted feature screen (the one opened last lies on top). Its options open the screens
/// registered for them; it shows only while at least one option has a screen.
class SwipeMenuSlot : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool onTop READ onTop NOTIFY changed)
    Q_PROPERTY(QObject* controller READ controller NOTIFY changed)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)

public:
    static constexpr std::chrono::milliseconds fade{500};
    static constexpr int firstOption = 1000;
    static constexpr int optionCount = 5;
    using Factory = std::function<std::unique_ptr<QObject>()>;

    /// Without a factory the swipe menu shows without a controller. The host must outlive the slot.
    SwipeMenuSlot(FeatureScreenHost& host, Factory makeSwipeMenu, QObject* parent = nullptr);
    ~SwipeMenuSlot() override;

    bool shown() const { return m_shown; }
    bool onTop() const { return m_onTop; }
    QObject* controller() const { return m_controller.get(); }
    static int fadeMs() { return int(fade.count()); }
    /// Five bools for the options 1000 to 1004: a screen stands behind the option.
    QVariantList optionEnabled() const;

    /// Shows a new swipe menu screen on top (an earlier one goes once the view has the new one).
    void show();
    void hide();
    /// An option (1000 to 1004) asks for its screen.
    void openOption(int optionTag);

signals:
    void changed();

private:
    void setOnTop(bool onTop);
    void enableOptions();
    void openEmailSettings();

    FeatureScreenHost& m_host;
    Factory m_makeSwipeMenu;
    std::unique_ptr<QObject> m_controller;
    bool m_shown = false;
    bool m_onTop = false;
};

} // namespace hallwise
