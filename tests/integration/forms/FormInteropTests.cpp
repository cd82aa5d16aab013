/*
 * Posts forms through ServerConnection::postForm, with CurlTransport underneath, into a local
 * server, then compares the parts cpp-httplib's multipart parser hands the handler with the fields
 * that were sent. Between the connection and the wire, EpilogueAddingTransport records each
 * request and appends CR LF to its body. The fixture's HostDirectory resolves only the ServiceHost
 * key, to this server. Every post clears the last parsed result first, so an empty result means
 * the parser refused the body and the handler never ran. Other tests send bodies built directly
 * with FormPostHTTP and the fixed boundary B over the wire, with no shim.
 */
#include "CurlTransport.h"
#include "FormPostHTTP.h"
#include "LocalHttpServer.h"
#include "net/IdentityFields.h"
#include "net/ServerConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace hallwise;
using hallwise::test::LocalHttpServer;

// Forms posted through the real access point and CurlTransport, read back by cpp-httplib's multipart parser
// (a peer that knows nothing of our builders).

namespace {

// The boundary the FormPostHTTP builders use: their bodies parse under a Content-Type naming B,
// and Bridge-style posts are expected to announce it. Tests put it inside values to check that
// such content is still sent safely.
const std::string B = "0xSbGiHwHaDfJwS";

enum class Outcome {
    Arrives,         ///< every field, file name and byte as sent, nothing more
    RefusedByParser, ///< the server's parser rejects the body (the handler never runs)
    Misread,         ///< parsed, but into other fields than were sent
};

// Gives each outcome a word so the table loop's EXPECT_EQ prints mismatches readably; the final
// "?" covers values outside the three enumerators.
const char* outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Arrives:
        return "arrives";
    case Outcome::RefusedByParser:
        return "refused by the parser";
    case Outcome::Misread:
        return "misread";
    }
    return "?";
}

// fields is httplib's multimap of every parsed part, text fields included, keyed by part name, so
// repeated names keep separate entries.
struct Received {
    std::string contentType;
    httplib::MultipartFormDataMap fields;
};

std::string allByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    return bytes;
}

// The fixed seed 42 makes every run send the same bytes, so a failure repeats; the low 8 bits of
// each draw become one byte.
std::string randomBytes(std::size_t size) {
    std::mt19937 random(42);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xff);
    return bytes;
}

// Fields run item0 to item(count-1) with values "value 0" and so on, so each name is distinct and
// each value differs.
std::vector<FormField> manyFields(int count) {
    std::vector<FormField> fields;
    for (int i = 0; i < count; ++i)
        fields.push_back(FormField::text("item" + std::to_string(i), "value " + std::to_string(i)));
    return fields;
}

// Every sent field has its own received counterpart (same name, file name, bytes and part type), and no
// received field is left over.
bool arrivedExactly(const std::vector<FormField>& sent, httplib::MultipartFormDataMap received) {
    // received is a copy so matches can be erased; each sent field must find an unused entry with
    // the same name, content and file name (empty for a text field) and a part type of
    // application/octet-stream for files or empty for text. Two sent fields named "a" therefore
    // need two received "a" entries.
    for (const FormField& field : sent) {
        auto [first, last] = received.equal_range(field.name);
        auto match = std::find_if(first, last, [&field](const auto& entry) {
            const httplib::MultipartFormData& got = entry.second;
            return got.content == field.value && got.filename == field.fileName.value_or("") &&
                   got.content_type == (field.isFile() ? "application/octet-stream" : "");
        });
        if (match == last)
            return false;
        // Erasing the match stops one received part from satisfying two sent fields with identical
        // contents.
        received.erase(match);
    }
    // Leftover entries are parts nobody sent, such as a field split out of a value.
    return received.empty();
}

// This httplib (0.11.4) refuses a multipart body unless CR LF follows the closing delimiter; the format
// leaves it out, which RFC 2046 allows. Between the access point
// and the wire this shim keeps the request exactly as the access point made it and adds that CR LF, so the
// parser can be asked about everything else. SpecifiedBodiesThisHttplibRefuses shows the refusal itself.
class EpilogueAddingTransport : public Transport {
public:
    // Keeps only a reference, so the wrapped transport must outlive the shim; in the fixture, wire
    // is declared before shim and is therefore built first and destroyed last.
    explicit EpilogueAddingTransport(Transport& wire)
        : m_wire(wire) {}

    TransportResult send(const TransportRequest& request) override {
        {
            std::lock_guard lock(m_mutex);
            // Records the request before CR LF is added, so tests inspect the bytes the access
            // point produced rather than the altered copy.
            m_lastRequest = request;
        }
        TransportRequest onWire = request;
        // Only a present body is extended; a request without a body passes through unchanged.
        if (onWire.body)
            *onWire.body += "\r\n";
        return m_wire.send(onWire);
    }

    TransportRequest lastRequest() {
        std::lock_guard lock(m_mutex);
        return m_lastRequest;
    }

private:
    Transport& m_wire;
    std::mutex m_mutex;
    TransportRequest m_lastRequest;
};

