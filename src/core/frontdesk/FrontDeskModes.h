#pragma once

#include <QObject>

namespace hallwise {

/// The modes of the front desk screen that the main screen's mode buttons choose between.
class FrontDeskModes {
public:
    enum class Mode { GroupCheckIn, CheckIn, CheckOut };

    virtual ~FrontDeskModes() = default;

    /// Shows the mode's page; the mode shown keeps what was typed in it.
    virtual void selectMode(Mode mode) = 0;
};

} // namespace hallwise

// Lets the main screen find the modes on the hosted screen's controller with qobject_cast.
Q_DECLARE_INTERFACE(hallwise::FrontDeskModes, "hallwise.FrontDeskModes")
