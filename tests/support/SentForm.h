#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hallwise::test {

/// The text fields of a sent multipart form, in order, as (name, value); nothing when the body is not a
/// form of the request convention (its fixed boundary, each part a named field).
std::optional<std::vector<std::pair<std::string, std::string>>> sentForm(const std::string& body);

} // namespace hallwise::test