// Members are built in declaration order: server, wire, shim wrapping wire, then connection over
// shim. The HostDirectory lambda captures this and calls server.url at lookup time.
class FormInterop : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler runs only when httplib's parser accepted the body.
        server.server().Post("/form.php", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            parsed = Received{req.get_header_value("Content-Type"), req.files};
            res.set_content("OK", "text/plain");
        });
        server.start();
    }

    void forget() {
        std::lock_guard lock(mutex);
        parsed.reset();
    }

    std::optional<Received> lastParsed() {
        std::lock_guard lock(mutex);
        return parsed;
    }

    // Posts through the access point; what httplib parsed, or nothing when it refused the body.
    std::optional<Received> post(const std::vector<FormField>& fields, FormStyle style) {
        // Clearing first keeps a result left from an earlier case from being mistaken for this
        // one's.
        forget();
        FormPostOptions options;
        options.style = style;
        // The ServiceHost role resolves through the fixture's HostDirectory to the server's root
        // URL, where /form.php is served.
        const NetResult<std::string> answer =
            connection.postForm(HostRole::ServiceHost, "/form.php", fields, options);
        EXPECT_TRUE(answer.ok()) << answer.failure().message;
        const std::optional<std::string> sent = shim.lastRequest().body;
        // Reads the recorded body, before the shim's CR LF, and expects it to end with "--",
        // meaning the closing delimiter is the last thing the access point writes.
        EXPECT_TRUE(sent && sent->ends_with("--")) << "the access point closes the form itself";
        return lastParsed();
    }

    // Sends a body straight to the server, as it is.
    std::optional<Received> postRaw(const std::string& body, const std::string& contentType) {
        forget();
        TransportRequest request;
        request.method = "POST";
        request.url = server.url("/form.php");
        request.headers = {{"Content-Type", contentType}};
        request.body = body;
        // Goes straight through wire, bypassing the shim, so nothing is appended and the caller
        // controls every byte; send is expected to succeed even when the parser refuses, since a
        // refused body is still answered over HTTP.
        EXPECT_TRUE(wire.send(request).ok());
        return lastParsed();
    }

    LocalHttpServer server;
    CurlTransport wire;
    EpilogueAddingTransport shim{wire};
    ServerConnection connection{shim,
                                HostDirectory([this](std::string_view key) -> std::optional<std::string> {
                                    // Only this key resolves; any other role key yields nullopt.
                                    if (key == "ServiceHost")
                                        return server.url("/");
                                    return std::nullopt;
                                })};
    std::mutex mutex;
    std::optional<Received> parsed;
};

} // namespace

