#pragma once

namespace hallwise {

/// Who is using the kiosk: a guest, or staff logged in at the concierge or the administrator level.
enum class StaffLevel { Guest, Concierge, Administrator };

/// The level's name, for logs and traces.
constexpr const char* staffLevelName(StaffLevel level) {
    switch (level) {
    case StaffLevel::Guest:
        return "Guest";
    case StaffLevel::Concierge:
        return "Concierge";
    case StaffLevel::Administrator:
        break;
    }
    return "Administrator";
}

} // namespace hallwise
