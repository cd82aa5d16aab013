#pragma once

#include "runtime/OperationQueue.h"

#include <QString>

#include <functional>
#include <memory>

namespace hallwise {

/// Where work runs: the main thread, detached background jobs and operation queues.
class Dispatcher {
public:
    using Task = std::function<void()>;

    virtual ~Dispatcher() = default;

    /// Queues the task to the main thread; it runs later, even when called from the main thread.
    virtual void runOnMain(Task task) = 0;
    /// Runs the task on the main thread and returns when it has run (at once when called there).
    virtual void runOnMainAndWait(Task task) = 0;
    /// Runs the task on a background thread of its own.
    virtual void runInBackground(Task task) = 0;
    /// A queue that runs at most maxConcurrent operations at a time (below 1 counts as 1: a serial queue).
    virtual std::unique_ptr<OperationQueue> createQueue(const QString& name, int maxConcurrent) = 0;
};

} // namespace hallwise
