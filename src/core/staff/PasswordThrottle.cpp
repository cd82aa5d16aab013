#include "staff/PasswordThrottle.h"

#include <algorithm>

namespace hallwise {

void PasswordThrottle::recordFailure(TimePoint now) {
    ++m_failures;
    const int beyondFree = m_failures - freeAttempts;
    if (beyondFree < 0)
        return;
    // 30 s, 60 s, 120 s, ... up to the longest wait.
    const auto doubled = std::chrono::milliseconds(firstWait) * (1LL << std::min(beyondFree, 10));
    m_wait = std::min<std::chrono::milliseconds>(doubled, longestWait);
    m_waitStart = now;
}

void PasswordThrottle::recordSuccess() {
    m_failures = 0;
    m_wait = std::chrono::milliseconds(0);
}

std::chrono::milliseconds PasswordThrottle::remainingWait(TimePoint now) const {
    if (m_wait.count() == 0)
        return m_wait;
    // A clock set back never makes the wait longer than it was.
    const auto elapsed = std::max(now - m_waitStart, std::chrono::milliseconds(0));
    return std::max(m_wait - elapsed, std::chrono::milliseconds(0));
}

} // namespace hallwise
