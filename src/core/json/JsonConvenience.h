#pragma once

#include "foundation/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

// The JSON operations the rest of the application uses. Each call uses a fresh reader or writer with
// default settings (nesting limit 512, compact output, keys in the dictionary's order), so they are safe
// from any thread. A failure gives nothing and logs the error trace (category hallwise.foundation.json).

/// The object or array that the UTF-8 text holds.
std::optional<Value> JSONValue(std::optional<std::string_view> text);
/// Any single value the text holds, scalars included.
std::optional<Value> JSONFragmentValue(std::optional<std::string_view> text);
/// Compact JSON text of a dictionary or an array.
std::optional<std::string> JSONRepresentation(const Value& value);
/// Compact JSON text of any value.
std::optional<std::string> JSONFragment(const Value& value);

} // namespace hallwise
