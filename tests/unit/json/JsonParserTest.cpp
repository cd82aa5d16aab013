/*
 * Tests LumJsonParser directly: the values it reads, the exact codes and descriptions it records
 * for refused text, the need for a container in the object form, and how trace records chain
 * through their underlying errors. Each conversion starts a fresh trace, and observers hear every
 * change to it. Further tests cover the depth and value limits, numbers that keep their exact
 * text, duplicate keys, and the read position left after a conversion. The helpers codes and
 * nested turn traces into plain numbers and build deeply nested inputs.
 */
#include "foundation/KeyHash.h"
#include "json/LumJsonParser.h"

#include "JsonTraceTexts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

using namespace hallwise;

namespace {

using test::descriptions;

// Turns a trace into its numeric codes in trace order, so expectations read like the Code= values
// of the logged traces.
std::vector<int> codes(const std::vector<JsonError>& trace) {
    std::vector<int> numbers;
    for (const JsonError& error : trace)
        numbers.push_back(static_cast<int>(error.code()));
    return numbers;
}

// Wraps a 1 in levels copies of open and close; nested("[", "]", 2) gives "[[1]]", and with
// "{\"k\":" and "}" each level is one object.
std::string nested(const std::string& open, const std::string& close, int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    text += "1";
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}

} // namespace

TEST(JsonParserTest, ReadsValidText) {
    struct Case {
        std::string text;
        Value expected;
    };
    const Case cases[] = {
        {" \t[1, 2] \n", Array{1, 2}},
        {"[1 2]", Array{1, 2}},
        {"[true false null]", Array{true, false, nullptr}},
        {"{\"a\":1 \"b\":[]}", Dictionary{{"a", 1}, {"b", Array{}}}},
        {"\v\f{}\r\n", Dictionary{}},
        {"[[],{},[[]]]", Array{Array{}, Dictionary{}, Array{Array{}}}},
        {"\"\\u00e9\"", "\xC3\xA9"},
        {"\"\\uD834\\uDd1e\"", "\xF0\x9D\x84\x9E"},
        {"\"\\udbff\\udfff\"", "\xF4\x8F\xBF\xBF"},
        {"\"\\uABcd\"", "\xEA\xAF\x8D"},
        {"\"\\/\\b\\f\\n\\r\\t\\\"\\\\\"", "/\b\f\n\r\t\"\\"},
        {"\"a\\u0000b\"", std::string("a\0b", 3)},
        {"\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"\"a long string with no escapes that is longer than sixteen bytes\"",
         "a long string with no escapes that is longer than sixteen bytes"},
        {"\"\xEF\xBF\xBF\"", "\xEF\xBF\xBF"},
        {"-0", Value::number("-0")},
        {"1E+2", Value::number("100")},
        {"-1.5e-3", Value::number("-0.0015")},
        {"true", true},
        {"null", nullptr},
    };
    for (const auto& c : cases) {
        LumJsonParser parser;
        const std::optional<Value> value = parser.fragmentWithString(c.text);
        ASSERT_TRUE(value.has_value()) << c.text << ": " << parser.errorTrace().back().description();
        EXPECT_EQ(*value, c.expected) << c.text;
        // A successful conversion leaves the trace empty.
        EXPECT_TRUE(parser.errorTrace().empty());
    }
}

