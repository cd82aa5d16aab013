#include "dining/MoneyText.h"

#include <cmath>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace hallwise {

namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::int64_t clamp(std::int64_t value) {
    return std::clamp(value, -MoneyText::limit, MoneyText::limit);
}

} // namespace

std::int64_t MoneyText::centsOfText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    std::int64_t whole = 0;
    bool digits = false;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        digits = true;
        whole = std::min(whole * 10 + (text[at] - '0'), limit / 100);
    }
    // Two decimals are kept, the third rounds; the rest cannot change the cent.
    int fraction[3] = {0, 0, 0};
    if (at < text.size() && text[at] == '.') {
        ++at;
        for (int place = 0; at < text.size() && isDigit(text[at]); ++at, ++place) {
            digits = true;
            if (place < 3)
                fraction[place] = text[at] - '0';
        }
    }
    if (!digits)
        return 0;
    const std::int64_t cents = whole * 100 + fraction[0] * 10 + fraction[1] + (fraction[2] >= 5 ? 1 : 0);
    return clamp(negative ? -cents : cents);
}

std::int64_t MoneyText::centsOf(const Value& price) {
    if (const std::string* text = price.asString())
        return centsOfText(*text);
    if (!price.isNumber())
        return 0;
    const std::string& text = price.toNumber().text();
    if (text.find_first_of("eE") == std::string::npos)
        return centsOfText(text);
    // A number in exponent form ("1.2e1") is read by its value.
    const double value = price.toNumber().toDouble() * 100.0;
    return std::isfinite(value) ? clamp(std::llround(std::clamp(value, -double(limit), double(limit)))) : 0;
}

std::int64_t MoneyText::times(std::int64_t cents, std::int64_t count) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(cents, count, &product))
        return (cents < 0) != (count < 0) ? -limit : limit;
    return clamp(product);
}

std::int64_t MoneyText::plus(std::int64_t a, std::int64_t b) {
    // Both are within the limit, so the sum cannot overflow.
    return clamp(clamp(a) + clamp(b));
}

QString MoneyText::text(std::int64_t cents) {
    const std::int64_t magnitude = std::llabs(cents);
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(magnitude / 100) + QLatin1Char('.') +
           QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace hallwise
