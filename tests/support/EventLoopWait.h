#pragma once

#include <chrono>
#include <functional>

namespace hallwise::test {

/// Runs the current thread's event loop until the condition holds or the timeout passes; returns the
/// condition's last value.
bool processEventsUntil(const std::function<bool()>& done,
                        std::chrono::milliseconds timeout = std::chrono::seconds(10));
/// Runs the current thread's event loop for the given time.
void processEventsFor(std::chrono::milliseconds duration);

} // namespace hallwise::test
