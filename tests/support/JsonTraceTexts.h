#pragma once

#include "json/JsonError.h"

#include <string>
#include <vector>

namespace hallwise::test {

/// The descriptions of a JSON error trace, oldest first, for comparing with expected texts.
std::vector<std::string> descriptions(const std::vector<JsonError>& trace);

} // namespace hallwise::test
