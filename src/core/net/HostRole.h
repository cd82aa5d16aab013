#pragma once

#include <array>
#include <string_view>

namespace hallwise {

/// The hotel servers the kiosk talks to, by role. Each role's base URL (with its scheme) is a setting.
enum class HostRole {
    ServiceHost,
    CheckInHost,
    CheckOutHost,
    PropertyServer,
    BridgeHost,
    PrintServiceHost,
    EncoderBridge,
};

inline constexpr std::array<HostRole, 7> allHostRoles = {
    HostRole::ServiceHost,    HostRole::CheckInHost,      HostRole::CheckOutHost,  HostRole::PropertyServer,
    HostRole::BridgeHost,     HostRole::PrintServiceHost, HostRole::EncoderBridge,
};

/// The settings key that holds the role's base URL.
constexpr std::string_view hostRoleSettingsKey(HostRole role) {
    switch (role) {
    case HostRole::ServiceHost:
        return "ServiceHost";
    case HostRole::CheckInHost:
        return "CheckInHost";
    case HostRole::CheckOutHost:
        return "CheckOutHost";
    case HostRole::PropertyServer:
        return "IPAddress";
    case HostRole::BridgeHost:
        return "BridgeHost";
    case HostRole::PrintServiceHost:
        return "PrintServiceHost";
    case HostRole::EncoderBridge:
        return "EncoderBridge";
    }
    return {};
}

} // namespace hallwise
