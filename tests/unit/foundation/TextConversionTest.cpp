#include "foundation/TextConversion.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

TEST(TextConversionTest, IntValueReadsTheLeadingIntegerAsThePlatformDoes) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},
        {"  -7", -7},
        {"+3", 3},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"\n 5\n", 5},
        {"1.9", 1},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextConversion::intValue(c.text), c.value) << c.text;
}

TEST(TextConversionTest, ValuesAsScreensShowAndCountThem) {
    struct Case {
        const char* name;
        Value value;
        int integer;
        const char* text;
    };
    const Case cases[] = {
        {"text", Value("12A"), 12, "12A"},
        {"number", Value::number("1204"), 1204, "1204"},
        {"decimal number", Value::number("7.9"), 7, "7.9"},
        {"boolean", Value(true), 1, "1"},
        {"null", Value(), 0, ""},
        {"array", Value(Array{Value(1)}), 0, ""},
        {"dictionary", Value(Dictionary{{"ID", Value(3)}}), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextConversion::integerOf(c.value), c.integer);
        EXPECT_EQ(TextConversion::displayText(c.value), QString::fromUtf8(c.text));
    }
    const Value record(
        Dictionary{{"Reservation", Value(Dictionary{{"Name", Value("Ada Lovelace")}})}, {"ID", Value(42)}});
    EXPECT_EQ(TextConversion::displayText(record, "ID"), QStringLiteral("42"));
    EXPECT_EQ(TextConversion::displayText(record["Reservation"], "Name"), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(TextConversion::displayText(record, "Location"), QString());
    EXPECT_EQ(TextConversion::displayText(record["Location"], "ID"), QString());
}

} // namespace
} // namespace hallwise
