#include "menu/PopViewController.h"

namespace hallwise {

PopViewController::PopViewController(Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler) {}

void PopViewController::viewDidLoad() {
    stopCountDown();
    setCountDownShown(false);
    setCdSeconds(countDownStart);
    startIdleTimer();
}

void PopViewController::startIdleTimer() {
    stopIdleTimer();
    m_timerIdler = m_scheduler.scheduleOnce(idleInterval, [this] { showCountDown(); });
}

void PopViewController::stopIdleTimer() {
    m_timerIdler.reset();
}

void PopViewController::cancelCountDown() {
    stopCountDown();
    setCountDownShown(false);
    setCdSeconds(countDownStart);
    startIdleTimer();
}

void PopViewController::btnCloseClick() {
    stopIdleTimer();
    stopCountDown();
    emit closeRequested();
}

void PopViewController::showCountDown() {
    setCountDownShown(true);
    m_timerFinalIdler = m_scheduler.scheduleRepeating(countDownTick, [this] { countDownTicked(); });
}

void PopViewController::countDownTicked() {
    setCdSeconds(m_cdSeconds - 1);
    if (m_cdSeconds > 0)
        return;
    stopCountDown();
    btnCloseClick();
}

void PopViewController::setCdSeconds(int seconds) {
    if (seconds == m_cdSeconds)
        return;
    m_cdSeconds = seconds;
    emit cdSecondsChanged();
}

void PopViewController::setCountDownShown(bool shown) {
    if (shown == m_countDownShown)
        return;
    m_countDownShown = shown;
    emit countDownShownChanged();
}

void PopViewController::stopCountDown() {
    m_timerFinalIdler.reset();
}

} // namespace hallwise
