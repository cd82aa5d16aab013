#pragma once

namespace hallwise {

/// A screen that refreshes itself on timers (a status board): a holder that goes stops them through this.
class TimedScreen {
public:
    virtual ~TimedScreen() = default;
    /// Stops every refresh and drops what is still to come; the screen stays shown.
    virtual void stopTimer() = 0;
};

} // namespace hallwise
