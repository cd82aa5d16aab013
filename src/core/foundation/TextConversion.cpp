/*
 * Converts values and texts to integers and display text, and folds text for case- and
 * accent-insensitive search.
 */
#include "foundation/TextConversion.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hallwise {

namespace {

// The leading integer of a value's text form; a text is read where it is (records hold their numbers as
// texts, read at every poll).
template <typename Number> Number numberOf(const Value& value, Number (*read)(std::string_view)) {
    // Strings are read in place. Numbers and booleans go through their text form, so true gives 1.
    // Null, bytes and containers give 0.
    if (const std::string* text = value.asString())
        return read(*text);
    if (value.isNumber() || value.isBool())
        return read(value.description().value_or(std::string()));
    return 0;
}

} // namespace

int TextConversion::intValue(std::string_view text) {
    // Reads in 64 bits and then clamps, so "99999999999" gives the largest int instead of
    // wrapping.
    return int(std::clamp<std::int64_t>(longLongValue(text), std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

std::int64_t TextConversion::longLongValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Accumulated as a negative number, whose range holds the lowest value too.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Each step checks the value against the bound below which multiplying would pass the
        // lowest value. Once past it, the value sticks at lowest for the remaining digits. For
        // example, "12A" builds -1, then -12, and stops at A.
        value = value < (lowest + digit) / 10 ? lowest : value * 10 - digit;
    }
    if (negative)
        return value;
    // A saturated positive reading cannot be negated, so "9223372036854775808" gives
    // 9223372036854775807. With a minus sign it gives the lowest value.
    return value == lowest ? std::numeric_limits<std::int64_t>::max() : -value;
}

int TextConversion::integerOf(const Value& value) {
    return numberOf(value, &TextConversion::intValue);
}

std::int64_t TextConversion::longLongOf(const Value& value) {
    return numberOf(value, &TextConversion::longLongValue);
}

QString TextConversion::displayText(const Value& value) {
    return QString::fromStdString(value.description().value_or(std::string()));
}

QString TextConversion::displayText(const Value& dictionary, std::string_view key) {
    return displayText(dictionary[key]);
}

QString TextConversion::searchFolded(const QString& text) {
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    // Pure ASCII text only needs lowercasing, so normalising is skipped.
    if (ascii)
        return text.toLower();
    // Compatibility decomposition splits ë into e plus a combining diaeresis. The mark is removed
    // next, before case folding.
    QString folded = text.normalized(QString::NormalizationForm_KD);
    folded.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return folded.toCaseFolded();
}

} // namespace hallwise
