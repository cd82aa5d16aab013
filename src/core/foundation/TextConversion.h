#pragma once

#include "Value.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace hallwise {

/// The text conversions the screens share: server and typed values to integers and to display text, as
/// the platform's string and number accessors read them.
class TextConversion {
public:
    /// The integer at the start of the text: white space, an optional sign and digits ("12A" gives 12);
    /// 0 when there are no digits; clamped to the 32-bit range.
    static int intValue(std::string_view text);
    /// The same reading in 64 bits (times in seconds since 1970, record identities).
    static std::int64_t longLongValue(std::string_view text);
    /// A number's integer part, a text read as above, 1 and 0 for booleans; 0 for anything else.
    static int integerOf(const Value& value);
    /// The same in 64 bits.
    static std::int64_t longLongOf(const Value& value);
    /// The value as a screen shows it ("%@"): text as it is, numbers as their decimal text, booleans as
    /// "1" / "0"; empty for null, bytes and containers.
    static QString displayText(const Value& value);
    /// The value under the key of a dictionary, shown as above; empty when the value is no dictionary or
    /// has no such key.
    static QString displayText(const Value& dictionary, std::string_view key);
    /// The text as a case- and diacritic-insensitive search compares it: case-folded, with the marks of
    /// accented letters removed ("Zoë" and "ZOE" both give "zoe").
    static QString searchFolded(const QString& text);
    /// UTF-8 text held as a view (key tables, codes) as a QString.
    static QString fromUtf8(std::string_view text) {
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
};

} // namespace hallwise
