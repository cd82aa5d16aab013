#pragma once

#include "staff/StaffLevel.h"

#include <array>
#include <string_view>
#include <vector>

namespace hallwise {

/// One staff icon of the bottom bar: its picture, the x of its centre, its field and action names, the
/// lowest level that shows it, and whether a feature stands behind its action yet.
struct StaffIcon {
    std::string_view picture;
    int xCentre;
    std::string_view field;
    std::string_view action;
    StaffLevel level;
    bool enabled;
};

/// The row of staff icons, laid out on the bottom bar (centred vertically on it), and which of them a
/// staff level shows.
class StaffIcons {
public:
    static constexpr std::array<StaffIcon, 9> table{{
        {"icon-Housekeeping.png", 60, "btnHousekeeping", "housekeepingBtnClick", StaffLevel::Concierge, true},
        {"icon-BellDesk.png", 150, "btnBellDesk", "belldeskBtnClick", StaffLevel::Concierge, true},
        {"icon-Event.png", 240, "btnEventPlanner", "eventPlannerBtnClick", StaffLevel::Concierge, true},
        {"icon-CheckIn.png", 330, "btnCheckInOut", "checkInOutBtnClick", StaffLevel::Concierge, true},
        {"icon-InternalPortal.png", 420, "btnInternalPortal", "internalPortalBtnClick", StaffLevel::Concierge,
         true},
        {"icon-MenuEditor.png", 510, "btnMenuEditor", "menuEditorBtnClick", StaffLevel::Administrator, false},
        {"icon-Settings.png", 600, "btnSettings", "settingsBtnClick", StaffLevel::Administrator, false},
        {"icon-DiningEditor.png", 690, "btnDiningEditor", "diningSettingsBtnClick", StaffLevel::Administrator,
         false},
        {"icon-CreatePasscode.png", 780, "btnPassCodeCreate", "passcodeBtnClick", StaffLevel::Administrator,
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
