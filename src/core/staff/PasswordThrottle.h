#pragma once

#include <chrono>

namespace hallwise {

/// Slows down guessing at the staff password prompt: after a few wrong passwords in a row, the next try
/// waits, longer after each further wrong one. A right password starts afresh.
class PasswordThrottle {
public:
    using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr int freeAttempts = 3;
    static constexpr std::chrono::seconds firstWait{30};
    static constexpr std::chrono::seconds longestWait{300};

    void recordFailure(TimePoint now);
    void recordSuccess();
    /// How long the next try must still wait; zero when it may go ahead.
    std::chrono::milliseconds remainingWait(TimePoint now) const;

private:
    int m_failures = 0;
    TimePoint m_waitStart{};
    std::chrono::milliseconds m_wait{0};
};

} // namespace hallwise
