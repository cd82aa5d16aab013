#pragma once

#include "runtime/Timer.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace hallwise {

/// The clock, timers and delayed calls of the main thread. Call it from the main thread; every callback
/// runs there.
class Scheduler {
public:
    using Callback = std::function<void()>;
    using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

    virtual ~Scheduler() = default;

    /// The wall-clock time.
    virtual TimePoint now() const = 0;
    /// Calls the callback once after the delay, unless the timer is cancelled or destroyed first.
    virtual std::unique_ptr<Timer> scheduleOnce(std::chrono::milliseconds delay, Callback callback) = 0;
    /// Calls the callback every interval (at least 1 ms) until the timer is cancelled or destroyed.
    virtual std::unique_ptr<Timer> scheduleRepeating(std::chrono::milliseconds interval,
                                                     Callback callback) = 0;
    /// Calls the function once after the delay; the call is dropped when the context object (if any) has
    /// been destroyed by then.
    virtual void after(std::chrono::milliseconds delay, const QObject* context, Callback callback) = 0;

    void after(std::chrono::milliseconds delay, Callback callback) {
        after(delay, nullptr, std::move(callback));
    }
    QDateTime currentDateTime() const {
        return QDateTime::fromMSecsSinceEpoch(now().time_since_epoch().count());
    }
};

} // namespace hallwise