TEST(JsonParserTest, RefusesBadTextWithItsTrace) {
    struct Case {
        std::string text;
        std::vector<int> codes;
        std::vector<std::string> descriptions;
    };
    // Traces list the innermost record first, so "[[1 , ] ]" gives the trailing comma (9) before
    // the outer array's syntax record (3). The codes seen here are 2 for number format, 3 for
    // syntax, 5 for a control character, 6 for unicode escapes, 8 for illegal escapes, 9 for a
    // trailing comma, 10 for garbage after the value, 11 for end of input and 13 for invalid
    // UTF-8. A NUL byte after the value counts as garbage.
    const Case cases[] = {
        {"", {11}, {"Unexpected end of string"}},
        {"  \n ", {11}, {"Unexpected end of string"}},
        {"[1,2] x", {10}, {"Garbage after JSON"}},
        {"[1,]", {9}, {"Trailing comma disallowed in array"}},
        {"[[1 , ] ]", {9, 3}, {"Trailing comma disallowed in array", "Expected value while parsing array"}},
        {"{\"a\":1,}", {9}, {"Trailing comma disallowed in object"}},
        {"007", {2}, {"Leading 0 disallowed in number"}},
        {"-", {2}, {"No digits after initial minus"}},
        {"-x", {2}, {"No digits after initial minus"}},
        {"1.", {2}, {"No digits after decimal point"}},
        {"1.e5", {2}, {"No digits after decimal point"}},
        {"1e", {2}, {"No digits after exponent"}},
        {"1E+", {2}, {"No digits after exponent"}},
        {"+1", {2}, {"Leading + disallowed in number"}},
        {"\"a\tb\"", {5}, {"Unescaped control character '0x9'"}},
        {"\"a\x1f\"", {5}, {"Unescaped control character '0x1f'"}},
        {"\"abc", {5}, {"Unescaped control character '0x0'"}},
        {"\"abc\\", {11}, {"Unexpected EOF while parsing string"}},
        {"\"\\x\"", {8}, {"Illegal escape sequence '0x78'"}},
        {"\"\\'\"", {8}, {"Illegal escape sequence '0x27'"}},
        {"\"\\u12x4\"",
         {6, 6, 6},
         {"Missing hex digit in quad", "Missing hex quad", "Broken unicode character"}},
        {"\"\\u12", {6, 6, 6}, {"Missing hex digit in quad", "Missing hex quad", "Broken unicode character"}},
        {"\"\\ud800\"", {6, 6}, {"Missing low character in surrogate pair", "Broken unicode character"}},
        {"\"\\ud800\\n\"", {6, 6}, {"Missing low character in surrogate pair", "Broken unicode character"}},
        {"\"\\ud800\\u00\"",
         {6, 6, 6},
         {"Missing hex digit in quad", "Missing low character in surrogate pair",
          "Broken unicode character"}},
        {"\"\\ud800\\u0041\"", {6, 6}, {"Invalid low surrogate char", "Broken unicode character"}},
        {"\"\\ud800\\ud800\"", {6, 6}, {"Invalid low surrogate char", "Broken unicode character"}},
        {"\"\\udc00\"", {6, 6}, {"Invalid high character in surrogate pair", "Broken unicode character"}},
        {"tru", {3}, {"Expected 'true'"}},
        {"folse", {3}, {"Expected 'false'"}},
        {"nul", {3}, {"Expected 'null'"}},
        {"x", {3}, {"Unrecognised leading character"}},
        {".5", {3}, {"Unrecognised leading character"}},
        {"[", {11}, {"End of input while parsing array"}},
        {"[1,", {11}, {"End of input while parsing array"}},
        {"{", {11}, {"End of input while parsing object"}},
        {"{\"a\":1", {11}, {"End of input while parsing object"}},
        {"{1:2}", {3}, {"Object key string expected"}},
        {"{\"a\" 1}", {3}, {"Expected ':' separating key and value"}},
        {"{\"a\"", {3}, {"Expected ':' separating key and value"}},
        {"{\"a\":}", {3, 3}, {"Unrecognised leading character", "Object value expected for key: a"}},
        {"{\"a\":", {11, 3}, {"Unexpected end of string", "Object value expected for key: a"}},
        {"[,1]", {3, 3}, {"Unrecognised leading character", "Expected value while parsing array"}},
        {"{\"k\":[x]}",
         {3, 3, 3},
         {"Unrecognised leading character", "Expected value while parsing array",
          "Object value expected for key: k"}},
        {"\"\xC3\x28\"", {13}, {"Invalid UTF-8 byte '0xc3' in string"}},
        {"\"\xC0\xAF\"", {13}, {"Invalid UTF-8 byte '0xc0' in string"}},
        {"\"\xED\xA0\x80\"", {13}, {"Invalid UTF-8 byte '0xed' in string"}},
        {"\"\xF4\x90\x80\x80\"", {13}, {"Invalid UTF-8 byte '0xf4' in string"}},
        {"\"\xFF\"", {13}, {"Invalid UTF-8 byte '0xff' in string"}},
        {"\"\xE2\x82", {13}, {"Invalid UTF-8 byte '0xe2' in string"}},
        {std::string("[1]\0", 4), {10}, {"Garbage after JSON"}},
    };
    for (const auto& c : cases) {
        LumJsonParser parser;
        EXPECT_FALSE(parser.fragmentWithString(c.text).has_value()) << c.text;
        EXPECT_EQ(codes(parser.errorTrace()), c.codes) << c.text;
        EXPECT_EQ(descriptions(parser.errorTrace()), c.descriptions) << c.text;
    }
}

