/*
 * Answers every request with status 200 and body "1", but blocks the first request until
 * release(), so a test can see what else arrives while one exchange hangs. It records the last
 * path segment of each request in the order the requests pass.
 */
#include "HoldingTransport.h"

namespace hallwise::test {

TransportResult HoldingTransport::send(const TransportRequest& request) {
    std::unique_lock lock(m_mutex);
    if (!m_firstSeen) {
        m_firstSeen = true;
        m_holding = true;
        // Only the first request waits. A release() that comes before it lets it through at once,
        // because the predicate checks m_open.
        m_released.wait(lock, [this] { return m_open; });
        m_holding = false;
    }
    const std::string path = request.url.substr(0, request.url.find('?'));
    m_arrived.push_back(path.substr(path.rfind('/') + 1));
    return HttpAnswer{200, {}, "1"};
}

void HoldingTransport::release() {
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
    }
    // Notified after the lock is dropped, so the woken request can take the lock at once.
    m_released.notify_all();
}

bool HoldingTransport::holding() const {
    std::lock_guard lock(m_mutex);
    return m_holding;
}

std::vector<std::string> HoldingTransport::arrived() const {
    std::lock_guard lock(m_mutex);
    return m_arrived;
}

} // namespace hallwise::test
