/*
 * Tests the LumJSON facade and the free convenience functions built on the parser and writer. The
 * facade keeps depth, value-count and formatting settings, applies them to reading and writing,
 * and keeps the trace of the newest failed call; the forms taking a JsonError pointer copy that
 * trace's newest record into it. The convenience functions use default settings, return nothing on
 * failure and log one line with the whole trace under the hallwise.foundation.json category, which
 * LogCapture collects.
 */
#include "json/JsonConvenience.h"
#include "json/LumJSON.h"

#include "LogCapture.h"
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace hallwise;

namespace {

// Collects the messages of the JSON logging category while alive.

} // namespace

TEST(JsonFacadeTest, ForwardsSettingsToParserAndWriter) {
    LumJSON json;
    // The default depth is 512 levels.
    EXPECT_EQ(json.maxDepth(), 512u);
    json.setMaxDepth(2);
    EXPECT_EQ(json.maxDepth(), 2u);
    EXPECT_TRUE(json.objectWithString("[[1]]").has_value());
    // With a limit of 2, two nested arrays are read and three are refused.
    EXPECT_FALSE(json.objectWithString("[[[1]]]").has_value());
    // Writing honours the same limit: three nested arrays fail with TooDeep as the first record.
    EXPECT_FALSE(json.stringWithObject(Array{Array{Array{}}}).has_value());
    EXPECT_EQ(json.errorTrace().front().code(), JsonErrorCode::TooDeep);

    EXPECT_EQ(json.maxValues(), LumJsonParser::defaultMaxValues);
    json.setMaxValues(3);
    EXPECT_EQ(json.maxValues(), 3u);
    EXPECT_TRUE(json.objectWithString("[[1]]").has_value());
    // With a limit of 3, "[[1]]" has exactly three values (two arrays and the number), while
    // "[1,2,3]" has four (the array and three numbers).
    EXPECT_FALSE(json.objectWithString("[1,2,3]").has_value());
    EXPECT_EQ(json.errorTrace().front().code(), JsonErrorCode::TooManyValues);

    json.setHumanReadable(true);
    json.setSortKeys(true);
    EXPECT_TRUE(json.humanReadable());
    EXPECT_TRUE(json.sortKeys());
    // Human-readable output indents by two spaces and separates with " : "; sorting puts "a"
    // before "b" although "b" was inserted first.
    EXPECT_EQ(json.stringWithObject(Dictionary{{"b", 1}, {"a", 2}}), "{\n  \"a\" : 2,\n  \"b\" : 1\n}");
}

TEST(JsonFacadeTest, ErrorFormsHandBackTheNewestRecord) {
    LumJSON json;
    JsonError error(JsonErrorCode::NoInput, "untouched");
    EXPECT_FALSE(json.objectWithString("[x]", &error).has_value());
    // The error receives the newest, outermost record, and its underlying error is the inner
    // record that caused it.
    EXPECT_EQ(error.code(), JsonErrorCode::Syntax);
    EXPECT_EQ(error.description(), "Expected value while parsing array");
    ASSERT_NE(error.underlying(), nullptr);
    EXPECT_EQ(error.underlying()->description(), "Unrecognised leading character");

    EXPECT_FALSE(json.fragmentWithString("1.", &error).has_value());
    EXPECT_EQ(error.description(), "No digits after decimal point");
    // The object form of writing refuses a scalar at top level.
    EXPECT_FALSE(json.stringWithObject(Value(1), &error).has_value());
    EXPECT_EQ(error.description(), "Not valid type for JSON");
    // Bytes cannot be written even in the fragment form.
    EXPECT_FALSE(json.stringWithFragment(Bytes{}, &error).has_value());
    EXPECT_EQ(error.description(), "JSON serialisation not supported for Bytes");
    // Absent input with a null error pointer still records a trace, read here through errorTrace.
    EXPECT_FALSE(json.objectWithString(std::nullopt, nullptr).has_value());
    EXPECT_EQ(json.errorTrace().back().description(), "Input was 'nil'");
}

TEST(JsonFacadeTest, AllowScalarChoosesTheForm) {
    LumJSON json;
    JsonError error(JsonErrorCode::NoInput, "");
    // Passing true behaves like the fragment form and passing false like the object form, which
    // refuses the scalar with NotContainer.
    EXPECT_EQ(json.objectWithStringAllowScalar("7", true, &error), Value(7));
    EXPECT_FALSE(json.objectWithStringAllowScalar("7", false, &error).has_value());
    EXPECT_EQ(error.code(), JsonErrorCode::NotContainer);
    EXPECT_EQ(json.stringWithObjectAllowScalar(Value("s"), true, &error), "\"s\"");
    EXPECT_FALSE(json.stringWithObjectAllowScalar(Value("s"), false, &error).has_value());
    EXPECT_EQ(error.description(), "Not valid type for JSON");
}

