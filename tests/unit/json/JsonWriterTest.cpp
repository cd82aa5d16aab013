/*
 * Tests LumJsonWriter's compact and indented output, key sorting, refusal of values that have no
 * JSON form, number checking, the nesting limit, the per-conversion error trace, and exact round
 * trips through LumJsonParser. stringWithFragment accepts any top-level value, while
 * stringWithObject also demands an array or dictionary at the top. A failed conversion returns an
 * empty optional and leaves its reasons in errorTrace(), ordered from the innermost cause outward.
 * Most tests build a fresh writer for each case. Two tests reuse one writer on purpose, to show
 * that a success after a failure works and that settings persist between calls.
 */
#include "json/LumJsonParser.h"
#include "json/LumJsonWriter.h"

#include "JsonTraceTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hallwise;

namespace {

using test::descriptions;

// Wraps the integer 1 in `levels` arrays, so levels 2 gives [[1]] and levels 0 gives the bare 1;
// the depth test counts exactly these containers against the writer's limit.
Value nestedArrays(int levels) {
    Value value(1);
    for (int i = 0; i < levels; ++i) {
        Array outer;
        // The current value is moved into the new outer array and then replaced by it, so each
        // pass adds one level around everything built so far.
        outer.push_back(std::move(value));
        value = Value(std::move(outer));
    }
    return value;
}

} // namespace

TEST(JsonWriterTest, WritesCompactText) {
    struct Case {
        Value value;
        std::string expected;
    };
    const Case cases[] = {
        {Dictionary{{"a", 1}, {"b", Array{true, false, nullptr}}}, "{\"a\":1,\"b\":[true,false,null]}"},
        {Dictionary{{"z", 1}, {"a", 2}}, "{\"z\":1,\"a\":2}"},
        {Array{}, "[]"},
        {Dictionary{}, "{}"},
        {Array{Array{}, Dictionary{}}, "[[],{}]"},
        {true, "true"},
        {1, "1"},
        {Value::number("1.10"), "1.10"},
        {Value::number("-2.5E-7"), "-2.5E-7"},
        {nullptr, "null"},
        {"plain text longer than sixteen bytes", "\"plain text longer than sixteen bytes\""},
        {"q\" b\\ s/ \b\f\n\r\t", "\"q\\\" b\\\\ s/ \\b\\f\\n\\r\\t\""},
        {std::string("\x01\x1f\x7f\0", 4), "\"\\u0001\\u001f\x7f\\u0000\""},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xF0\x9F\x98\x80\""},
        {Dictionary{{"k\"ey", "v"}}, "{\"k\\\"ey\":\"v\"}"},
    };
    // A new writer per case, so no setting or error trace from one case can affect the next.
    for (const auto& c : cases) {
        LumJsonWriter writer;
        EXPECT_EQ(writer.stringWithFragment(c.value), c.expected);
    }
}

// Each element goes on its own line, indented two spaces per nesting level, with the comma at the
// end of the line. Keys are separated from values by " : ". Empty containers stay "[]" and "{}" on
// one line, and no trailing newline is added.
TEST(JsonWriterTest, HumanReadableIndentsTwoSpacesPerLevel) {
    struct Case {
        Value value;
        std::string expected;
    };
    const Case cases[] = {
        {Array{}, "[]"},
        {Dictionary{}, "{}"},
        {Array{1}, "[\n  1\n]"},
        {Dictionary{{"a", Array{1, 2}}, {"b", Dictionary{}}, {"c", Array{}}},
         "{\n  \"a\" : [\n    1,\n    2\n  ],\n  \"b\" : {},\n  \"c\" : []\n}"},
        {Array{Dictionary{{"k", "v"}}}, "[\n  {\n    \"k\" : \"v\"\n  }\n]"},
    };
    for (const auto& c : cases) {
        LumJsonWriter writer;
        writer.setHumanReadable(true);
        EXPECT_EQ(writer.stringWithFragment(c.value), c.expected);
    }
}

