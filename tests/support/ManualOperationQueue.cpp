/*
 * Keeps operations in a deque and runs them one at a time on the caller's thread: when the
 * dispatcher asks through runPending, when a test waits, or at once in inline mode. Each time the
 * deque empties, it posts the all-finished handler through the dispatcher's runOnMain. A weak
 * pointer guards that call, so it is skipped for a queue destroyed before the call runs.
 */
#include "ManualOperationQueue.h"

#include "ManualDispatcher.h"

#include <limits>

namespace hallwise::test {

ManualOperationQueue::ManualOperationQueue(ManualDispatcher& dispatcher, QString name)
    : m_dispatcher(&dispatcher)
    , m_name(std::move(name)) {}

ManualOperationQueue::~ManualOperationQueue() {
    if (m_dispatcher)
        m_dispatcher->forget(this);
}

void ManualOperationQueue::addOperation(Operation operation) {
    m_waiting.push_back(std::move(operation));
    if (m_dispatcher && m_dispatcher->isInline())
        runWaiting(std::numeric_limits<std::size_t>::max());
}

void ManualOperationQueue::setSuspended(bool suspended) {
    m_suspended = suspended;
    if (!suspended && m_dispatcher && m_dispatcher->isInline())
        runWaiting(std::numeric_limits<std::size_t>::max());
}

void ManualOperationQueue::waitUntilAllOperationsAreFinished() {
    runWaiting(std::numeric_limits<std::size_t>::max());
}

int ManualOperationQueue::runPending() {
    // Limiting the run to the count waiting now leaves operations added during this call for the
    // next round. For example, with 2 waiting and the first adding a third, only 2 run.
    return runWaiting(m_waiting.size());
}

int ManualOperationQueue::runWaiting(std::size_t limit) {
    // An operation that adds to its own queue does not run the addition nested; the loop picks it up.
    if (m_running)
        return 0;
    int ran = 0;
    while (std::size_t(ran) < limit && !m_suspended && !m_waiting.empty()) {
        Operation operation = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_running = true;
        operation();
        m_running = false;
        ++ran;
        if (m_waiting.empty())
            postAllFinished();
    }
    return ran;
}

void ManualOperationQueue::postAllFinished() {
    if (!m_dispatcher)
        return;
    m_dispatcher->runOnMain([this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.lock() && m_allFinished)
            m_allFinished();
    });
}

} // namespace hallwise::test
