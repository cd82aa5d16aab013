#pragma once

#include <functional>

namespace hallwise {

/// A queue of operations run off the main thread, at most a fixed number at a time, in the order added.
/// Destroying the queue drops the operations not yet started and waits for the running ones.
class OperationQueue {
public:
    using Operation = std::function<void()>;

    virtual ~OperationQueue() = default;

    /// Queues the operation; may be called from any thread.
    virtual void addOperation(Operation operation) = 0;
    /// A suspended queue starts no new operation; running ones finish.
    virtual void setSuspended(bool suspended) = 0;
    virtual bool isSuspended() const = 0;
    /// Operations queued or running.
    virtual int operationCount() const = 0;
    /// Blocks until no operation runs and none is waiting (or the queue is suspended). Never call it from
    /// an operation of the same queue.
    virtual void waitUntilAllOperationsAreFinished() = 0;
    /// Runs on the main thread each time the last queued operation has finished.
    virtual void setAllFinishedHandler(std::function<void()> handler) = 0;
};

} // namespace hallwise
