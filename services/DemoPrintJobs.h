#pragma once

#include "PrintJobStore.h"

#include <cstdint>
#include <vector>

namespace hallwise::services {

/// The documents guests of the demo hotel sent to the remote print service: some never printed, one
/// printed as often as it may be, one whose address has a "+" and upper-case letters.
class DemoPrintJobs {
public:
    /// The jobs, with their submission times counted back from `now`.
    static std::vector<PrintJob> jobs(std::int64_t now);
};

} // namespace hallwise::services
