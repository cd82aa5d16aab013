#include "staff/PasswordThrottle.h"

#include "settings/SettingsStore.h"
#include "staff/StaffLog.h"

#include <algorithm>
#include <cstdint>

namespace hallwise {

namespace {

constexpr std::string_view failuresField{"Failures"};
constexpr std::string_view waitStartField{"WaitStart"};
constexpr std::string_view waitField{"Wait"};
// Far beyond any count that matters, so that counting on never overflows.
constexpr std::int64_t mostFailures = 1'000'000;

std::int64_t integerOf(const Value& record, std::string_view field) {
    return record[field].integer().value_or(0);
}

} // namespace

PasswordThrottle::PasswordThrottle(SettingsStore& settings, std::string_view key)
    : m_settings(settings)
    , m_key(key) {}

void PasswordThrottle::recordFailure(TimePoint now) {
    State state = load();
    ++state.failures;
    const int beyondFree = state.failures - freeAttempts;
    if (beyondFree >= 0) {
        // 30 s, 60 s, 120 s, ... up to the longest wait.
        const auto doubled = std::chrono::milliseconds(firstWait) * (1LL << std::min(beyondFree, 10));
        state.wait = std::min<std::chrono::milliseconds>(doubled, longestWait);
        state.waitStart = now;
    }
    store(state);
}

void PasswordThrottle::recordSuccess() {
    store(State{});
}

int PasswordThrottle::failures() const {
    return load().failures;
}

std::chrono::milliseconds PasswordThrottle::remainingWait(TimePoint now) const {
    const State state = load();
    if (state.wait.count() == 0)
        return state.wait;
    // A clock set back never makes the wait longer than it was.
    const auto elapsed = std::max(now - state.waitStart, std::chrono::milliseconds(0));
    return std::max(state.wait - elapsed, std::chrono::milliseconds(0));
}

// What is stored is read within bounds: a damaged record never makes a wait longer than the longest.
PasswordThrottle::State PasswordThrottle::load() const {
    const std::optional<Value> stored = m_settings.objectForKey(m_key);
    if (!stored)
        return {};
    State state;
    state.failures = int(std::clamp<std::int64_t>(integerOf(*stored, failuresField), 0, mostFailures));
    state.waitStart = TimePoint(std::chrono::milliseconds(integerOf(*stored, waitStartField)));
    state.wait = std::chrono::milliseconds(std::clamp<std::int64_t>(
        integerOf(*stored, waitField), 0, std::chrono::milliseconds(longestWait).count()));
    return state;
}

void PasswordThrottle::store(const State& state) {
    const Dictionary record{
        {std::string(failuresField), Value(std::int64_t(state.failures))},
        {std::string(waitStartField), Value(std::int64_t(state.waitStart.time_since_epoch().count()))},
        {std::string(waitField), Value(std::int64_t(state.wait.count()))}};
    if (!m_settings.setObject(Value(record), m_key))
        qCWarning(lcStaff) << "the count of wrong staff passwords could not be stored";
}

} // namespace hallwise
