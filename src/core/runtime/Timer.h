#pragma once

namespace hallwise {

/// A scheduled timer. Cancelling, or destroying the handle, stops it for good; a one-shot timer that has
/// fired is no longer active.
class Timer {
public:
    virtual ~Timer() = default;

    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

} // namespace hallwise
