/*
 * Each touch arms a one-shot idle check, and the check asks the rule in force at that moment. If
 * the guest or staff idle time has not yet passed since the last touch, it arms another check for
 * the remainder; otherwise it shows a count-down that ticks once a second. When the count-down
 * ends, everything stops and `m_expired` runs. `m_lastTouch` and the two timers are the only state
 * the checks share.
 */
#include "screens/IdleWatch.h"

#include "runtime/Scheduler.h"

#include <algorithm>

namespace hallwise {

IdleWatch::IdleWatch(Scheduler& scheduler, std::function<Rule()> rule, std::function<void()> expired,
                     QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_rule(std::move(rule))
    , m_expired(std::move(expired)) {}

IdleWatch::~IdleWatch() = default;

void IdleWatch::touched() {
    // Dropping the count-down timer and hiding the count-down makes a touch during "Are you still
    // there?" end it.
    m_countDownTimer.reset();
    setCountDown(false, countDownStart);
    m_lastTouch = m_scheduler.now();
    // The first check comes after the shorter of the two idle times; it finds out which rule holds then.
    const std::chrono::milliseconds staffIdle = m_rule().staffIdle;
    // Example: with a staff idle time of 5 minutes, the first check comes after 120 s; if the
    // staff rule holds then, idleCheck() waits the remaining 180 s.
    checkAfter(staffIdle.count() > 0 ? std::min<std::chrono::milliseconds>(guestIdle, staffIdle)
                                     : std::chrono::milliseconds(guestIdle));
}

void IdleWatch::stop() {
    m_idleTimer.reset();
    m_countDownTimer.reset();
    setCountDown(false, countDownStart);
}

void IdleWatch::checkAfter(std::chrono::milliseconds delay) {
    m_idleTimer = m_scheduler.scheduleOnce(delay, [this] { idleCheck(); });
}

void IdleWatch::idleCheck() {
    const Rule rule = m_rule();
    std::chrono::milliseconds idle{0};
    if (rule.kind == Rule::Kind::Guest)
        idle = guestIdle;
    else if (rule.kind == Rule::Kind::Staff)
        idle = rule.staffIdle;
    // Rule None or a staff idle time of zero arms no timer at all, so only the next touch() starts
    // watching again.
    if (idle.count() <= 0)
        return; // nothing to count down until the next touch
    // A clock set back never makes the wait longer than the idle time.
    const auto idleSoFar = std::clamp<std::chrono::milliseconds>(m_scheduler.now() - m_lastTouch,
                                                                 std::chrono::milliseconds(0), idle);
    // A clock set forward past the idle time clamps to the full idle time, so the count-down shows
    // at once.
    if (idleSoFar < idle)
        checkAfter(idle - idleSoFar);
    else
        showCountDown();
}

void IdleWatch::showCountDown() {
    setCountDown(true, countDownStart);
    m_countDownTimer = m_scheduler.scheduleRepeating(countDownTick, [this] { tick(); });
}

void IdleWatch::tick() {
    // From 30 the ticks count down to 1, and the thirtieth tick expires, so the reset comes 30
    // seconds after the count-down shows.
    if (m_secondsLeft > 1) {
        setCountDown(true, m_secondsLeft - 1);
        return;
    }
    // Stopping first hides the count-down and leaves no timer armed when the kiosk is reset.
    stop();
    m_expired();
}

void IdleWatch::setCountDown(bool shown, int secondsLeft) {
    // The signal is emitted only on a real change, so repeated resets to the start state stay
    // quiet.
    if (shown == m_countDownShown && secondsLeft == m_secondsLeft)
        return;
    m_countDownShown = shown;
    m_secondsLeft = secondsLeft;
    emit countDownChanged();
}

} // namespace hallwise