TEST(JsonParserTest, ObjectFormNeedsAContainerAtTopLevel) {
    LumJsonParser parser;
    for (const char* scalar : {"42", "\"text\"", "true", "null"}) {
        // The object form refuses every scalar with a single NotContainer record, while the
        // fragment form reads the same text.
        EXPECT_FALSE(parser.objectWithString(scalar).has_value()) << scalar;
        EXPECT_EQ(descriptions(parser.errorTrace()),
                  std::vector<std::string>{"Valid fragment, but not JSON"});
        EXPECT_EQ(parser.errorTrace().front().code(), JsonErrorCode::NotContainer);
        EXPECT_TRUE(parser.fragmentWithString(scalar).has_value()) << scalar;
    }
    EXPECT_EQ(parser.objectWithString("[42]"), Value(Array{42}));
    EXPECT_EQ(parser.objectWithString("{\"a\":\"b\"}"), Value(Dictionary{{"a", "b"}}));
}

TEST(JsonParserTest, AbsentInputFailsWithCode12) {
    LumJsonParser parser;
    // Absent input is refused before reading, with the single code 12.
    EXPECT_FALSE(parser.objectWithString(std::nullopt).has_value());
    EXPECT_EQ(codes(parser.errorTrace()), std::vector<int>{12});
    EXPECT_EQ(descriptions(parser.errorTrace()), std::vector<std::string>{"Input was 'nil'"});
}

TEST(JsonParserTest, TraceRecordsChainTheirUnderlyingErrors) {
    LumJsonParser parser;
    // The trace has five records: missing hex digit, missing hex quad, broken unicode character,
    // the array record and the object record for key k.
    ASSERT_FALSE(parser.fragmentWithString("{\"k\":[\"\\u12x4\"]}").has_value());
    const auto& trace = parser.errorTrace();
    ASSERT_EQ(trace.size(), 5u);
    EXPECT_EQ(trace.front().underlying(), nullptr);
    // Each record after the first carries the one before it as its underlying error, matching both
    // code and description.
    for (std::size_t i = 1; i < trace.size(); ++i) {
        ASSERT_NE(trace[i].underlying(), nullptr);
        EXPECT_EQ(trace[i].underlying()->description(), trace[i - 1].description());
        EXPECT_EQ(trace[i].underlying()->code(), trace[i - 1].code());
    }
    EXPECT_EQ(trace.back().description(), "Object value expected for key: k");
    EXPECT_EQ(trace.back().underlying()->underlying()->description(), "Broken unicode character");
    // This domain is the one shown in the logged Error Domain= lines.
    EXPECT_EQ(std::string(JsonError::domain), "org.kelvara.JSON.ErrorDomain");
}

TEST(JsonParserTest, TraceIsEmptiedAtEachConversion) {
    LumJsonParser parser;
    ASSERT_FALSE(parser.fragmentWithString("[1,]").has_value());
    ASSERT_FALSE(parser.fragmentWithString("x").has_value());
    // The second failure replaces the first failure's records instead of adding to them.
    EXPECT_EQ(descriptions(parser.errorTrace()), std::vector<std::string>{"Unrecognised leading character"});
    ASSERT_TRUE(parser.fragmentWithString("[1]").has_value());
    EXPECT_TRUE(parser.errorTrace().empty());
}

TEST(JsonParserTest, ObserversHearEveryTraceChange) {
    LumJsonParser parser;
    std::vector<std::size_t> sizes;
    const auto id = parser.addErrorTraceObserver(
        [&](const std::vector<JsonError>& trace) { sizes.push_back(trace.size()); });
    ASSERT_TRUE(parser.fragmentWithString("[1]").has_value());
    EXPECT_TRUE(sizes.empty()); // nothing recorded, nothing changed
    ASSERT_FALSE(parser.fragmentWithString("[x]").has_value());
    // Observers hear each record as it is added, so "[x]" gives sizes 1 and then 2.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 2}));
    ASSERT_TRUE(parser.fragmentWithString("1").has_value());
    // Clearing a non-empty trace at the start of a conversion is a change and is reported with
    // size 0.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 2, 0}));
    parser.removeErrorTraceObserver(id);
    ASSERT_FALSE(parser.fragmentWithString("x").has_value());
    // After removal the observer is not called, though "x" records an error.
    EXPECT_EQ(sizes.size(), 3u);
}

