#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace hallwise {

class SettingsStore;

/// Slows down guessing at a staff password prompt: after a few wrong passwords in a row, the next try
/// waits, longer after each further wrong one. A right password starts afresh. The count and the wait are
/// kept in the settings store under one key, so that neither a new prompt nor a restart starts afresh.
class PasswordThrottle {
public:
    using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr int freeAttempts = 3;
    static constexpr std::chrono::seconds firstWait{30};
    static constexpr std::chrono::seconds longestWait{300};

    /// Keeps its state in the settings under the key (one key per prompt).
    PasswordThrottle(SettingsStore& settings, std::string_view key);

    void recordFailure(TimePoint now);
    void recordSuccess();
    /// Wrong passwords in a row.
    int failures() const;
    /// How long the next try must still wait; zero when it may go ahead.
    std::chrono::milliseconds remainingWait(TimePoint now) const;

private:
    struct State {
        int failures = 0;
        TimePoint waitStart{};
        std::chrono::milliseconds wait{0};
    };

    State load() const;
    void store(const State& state);

    SettingsStore& m_settings;
    std::string m_key;
};

} // namespace hallwise
