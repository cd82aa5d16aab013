/*
 * Converts prices between cents and decimal numbers or text, reading plain decimal text digit by
 * digit so that no floating point is used except for exponent forms.
 */
#include "dining/Cents.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace hallwise {

namespace {

// Far more than any price; a larger amount is clamped rather than overflowing.
constexpr std::int64_t largestWhole = 999'999'999'999'999;

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::int64_t Cents::of(const Value& price) {
    if (price.isNumber()) {
        const std::string& text = price.toNumber().text();
        // Exponent forms go through double instead, e.g. "1.5e2" gives 150 × 100 = 15000 cents; a
        // non-finite or too large result gives 0.
        if (text.find_first_of("eE") == std::string::npos)
            return ofText(text);
        const double value = price.toNumber().toDouble() * 100.0;
        return std::isfinite(value) && std::fabs(value) < 1e17 ? std::llround(value) : 0;
    }
    if (const std::string* text = price.asString())
        return ofText(*text);
    return 0;
}

std::int64_t Cents::ofText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    std::int64_t whole = 0;
    for (; at < text.size() && isDigit(text[at]); ++at)
        whole = std::min(whole * 10 + (text[at] - '0'), largestWhole);
    int fraction[3] = {0, 0, 0};
    if (at < text.size() && text[at] == '.') {
        ++at;
        for (int digit = 0; at < text.size() && isDigit(text[at]); ++at, ++digit) {
            // Digits past the third are read past and ignored; the third digit is used only for
            // rounding.
            if (digit < 3)
                fraction[digit] = text[at] - '0';
        }
    }
    // Example: "3.995" gives 300 + 90 + 9 + 1 = 400 cents, and "-2.345" gives -(200 + 30 + 4 + 1)
    // = -235.
    const std::int64_t cents = whole * 100 + fraction[0] * 10 + fraction[1] + (fraction[2] >= 5 ? 1 : 0);
    return negative ? -cents : cents;
}

QString Cents::text(std::int64_t cents) {
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(int(magnitude % 100), 2, 10, QLatin1Char('0'));
}

} // namespace hallwise