TEST(JsonParserTest, DepthLimit) {
    struct Case {
        unsigned maxDepth;
        std::string text;
        bool accepted;
    };
    // Each array or object is one level, so 256 pairs of "[{\"k\":" are exactly 512 levels. A
    // limit of 0 leaves only the fixed ceiling of 4096 levels, and a limit above that ceiling,
    // such as 100000, is still held to 4096.
    const Case cases[] = {
        {512, nested("[", "]", 512), true},
        {512, nested("[", "]", 513), false},
        {512, nested("{\"k\":", "}", 512), true},
        {512, nested("{\"k\":", "}", 513), false},
        {512, nested("[{\"k\":", "}]", 256), true},
        {512, nested("[{\"k\":", "}]", 257), false},
        {2, "[[1]]", true},
        {2, "[[[1]]]", false},
        {0, nested("[", "]", 4096), true},
        {0, nested("{\"k\":", "}", 4096), true},
        {0, nested("[", "]", 4097), false}, // the ceiling that keeps the stack safe
        {100000, nested("[", "]", 4097), false},
    };
    for (const auto& c : cases) {
        LumJsonParser parser;
        // setMaxDepth is called only when the case differs from the default, so the default is
        // also tested as it comes.
        if (c.maxDepth != LumJsonBase::defaultMaxDepth)
            parser.setMaxDepth(c.maxDepth);
        const bool accepted = parser.fragmentWithString(c.text).has_value();
        EXPECT_EQ(accepted, c.accepted) << "limit " << c.maxDepth << ", " << c.text.size() << " bytes";
        if (!c.accepted) {
            ASSERT_FALSE(parser.errorTrace().empty());
            // The depth failure is the first record; records for the enclosing containers may
            // follow it.
            EXPECT_EQ(parser.errorTrace().front().code(), JsonErrorCode::TooDeep);
            EXPECT_EQ(parser.errorTrace().front().description(), "Nested too deep");
        }
    }
    // A fresh parser starts at a depth limit of 512.
    EXPECT_EQ(LumJsonParser().maxDepth(), 512u);
}

// A JSON array of `count` zeros: count + 1 values in two bytes each.
std::string zeros(std::size_t count) {
    // zeros(3) gives "[0,0,0]", four values in all.
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i)
        text += i ? ",0" : "0";
    return text + "]";
}

TEST(JsonParserTest, ValueLimit) {
    struct Case {
        std::size_t maxValues;
        std::string text;
        bool accepted;
    };
    // Every scalar and container is a value and keys are not: "{\"key\":\"value\"}" has two
    // values, and "{\"a\":[true],\"b\":null}" has four, one over 3. zeros(defaultMaxValues - 1)
    // reaches the default limit exactly, zeros(defaultMaxValues) is one over, and a limit of 0
    // lifts the check.
    const Case cases[] = {
        {4, "[1,2,3]", true},
        {3, "[1,2,3]", false},
        {2, "{\"key\":\"value\"}", true}, // keys are no values
        {3, "{\"a\":[true],\"b\":null}", false},
        {1, "\"text\"", true},
        {LumJsonParser::defaultMaxValues, zeros(LumJsonParser::defaultMaxValues - 1), true},
        {LumJsonParser::defaultMaxValues, zeros(LumJsonParser::defaultMaxValues), false},
        {0, zeros(LumJsonParser::defaultMaxValues), true},
    };
    for (const auto& c : cases) {
        // Only the first 40 characters label a failure, since the zero arrays are very long.
        SCOPED_TRACE(c.text.substr(0, 40));
        LumJsonParser parser;
        // The default is set only by construction, so a case at the default checks it unchanged.
        if (c.maxValues != LumJsonParser::defaultMaxValues)
            parser.setMaxValues(c.maxValues);
        EXPECT_EQ(parser.fragmentWithString(c.text).has_value(), c.accepted) << "limit " << c.maxValues;
        if (!c.accepted) {
            ASSERT_FALSE(parser.errorTrace().empty());
            EXPECT_EQ(parser.errorTrace().front().code(), JsonErrorCode::TooManyValues);
            EXPECT_EQ(parser.errorTrace().front().description(), "Too many values");
        }
    }
    // The count starts again at each conversion.
    LumJsonParser parser;
    parser.setMaxValues(3);
    EXPECT_TRUE(parser.objectWithString("[1,2]").has_value());
    // The second read of three values passes only because the count restarts at each conversion.
    EXPECT_TRUE(parser.objectWithString("[1,2]").has_value());
}

