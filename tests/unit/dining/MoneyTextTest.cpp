/*
 * Pins down MoneyText, which turns price texts and Values into 64-bit cents, writes cents with two
 * decimals, and holds results within plus or minus limit. centsOfText reads a leading decimal
 * number with an optional sign, leading spaces and exponent, ignores trailing text, gives 0 when
 * no digits lead, and rounds to the nearest cent with a half rounding away from zero. centsOf
 * applies that to text and number Values and gives 0 for anything else. wholeCentsOf treats the
 * amount as already in cents and drops the fraction. times and plus stop at the limit instead of
 * overflowing.
 */
#include "dining/MoneyText.h"

#include "TestValues.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

TEST(MoneyTextTest, PriceTextsReadAsWholeCents) {
    struct Case {
        const char* text;
        std::int64_t cents;
    };
    // The third decimal decides rounding: 2.994 gives 299 and 2.995 gives 300. "$3.99" gives 0
    // because no digit leads, "7." gives 700, and any magnitude past the limit clamps.
    const Case cases[] = {
        {"3.99", 399},     {"13.99", 1399}, {"  4", 400},
        {"4.5", 450},      {".75", 75},     {"2.994", 299},
        {"2.995", 300},    {"-0.50", -50},  {"+1.01", 101},
        {"3.99 USD", 399}, {"abc", 0},      {"", 0},
        {"$3.99", 0},      {".", 0},        {"-", 0},
        {"0.005", 1},      {"7.", 700},     {"99999999999999999999999", MoneyText::limit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MoneyText::centsOfText(std::string_view(c.text)), c.cents);
    }
}

// An exponent is part of the number whether it comes as a text or as a JSON number, so a price reads alike
// on every screen; it is read exactly, never through floating point.
TEST(MoneyTextTest, ExponentFormsAreReadFullyAndExactly) {
    struct Case {
        const char* text;
        std::int64_t cents;
    };
    // An exponent shifts the decimal point exactly: 0.0125e2 is 1.25, or 125 cents, and 5e-3 is
    // half a cent, which rounds to 1. An "e" with no digits after it is ignored, so "1e" reads as
    // 1. 1e13 dollars is exactly the limit of 10^15 cents.
    const Case cases[] = {
        {"2e3", 200000},
        {"2E3", 200000},
        {"2e+3", 200000},
        {"2e-2", 2},
        {"1.5e1", 1500},
        {"0.0125e2", 125},
        {"125e-5", 0},
        {"5e-3", 1},
        {"-5e-3", -1},
        {"1e", 100},
        {"1e+", 100},
        {"1e-x", 100},
        {"e3", 0},
        {"1e13", MoneyText::limit},
        {"9.99999999999999e12", 999'999'999'999'999},
        {"1e300", MoneyText::limit},
        {"-1e300", -MoneyText::limit},
        {"1e-300", 0},
        {"1e99999999999999999999", MoneyText::limit},
        {"0.00000000000000000000001e23", 100},
        {"0.1000000000000000000000000000000049", 10},
        {"0.0049999999999999999999999999", 0},
        {"0.00500000000000000000000000001", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MoneyText::centsOfText(std::string_view(c.text)), c.cents);
        EXPECT_EQ(MoneyText::centsOf(Value(c.text)), c.cents) << "as a text value";
    }
    EXPECT_EQ(MoneyText::centsOf(Value::number("2e3")), 200000) << "as a number value";
    EXPECT_EQ(MoneyText::centsOf(Value::number("-2.5E-1")), -25);
}

// Amounts given in cents (a check-out record's charges and balance) drop the fraction of a cent.
TEST(MoneyTextTest, WholeCentsAreReadFullyWithoutTheFractionOfACent) {
    struct Case {
        Value amount;
        std::int64_t cents;
    };
    // Amounts are taken as cents, so "2e3" is 2000, not 200000, and 12.7 truncates toward zero to
    // 12. Anything from 10^15 up clamps to the limit, even past the int64 range, and non-numeric
    // values give 0.
    const Case cases[] = {
        {Value("1999"), 1999},
        {Value("12.7"), 12},
        {Value("-12.7"), -12},
        {Value("2e3"), 2000},
        {Value::number("2e3"), 2000},
        {Value::number("1.999e3"), 1999},
        {Value("999999999999999"), 999'999'999'999'999},
        {Value("1000000000000000"), MoneyText::limit},
        {Value("1000000000000001"), MoneyText::limit},
        {Value("9223372036854775808"), MoneyText::limit},
        {Value("-9223372036854775809"), -MoneyText::limit},
        {Value("abc"), 0},
        {Value(true), 0},
        {Value(), 0},
    };
    for (const Case& c : cases) {
        // A null Value has no description, hence the fallback text.
        SCOPED_TRACE(c.amount.description().value_or("(no text)"));
        EXPECT_EQ(MoneyText::wholeCentsOf(c.amount), c.cents);
    }
}

