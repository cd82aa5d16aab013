#pragma once

#include "staff/StaffAction.h"
#include "staff/StaffLevel.h"

#include <array>
#include <string_view>
#include <vector>

namespace hallwise {

/// One staff icon of the bottom bar: its picture, the x of its centre, its field name, what it stands for, the
/// lowest level that shows it, and whether a feature stands behind its action yet.
struct StaffIcon {
    std::string_view picture;
    int xCentre;
    std::string_view field;
    StaffAction action;
    StaffLevel level;
    bool enabled;
};

/// The row of staff icons, laid out on the bottom bar (centred vertically on it), and which of them a
/// staff level shows.
class StaffIcons {
public:
    static constexpr std::array<StaffIcon, 9> table{{
        {"icon-Housekeeping.png", 60, "btnHousekeeping", StaffAction::Housekeeping, StaffLevel::Concierge, true},
        {"icon-BellDesk.png", 150, "btnBellDesk", StaffAction::BellDesk, StaffLevel::Concierge, true},
        {"icon-Event.png", 240, "btnEventPlanner", StaffAction::EventPlanner, StaffLevel::Concierge, true},
        {"icon-CheckIn.png", 330, "btnCheckInOut", StaffAction::CheckInOut, StaffLevel::Concierge, true},
        {"icon-InternalPortal.png", 420, "btnInternalPortal", StaffAction::InternalPortal, StaffLevel::Concierge,
         true},
        {"icon-MenuEditor.png", 510, "btnMenuEditor", StaffAction::MenuEditor, StaffLevel::Administrator, false},
        {"icon-Settings.png", 600, "btnSettings", StaffAction::Settings, StaffLevel::Administrator, false},
        {"icon-DiningEditor.png", 690, "btnDiningEditor", StaffAction::DiningEditor, StaffLevel::Administrator,
         false},
        {"icon-CreatePasscode.png", 780, "btnPassCodeCreate", StaffAction::Passcode, StaffLevel::Administrator,
         false},
    }};

    /// Whether the icon is shown at the level (the guest level shows none).
    static constexpr bool isVisible(const StaffIcon& icon, StaffLevel level) {
        return level != StaffLevel::Guest && (icon.level == StaffLevel::Concierge || level == icon.level);
    }
    /// The icons shown at the level, in table order.
    static std::vector<StaffIcon> visibleIcons(StaffLevel level);
};

} // namespace hallwise
