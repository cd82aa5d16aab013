#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace hallwise::services {

/// One kind of service order: its issue id, its name (the order's request text) and the trade that
/// handles it.
struct ServiceIssue {
    int id;
    std::string_view name;
    std::string_view trade;
};

/// The issues the simulated service-management system knows: the kiosk's housekeeping services in the
/// kiosk's order, so that issue id n is its n-th service.
struct ServiceIssues {
    static constexpr std::array<ServiceIssue, 7> all{{
        {1, "Clean the Room", "HSKP"},
        {2, "Toothbrush", "HSKP"},
        {3, "More Pillows!", "HSKP"},
        {4, "No Hot Water", "ENG"},
        {5, "More Towels", "HSKP"},
        {6, "Bring Luggage", "BELL"},
        {7, "Bring out car", "VALET"},
    }};

    /// The issue of that id, or nothing.
    static constexpr const ServiceIssue* find(std::int64_t id) {
        for (const ServiceIssue& issue : all) {
            if (issue.id == id) {
                return &issue;
            }
        }
        return nullptr;
    }
};

} // namespace hallwise::services
