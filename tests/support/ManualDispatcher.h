#pragma once

#include "runtime/Dispatcher.h"

#include <deque>
#include <vector>

namespace hallwise::test {

class ManualOperationQueue;

/// A dispatcher that runs nothing by itself: main-thread calls, background jobs and queue operations wait
/// until the test runs them, all on the test's thread. In inline mode every task runs at once instead.
/// runOnMainAndWait always runs at once, since the test's thread stands for the main thread.
class ManualDispatcher : public Dispatcher {
public:
    ManualDispatcher() = default;
    ~ManualDispatcher() override;
    ManualDispatcher(const ManualDispatcher&) = delete;
    ManualDispatcher& operator=(const ManualDispatcher&) = delete;

    void runOnMain(Task task) override;
    void runOnMainAndWait(Task task) override;
    void runInBackground(Task task) override;
    std::unique_ptr<OperationQueue> createQueue(const QString& name, int maxConcurrent) override;

    /// Runs every task at the moment it is handed over (queue operations only while their queue runs).
    void setInline(bool runInline) { m_inline = runInline; }
    bool isInline() const { return m_inline; }

    /// Runs the main-thread calls waiting now (not those they post); returns how many ran.
    int runPendingMain();
    /// Runs the background jobs and the operations of unsuspended queues waiting now; returns how many ran.
    int runPendingBackground();
    /// Runs the background jobs waiting now (not queue operations) newest first, as a pool of threads may
    /// start them in any order; returns how many ran.
    int runPendingBackgroundNewestFirst();
    /// Runs main-thread calls, background jobs and queue operations until none is left; returns how many ran.
    int drain();

    int pendingMainCount() const { return int(m_main.size()); }
    /// Background jobs waiting (queue operations not counted).
    int pendingBackgroundCount() const { return int(m_background.size()); }

private:
    friend class ManualOperationQueue;
    void forget(ManualOperationQueue* queue);

    static int runAll(std::deque<Task>& tasks);

    bool m_inline = false;
    std::deque<Task> m_main;
    std::deque<Task> m_background;
    std::vector<ManualOperationQueue*> m_queues;
};

} // namespace hallwise::test
