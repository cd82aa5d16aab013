#pragma once

#include "runtime/Scheduler.h"

#include <QObject>

namespace hallwise {

/// The scheduler on Qt timers of the main thread's event loop and the system clock.
class QtScheduler : public Scheduler {
public:
    QtScheduler() = default;

    TimePoint now() const override;
    std::unique_ptr<Timer> scheduleOnce(std::chrono::milliseconds delay, Callback callback) override;
    std::unique_ptr<Timer> scheduleRepeating(std::chrono::milliseconds interval, Callback callback) override;
    void after(std::chrono::milliseconds delay, const QObject* context, Callback callback) override;
    using Scheduler::after;

private:
    std::unique_ptr<Timer> schedule(std::chrono::milliseconds interval, bool repeating, Callback callback);

    // Delayed calls without a context of their own die with the scheduler.
    QObject m_guard;
};

} // namespace hallwise
