#pragma once

namespace hallwise {

/// What a staff icon of the bottom bar stands for; a feature screen names the one that opens it.
enum class StaffAction {
    Housekeeping,
    BellDesk,
    EventPlanner,
    CheckInOut,
    InternalPortal,
    MenuEditor,
    Settings,
    DiningEditor,
    Passcode,
};

} // namespace hallwise
