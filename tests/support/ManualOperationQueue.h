#pragma once

#include "runtime/OperationQueue.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <memory>

namespace hallwise::test {

class ManualDispatcher;

/// The operation queue of ManualDispatcher: operations wait until the dispatcher runs them (or run at once
/// in inline mode), one after another; suspension holds them; the all-finished handler is posted to the
/// dispatcher's main thread after the last one.
class ManualOperationQueue : public OperationQueue {
public:
    ManualOperationQueue(ManualDispatcher& dispatcher, QString name);
    ~ManualOperationQueue() override;
    ManualOperationQueue(const ManualOperationQueue&) = delete;
    ManualOperationQueue& operator=(const ManualOperationQueue&) = delete;

    void addOperation(Operation operation) override;
    void setSuspended(bool suspended) override;
    bool isSuspended() const override { return m_suspended; }
    int operationCount() const override { return int(m_waiting.size()) + (m_running ? 1 : 0); }
    /// Runs operations (also those added meanwhile) until none waits or the queue is suspended.
    void waitUntilAllOperationsAreFinished() override;
    void setAllFinishedHandler(std::function<void()> handler) override { m_allFinished = std::move(handler); }

    const QString& name() const { return m_name; }
    /// Runs the operations waiting now unless the queue is suspended; returns how many ran.
    int runPending();

private:
    friend class ManualDispatcher;
    void detach() { m_dispatcher = nullptr; }
    int runWaiting(std::size_t limit);
    void postAllFinished();

    ManualDispatcher* m_dispatcher;
    QString m_name;
    std::deque<Operation> m_waiting;
    bool m_running = false;
    bool m_suspended = false;
    std::function<void()> m_allFinished;
    // Lets a posted all-finished call see whether the queue still exists.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace hallwise::test
