#include "foundation/TextConversion.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hallwise {

int TextConversion::intValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<int>::max()) + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(limit, magnitude * 10 + (text[i] - '0'));
    const std::int64_t value = negative ? -magnitude : std::min(magnitude, limit - 1);
    return int(value);
}

int TextConversion::integerOf(const Value& value) {
    if (value.isNumber() || value.isBool() || value.isString())
        return intValue(value.description().value_or(std::string()));
    return 0;
}

QString TextConversion::displayText(const Value& value) {
    return QString::fromStdString(value.description().value_or(std::string()));
}

QString TextConversion::displayText(const Value& dictionary, std::string_view key) {
    return displayText(dictionary[key]);
}

} // namespace hallwise
