#pragma once

#include "staff/StaffLevel.h"

#include <QString>

namespace hallwise {

/// What the staff access rules change on the main screen; the main screen implements it.
class StaffAccessView {
public:
    virtual ~StaffAccessView() = default;

    /// Fades in the staff icons that the level shows (StaffIcons::isVisible).
    virtual void showSecretFeature(StaffLevel level) = 0;
    /// Fades out every staff icon.
    virtual void hideSecretFeature() = 0;
    /// Shows the swipe menu screen over the main screen, with this top bar text.
    virtual void showHallwiseScreen(const QString& topBarText) = 0;
    /// Hides the swipe menu screen, setting the top bar back to this text.
    virtual void hideHallwiseScreen(const QString& topBarText) = 0;
    /// Changes the top bar text (the bar slides up and down again).
    virtual void setTopBarText(const QString& text) = 0;
    /// Closes the feature screen that is open over the main screen, if any.
    virtual void closeCurrentFeature() = 0;
};

} // namespace hallwise
