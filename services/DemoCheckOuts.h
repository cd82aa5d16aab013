#pragma once

#include "FrontDeskStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hallwise::services {

/// The demo hotel's check-out board as the morning left it: requests in every state (new, on their way,
/// answered with each result code, cancelled), check-outs and room bills, names with and without a first
/// name after a comma.
class DemoCheckOuts {
public:
    /// One charge of a folio, in cents.
    struct Charge {
        std::string description;
        std::int64_t cents = 0;
        std::int64_t time = 0;
    };

    /// The demo records, made within the hours before `now`.
    static std::vector<CheckOutRequest> requests(std::int64_t now);
    /// Adds them when the front desk has no check-out request yet.
    static bool seedIfEmpty(FrontDeskStore& store, std::int64_t now);

    /// The charges of a room as the board reads them (`XI`) and its balance record (`XB`) totalling them.
    static std::string chargesText(std::string_view room, const std::vector<Charge>& charges);
    static std::string balanceText(std::string_view room, std::int64_t cents, std::int64_t now);
    static constexpr std::string_view confirmationNumber = "134542";
};

} // namespace hallwise::services
