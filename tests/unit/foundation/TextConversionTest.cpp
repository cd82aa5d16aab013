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

TEST(TextConversionTest, LongValuesReadSecondsAndIdentitiesPastThirtyTwoBits) {
    const struct {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"4102444800", 4'102'444'800},
        {" -42x", -42},
        {"9223372036854775807", 9'223'372'036'854'775'807},
        {"99999999999999999999", 9'223'372'036'854'775'807},
        {"-9223372036854775808", -9'223'372'036'854'775'807 - 1},
        {"-99999999999999999999", -9'223'372'036'854'775'807 - 1},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextConversion::longLongValue(c.text), c.value) << c.text;
    EXPECT_EQ(TextConversion::longLongOf(Value::number("4102444800")), 4'102'444'800);
    EXPECT_EQ(TextConversion::longLongOf(Value("4102444800")), 4'102'444'800);
    EXPECT_EQ(TextConversion::longLongOf(Value(true)), 1);
    EXPECT_EQ(TextConversion::longLongOf(Value(Array{})), 0);
    EXPECT_EQ(TextConversion::intValue("4102444800"), 2147483647) << "the 32-bit reading still clamps";
    EXPECT_EQ(TextConversion::integerOf(Value("-4102444800")), -2147483647 - 1);
}

TEST(TextConversionTest, SearchTextIgnoresCaseAndDiacritics) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Room 1204", "room 1204"},
        {"Zoë ÄRGER", "zoe arger"},
        {"Renée Façade", "renee facade"},
        {"ÅNGSTRÖM", "angstrom"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextConversion::searchFolded(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded))
            << c.text;
}

} // namespace
} // namespace hallwise
