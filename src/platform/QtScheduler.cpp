/*
 * Runs timers on QTimer with precise timing on the current thread's event loop. Every tick goes
 * through MainThreadHold::runOrDefer, so a tick that arrives while a request holds the main thread
 * runs afterwards. A shared live flag, captured by the tick, lets cancel() or destruction silence
 * a tick that was already deferred. One-off delayed calls use the given context object, or the
 * scheduler's own guard, to decide whether they still run.
 */
#include "QtScheduler.h"

#include "MainThreadHold.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace hallwise {

namespace {

// Owns a QTimer. The QTimer is deleted later, so a callback may drop its own handle while it runs.
class QtTimer : public Timer {
public:
    QtTimer(std::chrono::milliseconds interval, bool repeating, Scheduler::Callback callback)
        : m_timer(new QTimer) {
        m_timer->setTimerType(Qt::PreciseTimer);
        m_timer->setSingleShot(!repeating);
        // While a request holds the main thread, the tick is kept and runs after it unless cancelled.
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [callback = std::move(callback), live = m_live] {
            MainThreadHold::runOrDefer([callback, live] {
                // The flag is read when the deferred call finally runs, not when the tick fired.
                if (*live)
                    callback();
            });
        });
        m_timer->start(interval);
    }
    ~QtTimer() override {
        *m_live = false;
        m_timer->stop();
        m_timer->deleteLater();
    }
    QtTimer(const QtTimer&) = delete;
    QtTimer& operator=(const QtTimer&) = delete;

    void cancel() override {
        *m_live = false;
        m_timer->stop();
    }
    bool isActive() const override { return m_timer->isActive(); }

private:
    QTimer* m_timer;
    std::shared_ptr<bool> m_live = std::make_shared<bool>(true);
};

} // namespace

Scheduler::TimePoint QtScheduler::now() const {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::unique_ptr<Timer> QtScheduler::scheduleOnce(std::chrono::milliseconds delay, Callback callback) {
    return schedule(delay, false, std::move(callback));
}

std::unique_ptr<Timer> QtScheduler::scheduleRepeating(std::chrono::milliseconds interval, Callback callback) {
    // A repeating interval is at least 1 ms, because a 0 ms repeating QTimer would fire on every
    // pass of the event loop.
    return schedule(std::max(interval, std::chrono::milliseconds(1)), true, std::move(callback));
}

std::unique_ptr<Timer> QtScheduler::schedule(std::chrono::milliseconds interval, bool repeating,
                                             Callback callback) {
    // Negative delays become 0, which fires on the next pass of the event loop.
    return std::make_unique<QtTimer>(std::max(interval, std::chrono::milliseconds(0)), repeating,
                                     std::move(callback));
}

void QtScheduler::after(std::chrono::milliseconds delay, const QObject* context, Callback callback) {
    // Without a context the call is tied to m_guard, so it never runs after the scheduler is gone.
    const QObject* target = context ? context : &m_guard;
    QTimer::singleShot(delay, Qt::PreciseTimer, target,
                       [callback = std::move(callback), guard = QPointer(target)] {
                           MainThreadHold::runOrDefer([callback, guard] {
                               if (guard)
                                   callback();
                           });
                       });
}

} // namespace hallwise
