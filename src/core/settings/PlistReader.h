#pragma once

#include "foundation/Value.h"

#include <QString>

#include <optional>
#include <string_view>

namespace hallwise {

/// Reads XML property lists into values: dict, array, string, integer and real (exact decimal text),
/// true, false, data (base64, as bytes) and date (as its text). Anything malformed gives nothing.
class PlistReader {
public:
    /// Larger files are refused; property lists of settings and information dictionaries are tiny.
    static constexpr qint64 maxFileSize = 4 * 1024 * 1024;
    static constexpr int maxDepth = 64;

    /// Nothing when the file is missing, unreadable, too large or not a valid XML property list.
    static std::optional<Value> readFile(const QString& path);
    static std::optional<Value> parse(std::string_view xml);
};

} // namespace hallwise