TEST(JsonWriterTest, HumanReadableIndentsAlsoWithoutDepthLimit) {
    LumJsonWriter writer;
    writer.setHumanReadable(true);
    // Indentation does not depend on the depth setting; 0 is the value that the depth test shows
    // allowing up to 4096 levels.
    writer.setMaxDepth(0);
    EXPECT_EQ(writer.stringWithObject(Array{Array{1}}), "[\n  [\n    1\n  ]\n]");
}

// Sorting compares code points, so "B" (U+0042) precedes "a" and "b", and "é" (U+00E9) comes last.
// Nested dictionaries are sorted too, and sorting combines with human-readable output.
TEST(JsonWriterTest, SortKeysOrdersByCodePoint) {
    LumJsonWriter writer;
    writer.setSortKeys(true);
    const Value value =
        Dictionary{{"b", 1}, {"\xC3\xA9", 2}, {"a", Dictionary{{"y", 1}, {"x", 2}}}, {"B", 3}};
    EXPECT_EQ(writer.stringWithObject(value), "{\"B\":3,\"a\":{\"x\":2,\"y\":1},\"b\":1,\"\xC3\xA9\":2}");
    writer.setHumanReadable(true);
    EXPECT_EQ(writer.stringWithObject(Dictionary{{"b", 1}, {"a", 2}}), "{\n  \"a\" : 2,\n  \"b\" : 1\n}");
}

// A dictionary member that fails adds a second entry naming its key; an array element that fails
// adds none, so Array{1, Bytes{}} leaves one entry. Numbers with leading zeros such as "007" are
// malformed. A scalar passed to stringWithObject fails with NotContainer before its contents are
// looked at. Invalid UTF-8 is refused in both values and keys.
TEST(JsonWriterTest, RefusesWhatHasNoJsonForm) {
    struct Case {
        Value value;
        bool objectForm;
        std::vector<std::string> descriptions;
        JsonErrorCode lastCode;
    };
    const Case cases[] = {
        {Bytes{"raw"}, false, {"JSON serialisation not supported for Bytes"}, JsonErrorCode::Unsupported},
        {Dictionary{{"photo", Bytes{"raw"}}},
         true,
         {"JSON serialisation not supported for Bytes", "Unsupported value for key photo in object"},
         JsonErrorCode::Unsupported},
        {Array{1, Bytes{}}, true, {"JSON serialisation not supported for Bytes"}, JsonErrorCode::Unsupported},
        {42, true, {"Not valid type for JSON"}, JsonErrorCode::NotContainer},
        {"text", true, {"Not valid type for JSON"}, JsonErrorCode::NotContainer},
        {Value::number("12abc"),
         false,
         {"JSON serialisation not supported for malformed Decimal \"12abc\""},
         JsonErrorCode::Unsupported},
        {Value::number("007"),
         false,
         {"JSON serialisation not supported for malformed Decimal \"007\""},
         JsonErrorCode::Unsupported},
        {"bad \xC3\x28", false, {"String is not valid UTF-8"}, JsonErrorCode::InvalidUtf8},
        {Dictionary{{"\xFF", 1}}, true, {"String is not valid UTF-8"}, JsonErrorCode::InvalidUtf8},
    };
    for (const auto& c : cases) {
        LumJsonWriter writer;
        const auto text =
            c.objectForm ? writer.stringWithObject(c.value) : writer.stringWithFragment(c.value);
        EXPECT_FALSE(text.has_value());
        // descriptions() compares only the texts of the trace; the code of the outermost entry is
        // checked separately below.
        EXPECT_EQ(descriptions(writer.errorTrace()), c.descriptions);
        // Asserting first stops the test before back() is called on an empty trace.
        ASSERT_FALSE(writer.errorTrace().empty());
        EXPECT_EQ(writer.errorTrace().back().code(), c.lastCode);
    }
}

