#pragma once

#include "runtime/Scheduler.h"
#include "runtime/Timer.h"

#include <QObject>
#include <QString>

#include <memory>

namespace hallwise {

/// The content page viewer's controller: the idle timer (120 s without a touch or load) followed by a
/// 30-second count-down that closes the page unless the guest cancels it.
class PopViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int cdSeconds READ cdSeconds NOTIFY cdSecondsChanged)
    Q_PROPERTY(QString lblCDSeconds READ lblCDSeconds NOTIFY cdSecondsChanged)
    Q_PROPERTY(bool countDownShown READ countDownShown NOTIFY countDownShownChanged)

public:
    static constexpr std::chrono::seconds idleInterval{120};
    static constexpr std::chrono::seconds countDownTick{1};
    static constexpr int countDownStart = 30;

    /// The scheduler must outlive the controller.
    explicit PopViewController(Scheduler& scheduler, QObject* parent = nullptr);

    int cdSeconds() const { return m_cdSeconds; }
    /// The seconds left as the count-down label shows them.
    QString lblCDSeconds() const { return QString::number(m_cdSeconds); }
    bool countDownShown() const { return m_countDownShown; }
    bool isIdleTimerActive() const { return m_timerIdler && m_timerIdler->isActive(); }

    /// The view is ready: the count-down is reset and hidden, and the idle timer starts.
    void viewDidLoad();
    /// (Re)starts the one-shot idle timer; a running count-down is left alone.
    void startIdleTimer();
    void stopIdleTimer();

    /// A touch on the page, or the start or end of a page load.
    Q_INVOKABLE void pageTouched() { startIdleTimer(); }
    /// Stops and hides the count-down, resets it to 30 and starts the idle timer again.
    Q_INVOKABLE void cancelCountDown();
    /// Stops both timers and asks the host to close the page.
    Q_INVOKABLE void btnCloseClick();

signals:
    void cdSecondsChanged();
    void countDownShownChanged();
    /// The page is to be closed (the host hides the viewer).
    void closeRequested();

private:
    void showCountDown();
    void countDownTicked();
    void setCdSeconds(int seconds);
    void setCountDownShown(bool shown);
    void stopCountDown();

    Scheduler& m_scheduler;
    std::unique_ptr<Timer> m_timerIdler;
    std::unique_ptr<Timer> m_timerFinalIdler;
    int m_cdSeconds = countDownStart;
    bool m_countDownShown = false;
};

} // namespace hallwise
