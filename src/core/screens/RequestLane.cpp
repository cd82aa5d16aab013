/*
 * add() queues the exchange under the mutex and starts a background job only when none is running.
 * The job takes exchanges one at a time and clears `m_running` under the same lock once the queue
 * is empty, so every exchange is either taken by the running job or starts a new one.
 */
#include "screens/RequestLane.h"

#include "runtime/Dispatcher.h"

#include <utility>

namespace hallwise {

std::shared_ptr<RequestLane> RequestLane::create(Dispatcher& dispatcher) {
    return std::shared_ptr<RequestLane>(new RequestLane(dispatcher));
}

RequestLane::RequestLane(Dispatcher& dispatcher)
    : m_dispatcher(dispatcher) {}

void RequestLane::add(Exchange exchange) {
    {
        std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(exchange));
        if (m_running)
            return;
        m_running = true;
    }
    // The job holds a shared pointer, so the lane lives until its queue is drained.
    m_dispatcher.runInBackground([lane = shared_from_this()] { lane->runWaiting(); });
}

void RequestLane::runWaiting() {
    for (;;) {
        Exchange next;
        {
            std::lock_guard lock(m_mutex);
            if (m_waiting.empty()) {
                m_running = false;
                return;
            }
            next = std::move(m_waiting.front());
            m_waiting.pop_front();
        }
        // Running outside the lock lets add() from any thread, or from the exchange itself, go on
        // while it runs.
        next();
    }
}

} // namespace hallwise
