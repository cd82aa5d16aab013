#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace hallwise {

class Scheduler;
class Timer;

/// Returns a kiosk left alone to its start state. Every touch re-arms it: after the idle time of the rule in
/// force ("Are you still there?") a count-down of 30 seconds shows; a touch or "More time" ends it, and when
/// it runs out the kiosk is reset. Guests get two minutes; staff the minutes of their setting.
class IdleWatch : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool countDownShown READ countDownShown NOTIFY countDownChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY countDownChanged)

public:
    /// Which idle rule holds now: none (the kiosk is at its start state, or a screen keeps its own), the
    /// guests' or the staff's; and the staff's idle time (zero: staff never time out).
    struct Rule {
        enum class Kind { None, Guest, Staff };
        Kind kind = Kind::None;
        std::chrono::milliseconds staffIdle{0};
    };

    static constexpr std::chrono::seconds guestIdle{120};
    static constexpr int countDownStart = 30;
    static constexpr std::chrono::seconds countDownTick{1};

    /// `rule` is asked when an idle time may have passed, since what a touch opens may show only later (a
    /// screen that fades in); `expired` resets the kiosk.
    IdleWatch(Scheduler& scheduler, std::function<Rule()> rule, std::function<void()> expired,
              QObject* parent = nullptr);
    ~IdleWatch() override;

    /// Someone touched the kiosk: any count-down ends and the idle time starts again.
    void touched();
    /// The count-down's "More time" button.
    Q_INVOKABLE void moreTime() { touched(); }
    /// Stops everything (the kiosk was reset, or is going away).
    void stop();

    bool countDownShown() const { return m_countDownShown; }
    int secondsLeft() const { return m_secondsLeft; }

signals:
    void countDownChanged();

private:
    void checkAfter(std::chrono::milliseconds delay);
    void idleCheck();
    void showCountDown();
    void tick();
    void setCountDown(bool shown, int secondsLeft);

    Scheduler& m_scheduler;
    std::function<Rule()> m_rule;
    std::function<void()> m_expired;
    std::unique_ptr<Timer> m_idleTimer;
    std::chrono::sys_time<std::chrono::milliseconds> m_lastTouch{};
    std::unique_ptr<Timer> m_countDownTimer;
    bool m_countDownShown = false;
    int m_secondsLeft = countDownStart;
};

} // namespace hallwise
