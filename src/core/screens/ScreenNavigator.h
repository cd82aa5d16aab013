#pragma once

#include "foundation/Value.h"

#include <string_view>

namespace hallwise {

/// How a feature screen opens and closes screens: by their registration name (FeatureScreen::Names),
/// through the main screen that hosts them all.
class ScreenNavigator {
public:
    virtual ~ScreenNavigator() = default;

    /// Opens the registered screen with its argument, in place of the current one; false when no screen
    /// of that name is registered.
    virtual bool showScreen(std::string_view name, const Value& argument = Value()) = 0;
    /// Closes the screen when it is the one shown.
    virtual void hideScreen(std::string_view name) = 0;
};

} // namespace hallwise
