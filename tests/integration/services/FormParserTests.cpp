/*
 * Checks that FormParser turns multipart bodies into exact part lists and rejects broken ones
 * outright. The bodies come from the kiosk's own encoder (FormPostHTTP), from hand-written strings
 * and from MultipartForm. Well-formed bodies must give every part with its name, optional filename
 * and content. Malformed, truncated or mutated bodies must give no value rather than a partial
 * form. boundaryOf is tested separately, both on its own and on the boundary that MultipartForm
 * announces. Every table body is built around B and parsed with it.
 */
#include "FormParser.h"
#include "FormPostHTTP.h"
#include "forms/MultipartForm.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace hallwise;
using hallwise::services::FormParser;
using hallwise::services::FormPart;

namespace {

// The boundary that the table bodies are built around and that parse receives. kioskBody parses
// with it, so FormPostHTTP's output is expected to delimit with the same string.
const std::string B = "0xSbGiHwHaDfJwS";

// Content holding each byte value 0 to 255, then CR LF, "--", the first 10 characters of B, a
// blank line and "--". A parser that ends a part at anything short of the full delimiter would cut
// this content early.
std::string allByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<char>(i));
    }
    // Near-delimiters inside the content must stay content.
    return bytes + "\r\n--" + B.substr(0, 10) + "\r\n\r\n--";
}

// The kiosk's own bytes: text fields, a file field, then the closing delimiter with nothing after it.
std::string kioskBody() {
    // Edge cases for the parser: an empty value, a value with its own CR LF and quotes, and a
    // filename with a space.
    return FormPostHTTP::buildParameterPost("device-1", "UDID") +
           FormPostHTTP::buildParameterPost("", "UpdateTime") +
           FormPostHTTP::buildParameterPost("line one\r\nline \"two\"", "MenuName") +
           FormPostHTTP::buildDataPostData(allByteValues(), "photo 1.png", "image") +
           FormPostHTTP::buildClosingBoundary();
}

// The parts kioskBody must parse to, in the order sent. Only the file field carries a filename;
// text fields have nullopt.
std::vector<FormPart> kioskParts() {
    return {{"UDID", std::nullopt, "device-1"},
            {"UpdateTime", std::nullopt, ""},
            {"MenuName", std::nullopt, "line one\r\nline \"two\""},
            {"image", std::string("photo 1.png"), allByteValues()}};
}

// An expected of nullopt means parse must fail for this body; an empty vector means it must
// succeed with no parts.
struct BodyCase {
    const char* label;
    std::string body;
    std::optional<std::vector<FormPart>> expected;
};

std::vector<BodyCase> bodyCases() {
    // Opens a part named "a" up to where its content would start, so the truncated cases below can
    // end it in different places.
    const std::string header = "--" + B + "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n";
    // Cases up to "lower-case header" must parse. In that case the blank line is followed at once
    // by CR LF and the delimiter, so the content is "". The name a"b shows a quote inside the name
    // is kept. Every case from "empty body" on must be refused.
    return {
        {"kiosk form, nothing after the closing delimiter", kioskBody(), kioskParts()},
        {"kiosk form with CR LF after the closing delimiter", kioskBody() + "\r\n", kioskParts()},
        {"closing delimiter followed by an epilogue", kioskBody() + "\r\nignored text", kioskParts()},
        {"empty form: the closing delimiter alone", FormPostHTTP::buildClosingBoundary(),
         std::vector<FormPart>{}},
        {"name holding a quote",
         "--" + B + "\r\nContent-Disposition: form-data; name=\"a\"b\"\r\n\r\nv\r\n--" + B + "--",
         std::vector<FormPart>{{"a\"b", std::nullopt, "v"}}},
        {"lower-case header, extra header line",
         "--" + B +
             "\r\ncontent-disposition: form-data; name=\"f\"; filename=\"x.bin\"\r\nContent-Type: "
             "a/b\r\n\r\n\r\n--" +
             B + "--",
         std::vector<FormPart>{{"f", std::string("x.bin"), ""}}},
        {"empty body", "", std::nullopt},
        {"another boundary", "--other\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nv\r\n--other--",
         std::nullopt},
        {"part without its end", header + "value", std::nullopt},
        {"part without the closing delimiter", header + "value\r\n--" + B, std::nullopt},
        {"headers never end", "--" + B + "\r\nContent-Disposition: form-data; name=\"a\"\r\n", std::nullopt},
        {"part without Content-Disposition",
         "--" + B + "\r\nContent-Type: text/plain\r\n\r\nv\r\n--" + B + "--", std::nullopt},
        {"disposition without a name",
         "--" + B + "\r\nContent-Disposition: form-data\r\n\r\nv\r\n--" + B + "--", std::nullopt},
        {"not form-data",
         "--" + B + "\r\nContent-Disposition: attachment; name=\"a\"\r\n\r\nv\r\n--" + B + "--",
         std::nullopt},
        {"header line without a colon", "--" + B + "\r\nnonsense\r\n\r\nv\r\n--" + B + "--", std::nullopt},
        {"garbage after a delimiter", "--" + B + "xyz", std::nullopt},
    };
}

} // namespace

