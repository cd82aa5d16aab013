#pragma once

#include <QString>

namespace hallwise {

/// The modal "Please Wait" view with a spinner and no buttons, shown during long operations.
class BusyView {
public:
    static constexpr const char* title = "Please Wait";
    static constexpr int tag = 99999;

    virtual ~BusyView() = default;

    /// Shows the view with the message (replacing the message when it is already shown).
    virtual void show(const QString& message) = 0;
    /// Dismisses the view; nothing happens when it is not shown.
    virtual void hide() = 0;
};

} // namespace hallwise
