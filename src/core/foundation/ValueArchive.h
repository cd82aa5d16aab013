#pragma once

#include "foundation/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

/// Our binary archive of a Value: every kind kept exactly (decimal text, text vs bytes, dictionary key
/// order). Decoding is strict and bounded: any malformed input gives nothing.
///
/// Layout: "HWVA", version byte, one value. A value is a tag byte followed by its payload; lengths and
/// counts are unsigned LEB128.
///   0 null | 1 false | 2 true | 3 number (len, decimal text) | 4 text (len, UTF-8) | 5 bytes (len, data)
///   6 array (count, values) | 7 dictionary (count, then per entry: key len, key, value)
class ValueArchive {
public:
    static constexpr std::string_view magic{"HWVA"};
    static constexpr unsigned char version = 1;
    /// Deepest nesting of arrays and dictionaries that decodes; deeper values are refused.
    static constexpr int maxDepth = 512;

    static std::string encode(const Value& value);
    static std::optional<Value> decode(std::string_view archive);

    /// Whether the value nests no deeper than the given levels (by default maxDepth, i.e. its own archive
    /// will decode; a value stored inside another container has fewer levels left).
    static bool fitsDepth(const Value& value, int levels = maxDepth);
};

} // namespace hallwise