TEST(ServicesFormParser, ReadsEachBodyOfTheTable) {
    for (const BodyCase& testCase : bodyCases()) {
        SCOPED_TRACE(testCase.label);
        // ASSERT_EQ inside the loop returns from the test on the first mismatch, so later cases go
        // unchecked until it is fixed; SCOPED_TRACE names the case that failed.
        const auto parsed = FormParser::parse(testCase.body, B);
        ASSERT_EQ(parsed.has_value(), testCase.expected.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, *testCase.expected);
        }
    }
}

// Every prefix from length 0 up to one byte short is tried. The kiosk body ends exactly at the
// closing delimiter, so each prefix lacks it and must be refused.
TEST(ServicesFormParser, EveryTruncationOfAKioskFormIsAnErrorNotAPartialForm) {
    const std::string body = kioskBody();
    for (std::size_t length = 0; length < body.size(); ++length) {
        EXPECT_FALSE(FormParser::parse(std::string_view(body).substr(0, length), B)) << "length " << length;
    }
}

// Seed 7 makes every run flip the same bytes. Round r changes 1 + r % 5 bytes, so 1 to 5 per body.
// The only demands are that no crash occurs and that any accepted result has no more parts than
// kioskParts' four.
TEST(ServicesFormParser, RandomBytesNeverCrashIt) {
    std::mt19937 random(7);
    const std::string body = kioskBody();
    for (int round = 0; round < 2000; ++round) {
        std::string mutated = body;
        for (int flip = 0; flip < 1 + round % 5; ++flip) {
            // The first draw picks the position and the second the new byte; the two draws happen
            // in an unspecified order, but the mutations are still random.
            mutated[random() % mutated.size()] = static_cast<char>(random() & 0xff);
        }
        const auto parsed = FormParser::parse(mutated, B);
        if (parsed) {
            EXPECT_LE(parsed->size(), 4u);
        }
    }
}

TEST(ServicesFormParser, FollowsTheBoundaryTheHeaderAnnounces) {
    // A value holding the fixed boundary makes the sender pick another one; only the header tells which.
    const std::vector<FormField> fields{FormField::text("content", "text with --" + B + "-- inside"),
                                        FormField::text("MenuName", "site")};
    // The Standard style is what the sender uses; the first field's text contains "--" + B + "--",
    // so B cannot delimit this body.
    const EncodedForm form = MultipartForm::encode(fields, FormStyle::Standard);
    // The boundary must be read from the Content-Type that came with the body, not assumed, since
    // it differs from B.
    const auto boundary = FormParser::boundaryOf(form.contentType);
    ASSERT_TRUE(boundary);
    EXPECT_NE(*boundary, B);
    const auto parsed = FormParser::parse(*form.body, *boundary);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 2u);
    // Content holding the would-be delimiter comes back whole.
    EXPECT_EQ((*parsed)[0].content, fields[0].value);
}

// Accepted: extra parameters before boundary, any letter case in the type and parameter name, no
// blank after the semicolon, and a quoted value returned without its quotes. An empty value, no
// boundary parameter, a non-multipart type and an empty header all give nullopt.
TEST(ServicesFormParser, FindsTheBoundaryInContentTypes) {
    const struct {
        const char* contentType;
        std::optional<std::string> boundary;
    } cases[] = {
        {"multipart/form-data; boundary=0xSbGiHwHaDfJwS", B},
        {"multipart/form-data; charset=utf-8; boundary=0xSbGiHwHaDfJwS", B},
        {"Multipart/Form-Data;BOUNDARY=\"quoted b\"", "quoted b"},
        {"multipart/form-data; boundary=", std::nullopt},
        {"multipart/form-data", std::nullopt},
        {"text/plain; boundary=x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(FormParser::boundaryOf(testCase.contentType), testCase.boundary) << testCase.contentType;
    }
}
