#include "foundation/Value.h"

#include <gtest/gtest.h>

using namespace hallwise;

TEST(DecimalTest, EqualityIsByNumericValue) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"1.10", "1.1", true},   {"11e-1", "1.1", true}, {"0", "-0.0", true},  {"100", "1e2", true},
        {"1.10", "1.11", false}, {"-1", "1", false},     {"12", "120", false}, {"0.001", "1E-3", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal(c.a) == Decimal(c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(DecimalTest, IntegerValueOnlyWhenExact) {
    EXPECT_EQ(Decimal("42").toInteger(), 42);
    EXPECT_EQ(Decimal("-7").toInteger(), -7);
    EXPECT_EQ(Decimal("1.5e1").toInteger(), 15);
    EXPECT_EQ(Decimal("1.5").toInteger(), std::nullopt);
    EXPECT_EQ(Decimal("99999999999999999999").toInteger(), std::nullopt);
    EXPECT_EQ(Decimal("abc").toInteger(), std::nullopt);
    EXPECT_EQ(Decimal("1.10").text(), "1.10");
}

TEST(ValueTest, KindsStayDistinct) {
    EXPECT_NE(Value("0"), Value(0));
    EXPECT_NE(Value(false), Value(0));
    EXPECT_NE(Value(Bytes{"0"}), Value("0"));
    EXPECT_TRUE(Value(true).isBool());
    EXPECT_TRUE(Value(3).isNumber());
    EXPECT_TRUE(Value().isNull());
}

TEST(ValueTest, DictionaryKeepsFirstInsertionOrderAndReplacesValues) {
    Dictionary d{{"b", 1}, {"a", 2}};
    d.insert("b", "x");
    d.insert("c", 3);
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(d["b"], Value("x"));
    EXPECT_TRUE(d["missing"].isNull());
    EXPECT_TRUE(d.remove("a"));
    EXPECT_FALSE(d.remove("a"));
    EXPECT_EQ(d.size(), 2u);
    EXPECT_EQ(d, (Dictionary{{"c", 3}, {"b", "x"}}));
}

// Equal dictionaries hold the same keys with equal values, whatever the order of either.
TEST(ValueTest, DictionariesCompareByKeysAndValuesInAnyOrder) {
    const Dictionary record{{"itemID", "7"}, {"amount", "4.25"}, {"status", "4"}};
    struct Case {
        const char* what;
        Dictionary other;
        bool equal;
    };
    const Case cases[] = {
        {"same order", {{"itemID", "7"}, {"amount", "4.25"}, {"status", "4"}}, true},
        {"other order", {{"status", "4"}, {"itemID", "7"}, {"amount", "4.25"}}, true},
        {"a value differs", {{"itemID", "7"}, {"amount", "4.25"}, {"status", "2"}}, false},
        {"values swapped between keys", {{"itemID", "7"}, {"status", "4.25"}, {"amount", "4"}}, false},
        {"a key of the same length", {{"itemID", "7"}, {"amount", "4.25"}, {"statux", "4"}}, false},
        {"a key less", {{"itemID", "7"}, {"amount", "4.25"}}, false},
        {"a key more", {{"itemID", "7"}, {"amount", "4.25"}, {"status", "4"}, {"", "x"}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(record == c.other, c.equal) << c.what;
        EXPECT_EQ(c.other == record, c.equal) << c.what;
    }
    const Dictionary keys{{"", 1}, {"ab", 2}, {"bb", 3}, {"ba", 4}};
    EXPECT_EQ(keys[""], Value(1));
    EXPECT_EQ(keys["bb"], Value(3));
    EXPECT_EQ(keys["ba"], Value(4));
    EXPECT_TRUE(keys["b"].isNull());
    EXPECT_TRUE(keys["bc"].isNull());
}

TEST(ValueTest, DescriptionAndInteger) {
    EXPECT_EQ(Value("abc").description(), "abc");
    EXPECT_EQ(Value::number("1.50").description(), "1.50");
    EXPECT_EQ(Value(true).description(), "1");
    EXPECT_EQ(Value(Array{}).description(), std::nullopt);
    EXPECT_EQ(Value("12").integer(), 12);
    EXPECT_EQ(Value("x").integer(), std::nullopt);
    EXPECT_EQ(Value(Dictionary{{"k", 5}})["k"].integer(), 5);
    EXPECT_TRUE(Value(5)["k"].isNull());
}
