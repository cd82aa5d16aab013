#pragma once

#include <functional>

namespace hallwise {

/// Holds the main thread's timers and queued calls while a synchronous request keeps the window painting
/// in a nested event loop: what would run then is kept and runs, in order, once the last hold ends.
/// Main thread only.
class MainThreadHold {
public:
    /// A hold for the lifetime of the object; holds nest.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static bool isHeld();
    /// Runs the call now, or keeps it for the end of the hold.
    static void runOrDefer(std::function<void()> call);
};

} // namespace hallwise
