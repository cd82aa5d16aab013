#include "dining/MoneyText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace hallwise {

namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::int64_t clamp(std::int64_t value) {
    return std::clamp(value, -MoneyText::limit, MoneyText::limit);
}

enum class Rounding { HalfAwayFromZero, TowardZero };

// The decimal number at the start of a text, exactly: its significant digits and the power of ten of the
// last one (value = digits x 10^exponent).
struct LeadingNumber {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// An exponent further out than this makes any amount 0 or over the limit; reading stops growing there.
constexpr std::int64_t farExponent = 100'000;

// "e", an optional sign and at least one digit; nothing is read otherwise ("2e" is 2).
std::int64_t readExponent(std::string_view text, std::size_t& at) {
    std::size_t next = at + 1;
    if (next >= text.size() || (text[at] != 'e' && text[at] != 'E'))
        return 0;
    const bool negative = text[next] == '-';
    if (text[next] == '-' || text[next] == '+')
        ++next;
    if (next >= text.size() || !isDigit(text[next]))
        return 0;
    std::int64_t exponent = 0;
    for (; next < text.size() && isDigit(text[next]); ++next)
        exponent = std::min(exponent * 10 + (text[next] - '0'), farExponent);
    at = next;
    return negative ? -exponent : exponent;
}

std::optional<LeadingNumber> readLeadingNumber(std::string_view text) {
    LeadingNumber number;
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        number.negative = text[at++] == '-';
    bool anyDigit = false;
    bool afterPoint = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isDigit(c))
            break;
        anyDigit = true;
        if (afterPoint)
            --number.exponent;
        // Leading zeros carry no digit; after the point they still move the exponent.
        if (c != '0' || !number.digits.empty())
            number.digits.push_back(c);
    }
    if (!anyDigit)
        return std::nullopt;
    number.exponent += readExponent(text, at);
    return number;
}

// The number times 10^shift as whole units, rounded as asked and held within the limit.
std::int64_t scaled(const LeadingNumber& number, int shift, Rounding rounding) {
    const std::int64_t power = number.exponent + shift;
    const auto length = std::int64_t(number.digits.size());
    // Digits left of the units place; more than the limit's 16 digits (and any zeros added) is over it.
    const std::int64_t wholeDigits = length + power;
    if (number.digits.empty() || wholeDigits <= 0) {
        const bool roundsUp = rounding == Rounding::HalfAwayFromZero && wholeDigits == 0 &&
                              !number.digits.empty() && number.digits.front() >= '5';
        return roundsUp ? (number.negative ? -1 : 1) : 0;
    }
    if (wholeDigits > 16)
        return number.negative ? -MoneyText::limit : MoneyText::limit;
    std::int64_t units = 0;
    for (std::int64_t place = 0; place < wholeDigits; ++place)
        units = units * 10 + (place < length ? number.digits[std::size_t(place)] - '0' : 0);
    if (rounding == Rounding::HalfAwayFromZero && wholeDigits < length &&
        number.digits[std::size_t(wholeDigits)] >= '5')
        ++units;
    return clamp(number.negative ? -units : units);
}

std::int64_t scaledText(std::string_view text, int shift, Rounding rounding) {
    const std::optional<LeadingNumber> number = readLeadingNumber(text);
    return number ? scaled(*number, shift, rounding) : 0;
}

std::int64_t scaledValue(const Value& value, int shift, Rounding rounding) {
    if (const std::string* text = value.asString())
        return scaledText(*text, shift, rounding);
    if (value.isNumber())
        return scaledText(value.toNumber().text(), shift, rounding);
    return 0;
}

} // namespace

std::int64_t MoneyText::centsOfText(std::string_view text) {
    return scaledText(text, 2, Rounding::HalfAwayFromZero);
}

std::int64_t MoneyText::centsOf(const Value& price) {
    return scaledValue(price, 2, Rounding::HalfAwayFromZero);
}

std::int64_t MoneyText::wholeCentsOf(const Value& amount) {
    return scaledValue(amount, 0, Rounding::TowardZero);
}

std::int64_t MoneyText::times(std::int64_t cents, std::int64_t count) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(cents, count, &product))
        return (cents < 0) != (count < 0) ? -limit : limit;
    return clamp(product);
}

std::int64_t MoneyText::plus(std::int64_t a, std::int64_t b) {
    // Both are held within the limit first, so the sum cannot overflow.
    return clamp(clamp(a) + clamp(b));
}

QString MoneyText::text(std::int64_t cents) {
    const std::int64_t held = clamp(cents);
    const std::int64_t magnitude = held < 0 ? -held : held;
    const QString sign = held < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(magnitude / 100) + QLatin1Char('.') +
           QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

} // namespace hallwise
