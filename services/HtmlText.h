#pragma once

#include <string>
#include <string_view>

namespace hallwise::services {

/// The text with the characters that HTML gives a meaning (< > & ") written as entities.
std::string escapedHtml(std::string_view text);

} // namespace hallwise::services
