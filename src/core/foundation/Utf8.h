#pragma once

#include <string>
#include <string_view>

namespace hallwise {

/// UTF-8 checks for bytes that arrive from outside.
class Utf8 {
public:
    /// The bytes as valid UTF-8: valid text comes back unchanged (a byte-order mark included); each
    /// invalid or cut-off sequence becomes one U+FFFD, as browsers decode it.
    static std::string repaired(std::string_view bytes);
    /// The same, keeping the text itself when it is valid already (no copy of a large answer).
    static std::string repaired(std::string&& bytes);
    static bool isValid(std::string_view bytes);
};

} // namespace hallwise
