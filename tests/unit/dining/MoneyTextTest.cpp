#include "dining/MoneyText.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

TEST(MoneyTextTest, PriceTextsReadAsWholeCents) {
    struct Case {
        const char* text;
        std::int64_t cents;
    };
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

TEST(MoneyTextTest, NumbersCountByTheirDecimalTextAndOtherValuesAsZero) {
    EXPECT_EQ(MoneyText::centsOf(Value::number("12.30")), 1230);
    EXPECT_EQ(MoneyText::centsOf(Value("8.25")), 825);
    EXPECT_EQ(MoneyText::centsOf(Value(true)), 0);
    EXPECT_EQ(MoneyText::centsOf(Value()), 0);
    EXPECT_EQ(MoneyText::centsOf(Value(Array{Value("1.00")})), 0);
}

TEST(MoneyTextTest, AmountsAreWrittenWithTwoDecimals) {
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
}

// A price read as a single-precision float, as the platform's reading does, gives 98306.29 here.
TEST(MoneyTextTest, LargePricesTimesAQuantityStayExactToTheCent) {
    EXPECT_EQ(MoneyText::text(MoneyText::times(MoneyText::centsOfText(std::string_view("32768.76")), 3)),
              QStringLiteral("98306.28"));
}

} // namespace
} // namespace hallwise
