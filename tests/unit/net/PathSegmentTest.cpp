/*
 * Checks PathSegment::isPlain against a table of accepted and refused strings, tracing each case
 * by its text so a failing entry names itself.
 */
#include "net/PathSegment.h"

#include <gtest/gtest.h>

#include <string>

namespace hallwise {
namespace {

TEST(PathSegmentTest, OnlyOnePlainSegmentIsAllowed) {
    struct Case {
        std::string segment;
        bool plain;
    };
    // Letters, digits, '-', '_' and dots pass, even "..." and a leading dot. The empty string, "."
    // and "..", slashes and backslashes, query and fragment marks, percent escapes, blanks,
    // control and NUL bytes, non-ASCII bytes, ';', '&' and '~' are refused.
    const Case cases[] = {
        {"demo", true},         {"Grand-Hotel_2", true}, {"site.v2", true},
        {"...", true},          {".hidden", true},       {"", false},
        {".", false},           {"..", false},           {"a/b", false},
        {"/demo", false},       {"a\\b", false},         {"demo?x=1", false},
        {"demo#top", false},    {"%2e%2e", false},       {"%2F", false},
        {"de mo", false},       {"demo\n", false},       {std::string("de\0mo", 5), false},
        {"d\xC3\xA9mo", false}, {"a;b", false},          {"a&b", false},
        {"~user", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        EXPECT_EQ(PathSegment::isPlain(c.segment), c.plain);
    }
}

} // namespace
} // namespace hallwise