TEST(JsonFacadeTest, KeepsTheTraceOfTheLastFailedCall) {
    LumJSON json;
    std::vector<std::size_t> sizes;
    json.addErrorTraceObserver([&](const std::vector<JsonError>& trace) { sizes.push_back(trace.size()); });
    EXPECT_FALSE(json.objectWithString("[x]").has_value());
    // The failed read of "[x]" leaves two records: the inner syntax error and the array record
    // that wraps it.
    EXPECT_EQ(json.errorTrace().size(), 2u);
    EXPECT_TRUE(json.objectWithString("[1]").has_value());
    // A successful call leaves the previous failure's trace in place.
    EXPECT_EQ(json.errorTrace().size(), 2u);
    EXPECT_FALSE(json.stringWithFragment(Bytes{}, nullptr).has_value());
    ASSERT_EQ(json.errorTrace().size(), 1u);
    EXPECT_EQ(json.errorTrace().front().description(), "JSON serialisation not supported for Bytes");
    // The observer is told once per failed call with the whole trace, two records and then one;
    // the successful call in between tells it nothing.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 1}));
}

TEST(JsonConvenienceTest, ReadAndWriteWithDefaultSettings) {
    // Default writing is compact and keeps insertion order, so "b" stays before "a".
    EXPECT_EQ(JSONValue("{\"ID\":\"12\",\"Status\":0}"), Value(Dictionary{{"ID", "12"}, {"Status", 0}}));
    EXPECT_EQ(JSONFragmentValue("42"), Value(42));
    EXPECT_EQ(JSONFragmentValue("\"x\""), Value("x"));
    EXPECT_EQ(JSONRepresentation(Dictionary{{"b", Array{1, "2"}}, {"a", true}}),
              "{\"b\":[1,\"2\"],\"a\":true}");
    // A number is written with its stored text, trailing zero included.
    EXPECT_EQ(JSONFragment(Value::number("1.10")), "1.10");
    std::string deep(512, '[');
    deep += std::string(512, ']');
    // 512 levels is the most the default depth accepts.
    EXPECT_TRUE(JSONValue(deep).has_value());
}

TEST(JsonConvenienceTest, FailuresGiveNothingAndLogTheTrace) {
    // A case pairs a call that should fail with the log line it must produce.
    struct Case {
        std::function<bool()> fails;
        std::string expectedLine; // the whole line, or its start when the trace is long
    };
    const Case cases[] = {
        {[] { return !JSONValue("42"); },
         "-JSONValue failed. Error trace is: (\n    Error Domain=org.kelvara.JSON.ErrorDomain Code=4 \"Valid "
         "fragment, but not JSON\"\n)"},
        {[] { return !JSONValue(std::nullopt); }, "-JSONValue failed. Error trace is: (\n    Error "
                                                  "Domain=org.kelvara.JSON.ErrorDomain Code=12 \"Input was "
                                                  "'nil'\"\n)"},
        {[] { return !JSONFragmentValue("[1,]"); },
         "-JSONFragmentValue failed. Error trace is: (\n    Error Domain=org.kelvara.JSON.ErrorDomain Code=9 "
         "\"Trailing comma disallowed in array\"\n)"},
        {[] { return !JSONRepresentation(Value("text")); },
         "-JSONRepresentation failed. Error trace is: (\n    Error Domain=org.kelvara.JSON.ErrorDomain "
         "Code=4 \"Not "
         "valid type for JSON\"\n)"},
        {[] {
             // A Bytes value inside an object gives two records: the unsupported type, then the
             // member that holds it.
             return !JSONFragment(Dictionary{{"k", Bytes{}}});
         },
         "-JSONFragment failed. Error trace is: (\n    Error Domain=org.kelvara.JSON.ErrorDomain Code=1 "
         "\"JSON "
         "serialisation not supported for Bytes\",\n    Error Domain=org.kelvara.JSON.ErrorDomain Code=1 "
         "\"Unsupported value for key k in object\"\n)"},
        {[] { return !JSONValue(std::string(513, '[') + std::string(513, ']')); },
         "-JSONValue failed. Error trace is: (\n    Error Domain=org.kelvara.JSON.ErrorDomain Code=7 "
         "\"Nested too "
         "deep\",\n    Error Domain=org.kelvara.JSON.ErrorDomain Code=3 \"Expected value while parsing "
         "array\","},
        {[] {
             // "[0" plus defaultMaxValues copies of ",0" holds defaultMaxValues + 1 numbers and
             // the array, two values over the default limit; only the start of its long log line
             // is compared.
             std::string zeros = "[0";
             for (std::size_t i = 0; i < LumJsonParser::defaultMaxValues; ++i)
                 zeros += ",0";
             return !JSONValue(zeros + "]");
         },
         "-JSONValue failed. Error trace is: (\n    Error Domain=org.kelvara.JSON.ErrorDomain Code=14 \"Too "
         "many "
         "values\","},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the lines of earlier cases out of the count.
        test::LogCapture log;
        EXPECT_TRUE(c.fails());
        // Each failure logs exactly one line, however many records its trace has.
        ASSERT_EQ(log.lines("hallwise.foundation.json").size(), 1u);
        // Comparing only a prefix of expectedLine's length lets the long traces be checked by
        // their start.
        EXPECT_EQ(log.lines("hallwise.foundation.json").front().substr(0, c.expectedLine.size()),
                  c.expectedLine);
    }
}
