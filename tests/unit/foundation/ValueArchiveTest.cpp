#include "foundation/ValueArchive.h"

#include <gtest/gtest.h>

#include <random>

using namespace hallwise;

namespace {

// Value equality treats "1.10" and "1.1" as equal and ignores key order; the archive must not, so values
// are compared by their (deterministic) archive bytes.
void expectExactRoundTrip(const Value& value, const std::string& label) {
    const std::string archive = ValueArchive::encode(value);
    const auto decoded = ValueArchive::decode(archive);
    ASSERT_TRUE(decoded) << label;
    EXPECT_EQ(decoded->type(), value.type()) << label;
    EXPECT_EQ(ValueArchive::encode(*decoded), archive) << label;
    EXPECT_EQ(*decoded, value) << label;
}

Value nested(int depth) {
    Value value = Value("leaf");
    for (int i = 0; i < depth; ++i)
        value = Value(Array{std::move(value)});
    return value;
}

std::string repeated(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

std::string allByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

} // namespace

TEST(ValueArchiveTest, EveryKindRoundTripsExactly) {
    const struct {
        const char* label;
        Value value;
    } cases[] = {
        {"null", Value()},
        {"true", Value(true)},
        {"false", Value(false)},
        {"number zero", Value(0)},
        {"decimal text kept", Value::number("1.10")},
        {"huge exponent", Value::number("-12.5e400")},
        {"int64 extremes", Value(Array{Value(INT64_MIN), Value(INT64_MAX)})},
        {"empty text", Value("")},
        {"text zero", Value("0")},
        {"utf-8 text", Value("Zürich ☕ 東京")},
        {"text with NUL", Value(std::string("a\0b", 3))},
        {"bytes", Value(Bytes{allByteValues()})},
        {"empty bytes", Value(Bytes{})},
        {"empty array", Value(Array{})},
        {"empty dictionary", Value(Dictionary{})},
        {"key order", Value(Dictionary{{"zeta", 1}, {"alpha", "2"}, {"", Bytes{"3"}}, {"mid", Value()}})},
        {"records", Value(Array{Value(Dictionary{{"Title", "Spa"}, {"Items", Value(Array{1, "1", true})}}),
                                Value(Dictionary{{"Title", "Bar"}, {"Price", Value::number("4.50")}})})},
        {"long text", Value(std::string(100000, 'x'))},
        {"deepest allowed", nested(ValueArchive::maxDepth)},
    };
    for (const auto& c : cases)
        expectExactRoundTrip(c.value, c.label);
}

TEST(ValueArchiveTest, KindsThatLookAlikeStayDistinct) {
    const Value alike[] = {Value("0"), Value(0), Value(Bytes{"0"}), Value(false), Value(Array{}), Value()};
    for (const Value& value : alike) {
        const auto decoded = ValueArchive::decode(ValueArchive::encode(value));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->type(), value.type());
    }
    EXPECT_EQ(ValueArchive::decode(ValueArchive::encode(Value::number("1.10")))->toNumber().text(), "1.10");
}

TEST(ValueArchiveTest, FormatIsPinned) {
    const std::string expected("HWVA\x01" // magic and version
                               "\x07\x02" // dictionary of 2 entries
                               "\x01"
                               "b\x04\x01x" // "b": text "x"
                               "\x01"
                               "a\x06\x03\x03\x02"
                               "42\x02\x05\x00", // "a": [42, true, bytes ""]
                               23);
    const Value value(Dictionary{{"b", "x"}, {"a", Value(Array{42, true, Bytes{}})}});
    EXPECT_EQ(ValueArchive::encode(value), expected);
    // Lengths of 128 and more take several bytes.
    const std::string longText = ValueArchive::encode(Value(std::string(300, 'y')));
    EXPECT_EQ(longText.substr(5, 3), std::string("\x04\xac\x02", 3));
}

TEST(ValueArchiveTest, MalformedInputGivesNothing) {
    const std::string header("HWVA\x01", 5);
    const struct {
        const char* label;
        std::string input;
    } cases[] = {
        {"empty", ""},
        {"header only", header},
        {"wrong magic", std::string("HWVB\x01\x00", 6)},
        {"unknown version", std::string("HWVA\x02\x00", 6)},
        {"unknown tag", header + "\x08"},
        {"trailing byte", header + std::string("\x00\x00", 2)},
        {"text longer than input", header + "\x04\x05" + "abc"},
        {"length of 2^64-1", header + "\x04\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01"},
        {"length beyond 64 bits", header + "\x04\xff\xff\xff\xff\xff\xff\xff\xff\xff\x7f"},
        {"overlong length", header + "\x04\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x01"},
        {"unterminated length", header + "\x04\x80"},
        {"huge array count", header + "\x06\xff\xff\xff\xff\x0f"},
        {"dictionary count above bytes left", header + "\x07\x02\x01" + "a" + std::string("\x00", 1)},
        {"repeated key",
         header + "\x07\x02\x01" + "k" + std::string("\x00", 1) + "\x01" + "k" + std::string("\x01", 1)},
        {"too deep", header + repeated("\x06\x01", ValueArchive::maxDepth + 1) + std::string("\x00", 1)},
        {"very deep", header + repeated("\x06\x01", 1'000'000) + std::string("\x00", 1)},
        {"very deep dictionaries", header + std::string(1'000'000, '\x07')},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ValueArchive::decode(c.input)) << c.label;
}

TEST(ValueArchiveTest, EveryTruncationIsRejected) {
    const std::string archive = ValueArchive::encode(Value(
        Dictionary{{"list", Value(Array{1, "two", Bytes{"3"}, Value::number("4.0")})}, {"flag", true}}));
    for (std::size_t size = 0; size < archive.size(); ++size)
        EXPECT_FALSE(ValueArchive::decode(std::string_view(archive).substr(0, size))) << size;
}

TEST(ValueArchiveTest, RandomCorruptionNeverCrashesAndDecodesConsistently) {
    const std::string archive = ValueArchive::encode(Value(Dictionary{
        {"menu", Value(Array{Value(Dictionary{{"Title", "Spa"}, {"Image", Bytes{"\x89PNG"}}}), Value(7)})},
        {"flags", Value(Array{true, false, Value()})},
        {"price", Value::number("12.50")}}));
    std::mt19937 random(20240611);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string mutated = archive;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i)
            mutated[random() % mutated.size()] = static_cast<char>(random() % 256);
        if (const auto decoded = ValueArchive::decode(mutated)) {
            ++accepted;
            EXPECT_EQ(ValueArchive::decode(ValueArchive::encode(*decoded)), decoded);
        }
    }
    EXPECT_GT(accepted, 0); // some flips only change text, which must still decode
}

TEST(ValueArchiveTest, DepthLimitIsKnownBeforeEncoding) {
    EXPECT_TRUE(ValueArchive::fitsDepth(Value("flat")));
    EXPECT_TRUE(ValueArchive::fitsDepth(nested(ValueArchive::maxDepth)));
    EXPECT_FALSE(ValueArchive::fitsDepth(nested(ValueArchive::maxDepth + 1)));
    EXPECT_FALSE(ValueArchive::decode(ValueArchive::encode(nested(ValueArchive::maxDepth + 1))));
}