TEST(MoneyTextTest, NumbersCountByTheirDecimalTextAndOtherValuesAsZero) {
    EXPECT_EQ(MoneyText::centsOf(Value::number("12.30")), 1230);
    EXPECT_EQ(MoneyText::centsOf(Value("8.25")), 825);
    EXPECT_EQ(MoneyText::centsOf(Value(true)), 0);
    EXPECT_EQ(MoneyText::centsOf(Value()), 0);
    EXPECT_EQ(MoneyText::centsOf(Value(Array{Value("1.00")})), 0);
}

TEST(MoneyTextTest, AmountsAreWrittenWithTwoDecimals) {
    // Two decimals are always written, and the sign goes before a leading zero, so -50 becomes
    // "-0.50".
    EXPECT_EQ(MoneyText::text(1997), QStringLiteral("19.97"));
    EXPECT_EQ(MoneyText::text(0), QStringLiteral("0.00"));
    EXPECT_EQ(MoneyText::text(5), QStringLiteral("0.05"));
    EXPECT_EQ(MoneyText::text(-50), QStringLiteral("-0.50"));
    EXPECT_EQ(MoneyText::text(123456789), QStringLiteral("1234567.89"));
}

TEST(MoneyTextTest, ProductsAndSumsStopAtTheLimitInsteadOfOverflowing) {
    EXPECT_EQ(MoneyText::times(MoneyText::limit, 2'000'000'000), MoneyText::limit);
    EXPECT_EQ(MoneyText::times(-MoneyText::limit, 3), -MoneyText::limit);
    EXPECT_EQ(MoneyText::plus(MoneyText::limit, MoneyText::limit), MoneyText::limit);
    EXPECT_EQ(MoneyText::times(299, 3), 897);
    EXPECT_EQ(MoneyText::times(MoneyText::limit, -1), -MoneyText::limit);
    EXPECT_EQ(MoneyText::times(INT64_MAX, INT64_MAX), MoneyText::limit);
    EXPECT_EQ(MoneyText::times(INT64_MIN, 1), -MoneyText::limit);
    EXPECT_EQ(MoneyText::plus(INT64_MAX, INT64_MAX), MoneyText::limit);
    EXPECT_EQ(MoneyText::plus(INT64_MIN, INT64_MIN), -MoneyText::limit);
    EXPECT_EQ(MoneyText::plus(MoneyText::limit, -1), MoneyText::limit - 1);
    EXPECT_EQ(MoneyText::text(INT64_MIN), QStringLiteral("-10000000000000.00")) << "held within the limit";
}

// A price read as a single-precision float, as the platform's reading does, gives 98306.29 here.
TEST(MoneyTextTest, LargePricesTimesAQuantityStayExactToTheCent) {
    // 32768.76 is 3276876 cents; times 3 gives 9830628, which is written as 98306.28.
    EXPECT_EQ(MoneyText::text(MoneyText::times(MoneyText::centsOfText(std::string_view("32768.76")), 3)),
              QStringLiteral("98306.28"));
}

TEST(MoneyTextTest, PriceValuesOfEveryFormAreReadToTheCentAndShownWithTwoDecimals) {
    struct Case {
        Value price;
        std::int64_t cents;
        const char* shown;
    };
    // Half a cent rounds up, so 0.105 gives 11 while 0.104 gives 10. An integer Value counts as
    // whole dollars, so 7 gives 700.
    const Case cases[] = {
        {Value("3.99"), 399, "3.99"},
        {Value("13.99"), 1399, "13.99"},
        {Value(" 4"), 400, "4.00"},
        {Value("2.5 USD"), 250, "2.50"},
        {Value("0.105"), 11, "0.11"},
        {Value("0.104"), 10, "0.10"},
        {Value("-1.5"), -150, "-1.50"},
        {Value(".99"), 99, "0.99"},
        {Value("price"), 0, "0.00"},
        {Value(""), 0, "0.00"},
        {Value::number("19.97"), 1997, "19.97"},
        {Value::number("1.2e1"), 1200, "12.00"},
        {Value(7), 700, "7.00"},
        {Value(), 0, "0.00"},
        {Value(true), 0, "0.00"},
        {Value("99999999999999999999999"), MoneyText::limit, "10000000000000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(MoneyText::centsOf(c.price), c.cents);
        EXPECT_EQ(MoneyText::text(MoneyText::centsOf(c.price)), QString::fromLatin1(c.shown));
    }
}

TEST(MoneyTextTest, ASumOfPricesIsNeverACentOff) {
    // 0.1 + 0.2 and 2.99 x 3 + 13.99 go wrong by a cent in floating point shown with two decimals at
    // some magnitudes; in cents they cannot.
    std::int64_t total = 0;
    // Each "0.01" is exactly 1 cent, so 1000 of them total 1000 cents, or 10.00.
    for (int i = 0; i < 1000; ++i)
        total += MoneyText::centsOfText("0.01");
    EXPECT_EQ(MoneyText::text(total), "10.00");
    EXPECT_EQ(MoneyText::text(MoneyText::centsOfText("1.005") * 1), "1.01") << "half a cent rounds up";
    // 299 * 2 + 1399 = 1997, written as 19.97.
    EXPECT_EQ(MoneyText::text(MoneyText::centsOfText("2.99") * 2 + MoneyText::centsOfText("13.99")), "19.97");
}

} // namespace
} // namespace hallwise
