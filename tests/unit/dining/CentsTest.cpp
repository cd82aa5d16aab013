/*
 * Checks Cents, which reads a price Value into a whole number of cents and writes cents back as
 * text with two decimals. Leading spaces and trailing text are tolerated, and a third decimal
 * rounds half up. A value that is neither a number nor numeric text reads as zero. Sums are kept
 * in integer cents, so repeated additions cannot drift.
 */
#include "dining/Cents.h"

#include "TestValues.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

TEST(CentsTest, PricesAreReadToTheCentAndShownWithTwoDecimals) {
    struct Case {
        Value price;
        std::int64_t cents;
        const char* shown;
    };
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
        {Value("99999999999999999999999"), 99999999999999900, "999999999999999.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(Cents::of(c.price), c.cents);
        EXPECT_EQ(Cents::text(Cents::of(c.price)), QString::fromLatin1(c.shown));
    }
}

TEST(CentsTest, ASumOfPricesIsNeverACentOff) {
    // 0.1 + 0.2 and 2.99 x 3 + 13.99 go wrong by a cent in floating point shown with two decimals at
    // some magnitudes; in cents they cannot.
    std::int64_t total = 0;
    for (int i = 0; i < 1000; ++i)
        total += Cents::ofText("0.01");
    // A thousand one-cent additions give exactly 1000 cents.
    EXPECT_EQ(Cents::text(total), "10.00");
    EXPECT_EQ(Cents::text(Cents::ofText("1.005") * 1), "1.01") << "half a cent rounds up";
    // 299 × 2 + 1399 = 1997 cents, shown as "19.97".
    EXPECT_EQ(Cents::text(Cents::ofText("2.99") * 2 + Cents::ofText("13.99")), "19.97");
}

} // namespace
} // namespace hallwise
