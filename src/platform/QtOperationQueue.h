#pragma once

#include "runtime/OperationQueue.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace hallwise {

/// An operation queue on a thread pool of its own, with as many threads as operations may run at once.
/// Create and destroy it on the main thread. While the main thread waits for it (the wait calls and the
/// destructor) it still serves queued calls, so an operation that waits for the main thread cannot
/// deadlock it.
class QtOperationQueue : public OperationQueue {
public:
    QtOperationQueue(const QString& name, int maxConcurrent);
    ~QtOperationQueue() override;
    QtOperationQueue(const QtOperationQueue&) = delete;
    QtOperationQueue& operator=(const QtOperationQueue&) = delete;

    void addOperation(Operation operation) override;
    void setSuspended(bool suspended) override;
    bool isSuspended() const override;
    int operationCount() const override;
    void waitUntilAllOperationsAreFinished() override;
    void setAllFinishedHandler(std::function<void()> handler) override;

private:
    void startReadyOperations(); // with m_mutex held
    void finishOperation();
    void notifyAllFinished();
    template <typename Predicate> void waitFor(std::unique_lock<std::mutex>& lock, Predicate done);

    const int m_maxConcurrent;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Operation> m_waiting;
    int m_running = 0;
    bool m_suspended = false;
    bool m_closing = false;
    std::function<void()> m_allFinished;
    QObject m_mainContext;
    QThreadPool m_pool;
};

} // namespace hallwise
