#pragma once

#include "runtime/Scheduler.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

namespace hallwise::test {

/// A scheduler on a virtual clock that only moves when the test advances it; due timers and delayed calls
/// then fire in time order (equal times in the order they were scheduled), on the calling thread.
class ManualScheduler : public Scheduler {
public:
    /// 2024-01-01 00:00:00 UTC.
    static constexpr TimePoint defaultStart{std::chrono::milliseconds(1'704'067'200'000)};

    explicit ManualScheduler(TimePoint start = defaultStart)
        : m_now(start) {}

    TimePoint now() const override { return m_now; }
    std::unique_ptr<Timer> scheduleOnce(std::chrono::milliseconds delay, Callback callback) override;
    std::unique_ptr<Timer> scheduleRepeating(std::chrono::milliseconds interval, Callback callback) override;
    void after(std::chrono::milliseconds delay, const QObject* context, Callback callback) override;
    using Scheduler::after;

    /// Moves the clock forward, firing every timer that falls due on the way, including timers that the
    /// callbacks schedule; ends with the clock at now + duration.
    void advance(std::chrono::milliseconds duration);
    /// Timers and delayed calls still waiting to fire.
    int pendingCount() const;

    struct Entry;

private:
    std::shared_ptr<Entry> add(std::chrono::milliseconds delay, std::chrono::milliseconds interval,
                               Callback callback);
    std::shared_ptr<Entry> nextDue(TimePoint limit) const;
    void dropFinished();

    TimePoint m_now;
    std::uint64_t m_sequence = 0;
    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace hallwise::test