TEST(JsonParserTest, NumbersKeepTheirExactText) {
    LumJsonParser parser;
    // The stored text keeps trailing zeros, negative zero, exponent case, and magnitudes beyond a
    // double such as 1e400 or a 23-digit integer.
    const auto value =
        parser.fragmentWithString("[1.10, 0.1, -0.0, 1e400, 12345678901234567890123, 2.50E-7, 0]");
    ASSERT_TRUE(value.has_value());
    std::vector<std::string> texts;
    for (const Value& number : value->toArray()) {
        ASSERT_TRUE(number.isNumber());
        texts.push_back(number.toNumber().text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1.10", "0.1", "-0.0", "1e400", "12345678901234567890123",
                                               "2.50E-7", "0"}));
}

TEST(JsonParserTest, BooleansStayDistinctFromNumbers) {
    LumJsonParser parser;
    const auto value = parser.fragmentWithString("[true, 1, false, 0]");
    ASSERT_TRUE(value.has_value());
    const Array& items = value->toArray();
    EXPECT_TRUE(items[0].isBool());
    EXPECT_TRUE(items[1].isNumber());
    EXPECT_TRUE(items[2].isBool());
    EXPECT_TRUE(items[3].isNumber());
    // true and 1 are different values, not a boolean equal to a number.
    EXPECT_NE(items[0], items[1]);
}

TEST(JsonParserTest, LaterMemberReplacesEarlierWithSameKey) {
    struct Case {
        int keys;    // distinct keys
        int repeats; // times each key occurs
    };
    // Counts from 1 to 5000 distinct keys, each repeated up to three times, give objects of many
    // sizes.
    for (const Case c : {Case{3, 2}, Case{8, 1}, Case{9, 3}, Case{300, 2}, Case{5000, 3}}) {
        std::string text = "{";
        for (int round = 0; round < c.repeats; ++round) {
            for (int k = 0; k < c.keys; ++k)
                text += "\"key" + std::to_string(k) + "\":" + std::to_string(round * 100000 + k) + ",";
        }
        // The last character is the trailing comma of the final member, replaced here to close the
        // object.
        text.back() = '}';
        LumJsonParser parser;
        const auto value = parser.objectWithString(text);
        ASSERT_TRUE(value.has_value());
        const Dictionary& dictionary = value->toDictionary();
        ASSERT_EQ(dictionary.size(), static_cast<std::size_t>(c.keys));
        int k = 0;
        // The kept value is that of the last round, yet keys stay in the order of their first
        // occurrence.
        for (const auto& [key, number] : dictionary) {
            EXPECT_EQ(key, "key" + std::to_string(k));
            EXPECT_EQ(number, Value((c.repeats - 1) * 100000 + k));
            ++k;
        }
    }
}

// Keys that all fall into one bucket of the hash table still fold in the insert order.
TEST(JsonParserTest, RepeatedKeysFoldAlsoWhenTheirHashesCollide) {
    const std::size_t count = 200;
    // For 200 keys the mask is bit_ceil(800) - 1 = 1023; only keys whose hash has all ten low bits
    // zero are kept, so they share bucket zero.
    const std::uint64_t bucketMask = std::bit_ceil(2 * 2 * count) - 1;
    std::vector<std::string> colliding;
    for (std::uint64_t i = 0; colliding.size() < count; ++i) {
        std::string key = "k" + std::to_string(i);
        if ((keyHash(key) & bucketMask) == 0)
            colliding.push_back(key);
    }
    std::vector<Dictionary::Entry> entries;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t k = 0; k < count; ++k)
            entries.emplace_back(colliding[k], Value(static_cast<int>(round * 1000 + k)));
    }
    // The dictionary is built with fromEntries, the same folding of repeated keys that the parser
    // test above sees.
    const Dictionary dictionary = Dictionary::fromEntries(entries);
    ASSERT_EQ(dictionary.size(), count);
    std::size_t k = 0;
    for (const auto& [key, value] : dictionary) {
        EXPECT_EQ(key, colliding[k]);
        // The second round's values, 1000 + k, win while the first round's order is kept.
        EXPECT_EQ(value, Value(static_cast<int>(1000 + k)));
        ++k;
    }
}

TEST(JsonParserTest, ReportsItsReadPosition) {
    LumJsonParser parser;
    ASSERT_FALSE(parser.fragmentWithString("[1, 2, x]").has_value());
    // After a failure the position is the index of the offending character, the 'x' at offset 7.
    EXPECT_EQ(parser.position(), 7u);
    ASSERT_TRUE(parser.fragmentWithString(" [1] ").has_value());
    // After success the position is the full length of 5, trailing white space included.
    EXPECT_EQ(parser.position(), 5u);
}