TEST_F(FormInterop, FieldsArriveAsSent) {
    // Plain text followed by a full delimiter line with B, a Content-Disposition header for a
    // field named Status and the value 2: exactly what a separate part looks like on the wire.
    const std::string injected =
        "note\r\n--" + B + "\r\nContent-Disposition: form-data; name=\"Status\"\r\n\r\n2";
    // Each row pins how the peer reads one form; reason is printed with a mismatch and explains
    // rows where the received parts differ from the sent ones or could be expected to.
    struct Case {
        const char* what;
        std::vector<FormField> fields;
        FormStyle style;
        Outcome outcome;
        const char* reason; // why the peer reads it otherwise than it was sent
    } cases[] = {
        {"identity fields and plain text",
         {FormField::text("A888", "dev-1"), IdentityFields::location("Grand"),
          FormField::text("RoomNumber", "1203")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"quotes in a value",
         {FormField::text("comment", "He said \"hi\" and 'bye'")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"CR LF, lone LF and lone CR in a value",
         {FormField::text("comment", "line1\r\nline2\nline3\rline4")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"value ending in CR LF and dashes",
         {FormField::text("comment", "end\r\n--\r\n")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"non-ASCII text",
         {FormField::text("LastName", "Müller-Łukasz 東京 😀")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"empty values",
         {FormField::text("comment", ""), FormField::text("trade", "")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"binary file with every byte value",
         {FormField::file("image", "card.jpg", allByteValues())},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"empty file (what an unreadable path gives)",
         {FormField::file("image", "missing.jpg", "")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"one megabyte of random bytes",
         {FormField::text("UID", "dev-1"), FormField::file("file", "p.pdf", randomBytes(1 << 20))},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"file bytes with a near boundary",
         {FormField::file("f", "a.bin", "\r\n--0xSbGiHwHaDfJw\r\n--\r\n")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"value containing the boundary text (safe form)",
         {FormField::text("comment", "see " + B + " here")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"value that carries a whole extra part (safe form)",
         {FormField::text("comment", injected), FormField::text("RoomNumber", "7")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"file bytes holding the closing delimiter (safe form)",
         {FormField::file("f", "a.bin", "\r\n--" + B + "--\r\n")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"bridge style with charset",
         {FormField::text("issueId", "12"), FormField::text("comment", "Müll")},
         FormStyle::Bridge,
         Outcome::Arrives,
         ""},
        {"bridge style holding the boundary (safe form)",
         {FormField::text("comment", injected)},
         FormStyle::Bridge,
         Outcome::Arrives,
         ""},
        {"two hundred fields", manyFields(200), FormStyle::Standard, Outcome::Arrives, ""},
        {"non-ASCII names and file name",
         {FormField::file("Größe", "Rechnung ü.pdf", "%PDF")},
         FormStyle::Standard,
         Outcome::Arrives,
         ""},
        {"quote inside a name",
         {FormField::text("a\"b", "v")},
         FormStyle::Standard,
         Outcome::Arrives,
         "written unescaped, but the peer takes the last quote of the line as the end"},
        {"quote inside a file name",
         {FormField::file("img", "x\"y.jpg", "z")},
         FormStyle::Standard,
         Outcome::Arrives,
         "as above"},
        {"name that holds '\"; filename=\"'",
         {FormField::text("a\"; filename=\"b", "v")},
         FormStyle::Standard,
         Outcome::Misread,
         "the unescaped name reads as name \"a\" with file name \"b\": the format has no escaping for names"},
        {"CR LF inside a name",
         {FormField::text("a\r\nb", "v")},
         FormStyle::Standard,
         Outcome::Misread,
         "the line break ends the Content-Disposition header inside the name: the value arrives without a "
         "name"},
    };
    for (const Case& c : cases) {
        const std::optional<Received> got = post(c.fields, c.style);
        // Absent result means refused; otherwise an exact match is an arrival, and anything else,
        // such as an extra or renamed part, is a misread.
        const Outcome outcome = !got                                    ? Outcome::RefusedByParser
                                : arrivedExactly(c.fields, got->fields) ? Outcome::Arrives
                                                                        : Outcome::Misread;
        EXPECT_EQ(outcomeName(outcome), std::string(outcomeName(c.outcome))) << c.what << " — " << c.reason;
        // Only Bridge-style posts must announce charset=utf-8 before the boundary; comparing a
        // prefix lets any parameters after the boundary pass.
        if (got && c.style == FormStyle::Bridge) {
            const std::string prefix = "multipart/form-data; charset=utf-8; boundary=" + B;
            EXPECT_EQ(got->contentType.substr(0, prefix.size()), prefix) << c.what;
        }
    }
}

// What this httplib cannot read of the specified bytes, each with the reason. The rows pin the peer's
// behaviour: a change of the parser shows up here instead of going unnoticed.
TEST_F(FormInterop, SpecifiedBodiesThisHttplibRefuses) {
    // These bodies are sent raw through postRaw, so no CR LF is appended and each row shows the
    // parser's own refusal.
    const std::string type = "multipart/form-data; boundary=" + B;
    const std::string field = FormPostHTTP::buildParameterPost("1203", "RoomNumber");
    struct Case {
        const char* what;
        std::string body;
        const char* reason;
    } cases[] = {
        {"a form exactly as specified", field + FormPostHTTP::buildClosingBoundary(),
         "httplib 0.11.4 wants CR LF after the closing delimiter; RFC 2046 makes it optional"},
        {"a form without fields: the closing delimiter alone", FormPostHTTP::buildClosingBoundary(),
         "httplib 0.11.4 wants at least one part"},
        {"the closing delimiter alone, with CR LF", FormPostHTTP::buildClosingBoundary() + "\r\n",
         "httplib 0.11.4 wants at least one part"},
    };
    // Every row must leave no parsed result, that is, the handler never ran.
    for (const Case& c : cases)
        EXPECT_FALSE(postRaw(c.body, type)) << c.what << " — " << c.reason;
    // The same field with the closing delimiter plus CR LF is accepted, so the refusals come from
    // the missing CR LF or the missing part, not from the field itself.
    EXPECT_TRUE(postRaw(field + FormPostHTTP::buildClosingBoundary() + "\r\n", type))
        << "the parser itself works";
}

// Why a content holding the boundary gets another one: with the fixed boundary, typed text adds a field.
TEST_F(FormInterop, FixedBoundaryWouldLetTypedTextAddAField) {
    const std::string typed =
        "late checkout\r\n--" + B + "\r\nContent-Disposition: form-data; name=\"Status\"\r\n\r\n2";
    // Built with the fixed boundary, the delimiter line inside typed text closes the comment part
    // early and starts a Status part with the value 2.
    const std::string specified =
        FormPostHTTP::buildParameterPost(typed, "comment") + FormPostHTTP::buildClosingBoundary() + "\r\n";
    const std::optional<Received> unsafe = postRaw(specified, "multipart/form-data; boundary=" + B);
    ASSERT_TRUE(unsafe);
    EXPECT_EQ(unsafe->fields.count("Status"), 1u) << "the peer sees a field nobody meant to send";

    // Through postForm, the same text arrives as one comment field with the delimiter text kept
    // inside its value, and no Status part appears.
    const std::optional<Received> safe = post({FormField::text("comment", typed)}, FormStyle::Standard);
    ASSERT_TRUE(safe);
    EXPECT_EQ(safe->fields.count("Status"), 0u);
    EXPECT_TRUE(arrivedExactly({FormField::text("comment", typed)}, safe->fields));
}