// Accepted text follows the JSON number grammar: an optional leading minus, no leading zero except
// a lone 0, digits on both sides of a '.', at least one digit after an exponent sign, no leading
// '+', no spaces, no hex. Accepted numbers are written back unchanged.
TEST(JsonWriterTest, WritesOnlyWellFormedNumbers) {
    const char* wellFormed[] = {"0", "-0", "7", "-12", "0.5", "10.25", "1e5", "1E+5", "-1.5e-3", "0e0"};
    const char* malformed[] = {"",    "-",  "01",    "-01", "1.", ".5", "1e",
                               "1E+", "+1", "1.5e+", "0x1", " 1", "1 ", "1..2"};
    LumJsonWriter writer;
    // One writer serves every case, so a refusal must not disturb the conversions that follow it.
    for (const char* text : wellFormed)
        EXPECT_EQ(writer.stringWithFragment(Value::number(text)), text);
    for (const char* text : malformed) {
        EXPECT_FALSE(writer.stringWithFragment(Value::number(text)).has_value()) << text;
        EXPECT_EQ(writer.errorTrace().back().code(), JsonErrorCode::Unsupported) << text;
    }
}

// By default 512 nested arrays are written and 513 are refused, with TooDeep as the first trace
// entry. After setMaxDepth(0) the boundary moves to 4096 and 4097 rather than disappearing.
TEST(JsonWriterTest, DepthLimitCountsContainers) {
    LumJsonWriter writer;
    EXPECT_TRUE(writer.stringWithObject(nestedArrays(512)).has_value());
    EXPECT_FALSE(writer.stringWithObject(nestedArrays(513)).has_value());
    ASSERT_FALSE(writer.errorTrace().empty());
    EXPECT_EQ(writer.errorTrace().front().code(), JsonErrorCode::TooDeep);
    EXPECT_EQ(writer.errorTrace().front().description(), "Nested too deep");
    writer.setMaxDepth(0);
    EXPECT_TRUE(writer.stringWithObject(nestedArrays(4096)).has_value());
    EXPECT_FALSE(writer.stringWithObject(nestedArrays(4097)).has_value());
    EXPECT_EQ(writer.errorTrace().front().code(), JsonErrorCode::TooDeep);
}

// The observer runs once per conversion with that conversion's trace, giving sizes 1 then 0. This
// shows the failed Bytes entry is cleared before the next conversion rather than carried over.
TEST(JsonWriterTest, TraceIsEmptiedAtEachConversion) {
    LumJsonWriter writer;
    std::vector<std::size_t> sizes;
    writer.addErrorTraceObserver([&](const std::vector<JsonError>& trace) { sizes.push_back(trace.size()); });
    ASSERT_FALSE(writer.stringWithFragment(Bytes{}).has_value());
    ASSERT_TRUE(writer.stringWithFragment(1).has_value());
    EXPECT_TRUE(writer.errorTrace().empty());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 0}));
}

// Parsing then writing must reproduce the text byte for byte. Decimal spelling is kept, as in
// "1.10", "-0.0", "2.50E-7", 1e400 beyond double range and a 23-digit integer. The string "1.10"
// stays distinct from the number 1.10, key order is kept, and escapes and raw UTF-8 survive
// unchanged.
TEST(JsonWriterTest, ExactDecimalsAndTextRoundTrip) {
    const std::string texts[] = {
        "[1.10,0.1,-0.0,1e400,12345678901234567890123,2.50E-7,0,-12]",
        "{\"price\":\"1.10\",\"total\":1.10,\"paid\":true,\"count\":1,\"note\":null}",
        "[\"\\\"\\\\\\b\\f\\n\\r\\t\\u0000\\u001f\",\"/\",\"\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80\"]",
        "{\"a\":{\"b\":{\"c\":[[],{},[{}]]}}}",
    };
    for (const auto& text : texts) {
        LumJsonParser parser;
        LumJsonWriter writer;
        const auto value = parser.objectWithString(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(writer.stringWithObject(*value), text);
    }
}
