/*
 * Keeps every timer and delayed call as a shared Entry in one list; a timer holds the same Entry,
 * so cancelling just clears its active flag. advance() repeatedly picks the earliest active entry
 * due within the target time, moves the clock to it, reschedules or deactivates it, then calls it.
 * Callbacks that schedule new entries are therefore seen by the next pick. Inactive entries are
 * pruned only at the end of advance().
 */
#include "ManualScheduler.h"

#include <algorithm>

namespace hallwise::test {

struct ManualScheduler::Entry {
    TimePoint due;
    // Breaks ties between equal due times; a repeating entry gets a fresh one each time it fires,
    // so it falls behind entries already waiting for that time.
    std::uint64_t sequence = 0;
    std::chrono::milliseconds interval{0}; // 0 for one-shot
    Callback callback;
    bool hasContext = false;
    QPointer<const QObject> context;
    bool active = true;
};

namespace {

class ManualTimer : public Timer {
public:
    explicit ManualTimer(std::shared_ptr<ManualScheduler::Entry> entry)
        : m_entry(std::move(entry)) {}
    ~ManualTimer() override { cancel(); }
    ManualTimer(const ManualTimer&) = delete;
    ManualTimer& operator=(const ManualTimer&) = delete;

    void cancel() override { m_entry->active = false; }
    bool isActive() const override { return m_entry->active; }

private:
    std::shared_ptr<ManualScheduler::Entry> m_entry;
};

} // namespace

std::unique_ptr<Timer> ManualScheduler::scheduleOnce(std::chrono::milliseconds delay, Callback callback) {
    return std::make_unique<ManualTimer>(add(delay, std::chrono::milliseconds(0), std::move(callback)));
}

std::unique_ptr<Timer> ManualScheduler::scheduleRepeating(std::chrono::milliseconds interval,
                                                          Callback callback) {
    // Raised to at least 1 ms because advance() treats an interval of 0 or less as one-shot.
    interval = std::max(interval, std::chrono::milliseconds(1));
    return std::make_unique<ManualTimer>(add(interval, interval, std::move(callback)));
}

void ManualScheduler::after(std::chrono::milliseconds delay, const QObject* context, Callback callback) {
    auto entry = add(delay, std::chrono::milliseconds(0), std::move(callback));
    entry->hasContext = context != nullptr;
    entry->context = context;
}

std::shared_ptr<ManualScheduler::Entry>
ManualScheduler::add(std::chrono::milliseconds delay, std::chrono::milliseconds interval, Callback callback) {
    auto entry = std::make_shared<Entry>();
    // A negative delay counts as 0, so the entry is due at the current time and fires on the next
    // advance, even advance(0).
    entry->due = m_now + std::max(delay, std::chrono::milliseconds(0));
    entry->sequence = m_sequence++;
    entry->interval = interval;
    entry->callback = std::move(callback);
    m_entries.push_back(entry);
    return entry;
}

void ManualScheduler::advance(std::chrono::milliseconds duration) {
    const TimePoint end = m_now + duration;
    while (auto entry = nextDue(end)) {
        m_now = entry->due;
        if (entry->interval.count() > 0) {
            entry->due += entry->interval;
            entry->sequence = m_sequence++;
        } else {
            entry->active = false;
        }
        // A call bound to a context whose QObject has been destroyed is used up without running,
        // since the QPointer then reads null.
        if (!entry->hasContext || entry->context)
            entry->callback();
    }
    m_now = std::max(m_now, end);
    dropFinished();
}

std::shared_ptr<ManualScheduler::Entry> ManualScheduler::nextDue(TimePoint limit) const {
    std::shared_ptr<Entry> next;
    for (const auto& entry : m_entries) {
        if (!entry->active || entry->due > limit)
            continue;
        if (!next || entry->due < next->due || (entry->due == next->due && entry->sequence < next->sequence))
            next = entry;
    }
    return next;
}

void ManualScheduler::dropFinished() {
    std::erase_if(m_entries, [](const auto& entry) { return !entry->active; });
}

int ManualScheduler::pendingCount() const {
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return e->active; }));
}

} // namespace hallwise::test
