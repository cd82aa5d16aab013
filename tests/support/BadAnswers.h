#pragma once

#include "net/Transport.h"

#include <string>
#include <vector>

namespace hallwise::test {

/// One answer no server should give, that every exchange of every screen must survive.
struct BadAnswer {
    std::string name;
    TransportResult result;
};

/// The table of bad answers: an empty body, "0", an HTML error page (with status 200 and with 500),
/// truncated JSON, JSON of the wrong shape (an object, an array of scalars, an array of wrongly typed
/// records), 32 MiB of JSON, a reset connection and a host that never answers (the time-out).
std::vector<BadAnswer> badAnswers();

} // namespace hallwise::test
