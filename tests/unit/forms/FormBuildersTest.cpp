/*
 * Tests the multipart form builders byte for byte. FormPostHTTP and FormDataFormatter each build
 * single pieces: boundary, text part, file part, closing delimiter and header value, and
 * FormDataFormatter's pieces must equal FormPostHTTP's. FormField turns dictionaries and files
 * into fields, and MultipartForm::encode joins fields into a body and a content type in standard
 * or bridge style. When any field name, value or file name holds the fixed boundary, encode picks
 * a longer boundary that starts with it and occurs nowhere in the form.
 */
#include "FormPostHTTP.h"
#include "forms/FormDataFormatter.h"
#include "forms/FormField.h"
#include "forms/MultipartForm.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace hallwise;

namespace {

// The fixed boundary that every builder uses unless another one is passed.
const std::string B = "0xSbGiHwHaDfJwS";

// All 256 byte values, including zero and non-ASCII bytes, so that file parts are checked to carry
// binary data unchanged.
std::string allByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    return bytes;
}

struct PieceCase {
    const char* what;
    std::string actual;
    std::string expected;
};

// Each mismatch is reported with its case's description.
void expectPieces(const std::vector<PieceCase>& cases) {
    for (const PieceCase& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Writes the content to a file in its own temporary folder, which is removed along with the
// object.
class TempFile {
public:
    // m_dir is declared before m_path, so the folder exists when filePath is read here; putting
    // m_path first would call into an unconstructed QTemporaryDir.
    explicit TempFile(const std::string& content)
        : m_path(m_dir.filePath("upload.bin").toStdString()) {
        // Binary mode writes every byte unchanged, including CR, LF and zero.
        std::ofstream(m_path, std::ios::binary) << content;
    }
    const std::string& path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    std::string m_path;
};

} // namespace

TEST(FormPostHTTP, PiecesHaveTheSpecifiedBytes) {
    const std::string binary = allByteValues();
    // A text part is "--", the boundary, CRLF, the disposition line, a blank line, the value and a
    // CRLF; a file part adds the filename and an octet-stream type. Names and values go in as
    // given, with no escaping and no check for the boundary.
    expectPieces({
        {"boundary", FormPostHTTP::returnBoundary(), B},
        {"text field", FormPostHTTP::buildParameterPost("Smith", "LastName"),
         "--" + B + "\r\nContent-Disposition: form-data; name=\"LastName\"\r\n\r\nSmith\r\n"},
        {"empty value keeps its header lines, blank line and CRLF",
         FormPostHTTP::buildParameterPost("", "comment"),
         "--" + B + "\r\nContent-Disposition: form-data; name=\"comment\"\r\n\r\n\r\n"},
        {"quotes and line breaks in a value are written unchanged",
         FormPostHTTP::buildParameterPost("say \"hi\"\r\nnext\nline", "note"),
         "--" + B + "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nsay \"hi\"\r\nnext\nline\r\n"},
        {"a quote in a name is not escaped", FormPostHTTP::buildParameterPost("v", "a\"b"),
         "--" + B + "\r\nContent-Disposition: form-data; name=\"a\"b\"\r\n\r\nv\r\n"},
        {"the builder never looks at the boundary in a value",
         FormPostHTTP::buildParameterPost("--" + B + "--", "x"),
         "--" + B + "\r\nContent-Disposition: form-data; name=\"x\"\r\n\r\n--" + B + "--\r\n"},
        {"non-ASCII text is UTF-8 as given", FormPostHTTP::buildParameterPost("Müller 東京", "Name"),
         "--" + B + "\r\nContent-Disposition: form-data; name=\"Name\"\r\n\r\nMüller 東京\r\n"},
        {"file field with every byte value", FormPostHTTP::buildDataPostData(binary, "card.jpg", "image"),
         "--" + B +
             "\r\nContent-Disposition: form-data; name=\"image\"; filename=\"card.jpg\"\r\n"
             "Content-Type: application/octet-stream\r\n\r\n" +
             binary + "\r\n"},
        {"file field without bytes", FormPostHTTP::buildDataPostData("", "empty.pdf", "file"),
         "--" + B +
             "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"empty.pdf\"\r\n"
             "Content-Type: application/octet-stream\r\n\r\n\r\n"},
        {"closing delimiter has no CRLF after it", FormPostHTTP::buildClosingBoundary(), "--" + B + "--"},
        {"another boundary when asked", FormPostHTTP::buildParameterPost("v", "n", "XYZ"),
         "--XYZ\r\nContent-Disposition: form-data; name=\"n\"\r\n\r\nv\r\n"},
        {"closing delimiter with another boundary", FormPostHTTP::buildClosingBoundary("XYZ"), "--XYZ--"},
    });
}

TEST(FormPostHTTP, FileFieldCarriesTheWholeFileOrNothing) {
    // 256 byte values plus 100000 more bytes, so a large file must come through whole and in
    // order.
    const std::string content = allByteValues() + std::string(100000, 'z');
    const TempFile file(content);
    EXPECT_EQ(FormPostHTTP::buildFilePostData(file.path(), "scan.jpg", "image"),
              FormPostHTTP::buildDataPostData(content, "scan.jpg", "image"));

    QTemporaryDir dir;
    const std::string missing = dir.filePath("missing.jpg").toStdString();
    const std::string emptyField =
        "--" + B +
        "\r\nContent-Disposition: form-data; name=\"image\"; filename=\"scan.jpg\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n\r\n";
    // A missing file, or a folder given as the path, gives the file part with no bytes rather than
    // an error.
    EXPECT_EQ(FormPostHTTP::buildFilePostData(missing, "scan.jpg", "image"), emptyField);
    EXPECT_EQ(FormPostHTTP::buildFilePostData(dir.path().toStdString(), "scan.jpg", "image"), emptyField)
        << "a folder is no readable file";
}

// FormDataFormatter's text and file parts must equal FormPostHTTP's; only the charset header value
// and the opening delimiter are its own.
TEST(FormDataFormatter, PiecesHaveTheSpecifiedBytes) {
    const std::string binary = allByteValues();
    const TempFile file(binary);
    expectPieces({
        {"boundary", FormDataFormatter::boundaryString(), B},
        {"charset header value", FormDataFormatter::prepareCharset("utf-8"),
         "multipart/form-data; charset=utf-8; boundary=" + B},
        {"opening delimiter", FormDataFormatter::prepareBoundaryBeginner(), "--" + B + "\r\n"},
        {"text field", FormDataFormatter::preparePostString("12", "issueId"),
         FormPostHTTP::buildParameterPost("12", "issueId")},
        {"file field", FormDataFormatter::preparePostData(binary, "a.bin", "data"),
         FormPostHTTP::buildDataPostData(binary, "a.bin", "data")},
        {"file from a path", FormDataFormatter::preparePostFile(file.path(), "a.bin", "data"),
         FormPostHTTP::buildDataPostData(binary, "a.bin", "data")},
        {"closing delimiter", FormDataFormatter::prepareBoundaryEnder(), "--" + B + "--"},
        {"charset with another boundary", FormDataFormatter::prepareCharset("utf-8", "XYZ"),
         "multipart/form-data; charset=utf-8; boundary=XYZ"},
    });
}

TEST(FormField, TextFieldsFollowTheDictionaryOrderAndDescriptions) {
    // Values become text: 12 becomes "12", the number keeps "12.50" as written, null becomes "",
    // and true becomes "1". The fields follow the dictionary order.
    const Dictionary params{{"issueId", 12},
                            {"comment", "clean"},
                            {"price", Value::number("12.50")},
                            {"gone", nullptr},
                            {"flag", true}};
    const std::vector<FormField> expected{
        FormField::text("issueId", "12"), FormField::text("comment", "clean"),
        FormField::text("price", "12.50"), FormField::text("gone", ""), FormField::text("flag", "1")};
    EXPECT_EQ(FormField::textFields(params), expected);
}

TEST(FormField, FileAtReadsTheFileOnceOrGivesNoBytes) {
    const TempFile file("PDF bytes");
    EXPECT_EQ(FormField::fileAt("file", "r.pdf", file.path()), FormField::file("file", "r.pdf", "PDF bytes"));
    // An unreadable path still gives a file field, with empty bytes.
    EXPECT_EQ(FormField::fileAt("file", "r.pdf", file.path() + ".missing"),
              FormField::file("file", "r.pdf", ""));
}

// For the same fields, standard and bridge build the same body and differ only in the content
// type, where bridge adds charset=utf-8. With no fields, standard still sends the closing
// delimiter, while bridge sends no body at all.
TEST(MultipartForm, StandardAndBridgeLayouts) {
    const std::vector<FormField> two{FormField::text("A888", "dev-1"),
                                     FormField::file("img", "p.jpg", "\xff\xd8")};
    const std::string twoBody =
        "--" + B + "\r\nContent-Disposition: form-data; name=\"A888\"\r\n\r\ndev-1\r\n" + "--" + B +
        "\r\nContent-Disposition: form-data; name=\"img\"; filename=\"p.jpg\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n\xff\xd8\r\n" +
        "--" + B + "--";
    const std::string standardType = "multipart/form-data; boundary=" + B;
    const std::string bridgeType = "multipart/form-data; charset=utf-8; boundary=" + B;

    struct Case {
        const char* what;
        std::vector<FormField> fields;
        FormStyle style;
        std::string contentType;
        std::optional<std::string> body;
    } cases[] = {
        {"standard: fields in order, then the closing delimiter", two, FormStyle::Standard, standardType,
         twoBody},
        {"standard: no fields is the closing delimiter alone",
         {},
         FormStyle::Standard,
         standardType,
         "--" + B + "--"},
        {"bridge: fields and closing delimiter", two, FormStyle::Bridge, bridgeType, twoBody},
        {"bridge: no fields, no body at all", {}, FormStyle::Bridge, bridgeType, std::nullopt},
        {"bridge: one field",
         {FormField::text("issueId", "7")},
         FormStyle::Bridge,
         bridgeType,
         "--" + B + "\r\nContent-Disposition: form-data; name=\"issueId\"\r\n\r\n7\r\n--" + B + "--"},
    };
    for (const Case& c : cases) {
        const EncodedForm form = MultipartForm::encode(c.fields, c.style);
        EXPECT_EQ(form.contentType, c.contentType) << c.what;
        EXPECT_EQ(form.body, c.body) << c.what;
    }
}

// A content that holds the fixed boundary would let typed text end a part and add fields of its own; such a
// form goes out with a boundary that occurs nowhere in it, and the header names that boundary.
TEST(MultipartForm, ContentHoldingTheBoundaryGetsAnotherBoundary) {
    // A value that would close the current part and open a "Status" part if the fixed boundary
    // were kept.
    const std::string injected =
        "x\r\n--" + B + "\r\nContent-Disposition: form-data; name=\"Status\"\r\n\r\n2";
    struct Case {
        const char* what;
        FormField field;
    } cases[] = {
        {"text value", FormField::text("comment", injected)},
        {"bare boundary text in a value", FormField::text("comment", B)},
        {"field name", FormField::text("n" + B, "v")},
        {"file name", FormField::file("img", B + ".jpg", "bytes")},
        {"file bytes", FormField::file("img", "a.jpg", "\x01--" + B + "--\x02")},
    };
    for (const Case& c : cases) {
        for (FormStyle style : {FormStyle::Standard, FormStyle::Bridge}) {
            const std::vector<FormField> fields{FormField::text("A888", "dev"), c.field};
            const EncodedForm form = MultipartForm::encode(fields, style);
            // boundaryFor returns the boundary encode used. It must differ from B, start with B
            // followed by '-', be at most 70 characters long, and appear in no name or value.
            const std::string boundary = MultipartForm::boundaryFor(fields);
            ASSERT_NE(boundary, B) << c.what;
            // rfind starting at position 0 can only match at the start, so this tests for a
            // prefix.
            EXPECT_EQ(boundary.rfind(B + "-", 0), 0u) << c.what << ": " << boundary;
            EXPECT_LE(boundary.size(), 70u) << "longest boundary a peer must accept";
            for (const FormField& f : fields) {
                EXPECT_EQ(f.name.find(boundary), std::string::npos) << c.what;
                EXPECT_EQ(f.value.find(boundary), std::string::npos) << c.what;
            }
            // Rebuilds the expected form from the single-piece builders, using the boundary read
            // from the content type after its last '='.
            const EncodedForm expected = [&] {
                const std::string b = form.contentType.substr(form.contentType.rfind('=') + 1);
                std::string body = FormPostHTTP::buildParameterPost("dev", "A888", b);
                body += c.field.isFile() ? FormPostHTTP::buildDataPostData(c.field.value, *c.field.fileName,
                                                                           c.field.name, b)
                                         : FormPostHTTP::buildParameterPost(c.field.value, c.field.name, b);
                body += FormPostHTTP::buildClosingBoundary(b);
                const std::string type = style == FormStyle::Standard
                                             ? "multipart/form-data; boundary=" + b
                                             : FormDataFormatter::prepareCharset("utf-8", b);
                return EncodedForm{type, body};
            }();
            EXPECT_EQ(form.contentType, expected.contentType) << c.what;
            EXPECT_EQ(form.body, expected.body) << c.what;
            EXPECT_NE(form.contentType.find(B + "-"), std::string::npos) << c.what;
        }
    }
}

// Matching is exact and case-sensitive. One character short, all uppercase, a last character
// changed, or a space inserted does not count as the boundary, so the fixed boundary stays.
TEST(MultipartForm, NearMissesKeepTheFixedBoundary) {
    const std::vector<FormField> fields{FormField::text("v", "0xSbGiHwHaDfJw"),
                                        FormField::text("w", "0XSBGIHWHADFJWS"),
                                        FormField::file("f", "--0xSbGiHwHaDfJwx", "0xSbGiHwHaDf JwS")};
    EXPECT_EQ(MultipartForm::boundaryFor(fields), B);
    EXPECT_EQ(MultipartForm::encode(fields, FormStyle::Standard).contentType,
              "multipart/form-data; boundary=" + B);
}
