/*
 * Exercises ServerConnection and HostDirectory against a RecordingTransport, which queues canned
 * answers or failures and records each request sent. The fixture's directory resolves three
 * settings keys: a service host with a trailing slash, a check-out host with a site path, and a
 * check-in host that is only blanks. The tests follow each request from role and path through URL
 * joining and the multipart body to the transport, then map the recorded status or failure back
 * into a NetResult. They also cover refusal before sending, UTF-8 decoding of text answers, the
 * bridge style, boundary replacement, GET downloads with escaped queries, and the identity form
 * fields.
 */
#include "net/ServerConnection.h"
#include "FormPostHTTP.h"
#include "RecordingTransport.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace hallwise;
using hallwise::test::RecordingTransport;

namespace {

// The multipart boundary the tests expect in the Content-Type header and in the body whenever no
// field value contains it.
const std::string B = "0xSbGiHwHaDfJwS";

// std::less<> makes the map transparent, so find takes the string_view key without building a
// string. An unknown key yields nullopt, which the connection treats as a role with no URL.
HostDirectory directory(std::map<std::string, std::string, std::less<>> urls) {
    return HostDirectory([urls = std::move(urls)](std::string_view key) -> std::optional<std::string> {
        const auto it = urls.find(key);
        if (it == urls.end())
            return std::nullopt;
        return it->second;
    });
}

class ServerConnectionTest : public ::testing::Test {
protected:
    // The connection's own convention is tried on hand-made forms.
    ServerConnectionTest() { transport.setDeviceFieldsChecked(false); }

    RecordingTransport transport;
    // CheckInHost holds only blanks, so after trimming it resolves to no URL, just like
    // BridgeHost, which is absent from the map; RoleWithoutUrlFailsWithoutSending relies on both.
    ServerConnection connection{transport, directory({{"ServiceHost", "https://service.example/"},
                                                      {"CheckOutHost", "https://checkout.example/site"},
                                                      {"CheckInHost", "   "}})};
};

} // namespace

TEST(HostDirectory, JoinsBaseAndPathWithOneSlash) {
    struct Case {
        const char* base;
        const char* path;
        const char* url;
    } cases[] = {
        {"https://h.example", "/form.php", "https://h.example/form.php"},
        {"https://h.example/", "/form.php", "https://h.example/form.php"},
        {"https://h.example//", "/form.php", "https://h.example/form.php"},
        {"https://h.example/site", "form.php", "https://h.example/site/form.php"},
        {"https://h.example/site/", "/a/b.php?ID=1&EMAIL=x", "https://h.example/site/a/b.php?ID=1&EMAIL=x"},
        {"http://10.0.0.5:8080", "/getGDList.php", "http://10.0.0.5:8080/getGDList.php"},
        {"https://h.example/", "", "https://h.example/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HostDirectory::joinUrl(c.base, c.path), c.url) << c.base << " + " << c.path;
}

TEST(HostDirectory, ReadsEachRoleUnderItsSettingsKey) {
    std::vector<std::string> asked;
    // The lookup records each key it is asked for and answers with surrounding blanks and a
    // newline, so the check on baseUrl shows those are trimmed away.
    const HostDirectory hosts([&asked](std::string_view key) -> std::optional<std::string> {
        asked.emplace_back(key);
        return " http://" + std::string(key) + ".example\n";
    });
    for (HostRole role : allHostRoles)
        EXPECT_EQ(hosts.baseUrl(role), "http://" + std::string(hostRoleSettingsKey(role)) + ".example");
    // The recorded keys pin both the settings key of each role and the order in which allHostRoles
    // lists the roles.
    EXPECT_EQ(asked, (std::vector<std::string>{"ServiceHost", "CheckInHost", "CheckOutHost", "IPAddress",
                                               "BridgeHost", "PrintServiceHost", "EncoderBridge"}));
    EXPECT_FALSE(HostDirectory(nullptr).baseUrl(HostRole::ServiceHost)) << "no lookup is no URL, not a crash";
}

// A form post is a POST whose body has one part per field in the order given. Each part is a
// Content-Disposition line, a blank line and the raw value; the quote in O"Brien is not escaped.
// The body ends with the closing delimiter, and the defaults are a 60-second timeout and
// defaultAnswerLimit.
TEST_F(ServerConnectionTest, PostFollowsTheRequestConvention) {
    transport.queueAnswer(200, "OK");
    const NetResult<std::string> answer =
        connection.postForm(HostRole::ServiceHost, "/checkout.php",
                            {IdentityFields::location("Hotel"), FormField::text("UDID", "dev-1"),
                             FormField::text("LastName", "O\"Brien")});

    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer.value(), "OK");
    const TransportRequest request = transport.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "https://service.example/checkout.php");
    EXPECT_EQ(request.headers, (HttpHeaders{{"Content-Type", "multipart/form-data; boundary=" + B}}));
    EXPECT_EQ(request.body,
              "--" + B + "\r\nContent-Disposition: form-data; name=\"location\"\r\n\r\nHotel\r\n" + "--" + B +
                  "\r\nContent-Disposition: form-data; name=\"UDID\"\r\n\r\ndev-1\r\n" + "--" + B +
                  "\r\nContent-Disposition: form-data; name=\"LastName\"\r\n\r\nO\"Brien\r\n" + "--" + B +
                  "--");
    EXPECT_EQ(request.timeout, std::chrono::seconds(60));
    EXPECT_EQ(request.answerLimit, defaultAnswerLimit);
}

// With no fields the body is only the closing delimiter, and the check-out base's site path stays
// in front of the page path.
TEST_F(ServerConnectionTest, EmptyFormIsTheClosingDelimiterAlone) {
    transport.queueAnswer(200, "[]");
    ASSERT_TRUE(connection.postForm(HostRole::CheckOutHost, "/menu/menuDLAuto.php", {}).ok());
    EXPECT_EQ(transport.lastRequest().url, "https://checkout.example/site/menu/menuDLAuto.php");
    EXPECT_EQ(transport.lastRequest().body, "--" + B + "--");
}

// FormPostOptions hands its timeout and answerLimit straight to the transport request.
TEST_F(ServerConnectionTest, TimeOutAndAnswerLimitCanBeOverridden) {
    transport.queueAnswer(200, "[]");
    FormPostOptions options;
    options.timeout = std::chrono::seconds(5);
    options.answerLimit = 1024;
    ASSERT_TRUE(connection.postForm(HostRole::ServiceHost, "/front_list.php", {}, options).ok());
    EXPECT_EQ(transport.lastRequest().timeout, std::chrono::seconds(5));
    EXPECT_EQ(transport.lastRequest().answerLimit, 1024u);
}

// A server that refused or failed the exchange did not take it, whatever its body says; any other status
// hands the body over (redirects are not followed).
TEST_F(ServerConnectionTest, ErrorStatusesAreFailuresAndOtherStatusesHandTheBodyOver) {
    struct Case {
        int status;
        bool taken;
    };
    // Each status is tried twice: once as a form post whose answer also carries a Location header,
    // and once as a download. 399 is still taken and 400 is the first refused status, so 302 with
    // its Location still yields the body.
    for (const Case c : {Case{200, true}, Case{204, true}, Case{302, true}, Case{399, true}, Case{400, false},
                         Case{404, false}, Case{500, false}, Case{503, false}}) {
        SCOPED_TRACE(c.status);
        const std::string body = "body of " + std::to_string(c.status);
        transport.queueAnswer(c.status, body, {{"Location", "https://elsewhere/"}});
        const NetResult<std::string> posted = connection.postForm(HostRole::ServiceHost, "/form.php", {});
        transport.queueAnswer(c.status, body);
        const NetResult<Bytes> downloaded = connection.downloadFrom("https://checkout.example/x.png");
        ASSERT_EQ(posted.ok(), c.taken);
        ASSERT_EQ(downloaded.ok(), c.taken);
        if (c.taken) {
            EXPECT_EQ(posted.value(), body);
            EXPECT_EQ(downloaded.value().data, body);
        } else {
            EXPECT_EQ(posted.failure().kind, TransportErrorKind::HttpError);
            EXPECT_EQ(downloaded.failure().kind, TransportErrorKind::HttpError);
        }
    }
}

TEST_F(ServerConnectionTest, TransportErrorsAreFailures) {
    for (TransportErrorKind kind :
         {TransportErrorKind::NoConnection, TransportErrorKind::TimedOut, TransportErrorKind::TlsFailure,
          TransportErrorKind::TooLarge, TransportErrorKind::BadUrl, TransportErrorKind::Failed}) {
        // A queued transport failure reaches the caller with its kind and message intact, so the
        // result compares equal to what the transport reported.
        transport.queueFailure(kind, "boom");
        const NetResult<std::string> answer = connection.postForm(HostRole::ServiceHost, "/form.php", {});
        ASSERT_FALSE(answer.ok());
        EXPECT_EQ(answer.failure(), (TransportFailure{kind, "boom"}));
    }
}

TEST_F(ServerConnectionTest, RoleWithoutUrlFailsWithoutSending) {
    // Both roles fail with BadUrl, and the message contains the role's settings key. A
    // requestCount of zero at the end proves the check happens before the transport is called, for
    // posts and downloads alike.
    for (HostRole role : {HostRole::CheckInHost, HostRole::BridgeHost}) {
        const NetResult<std::string> answer = connection.postForm(role, "/preview/list_json.php", {});
        ASSERT_FALSE(answer.ok());
        EXPECT_EQ(answer.failure().kind, TransportErrorKind::BadUrl);
        EXPECT_NE(answer.failure().message.find(hostRoleSettingsKey(role)), std::string::npos);
        const NetResult<Bytes> picture = connection.download(role, "/menu/images/a/b.png");
        ASSERT_FALSE(picture.ok());
        EXPECT_EQ(picture.failure().kind, TransportErrorKind::BadUrl);
    }
    EXPECT_EQ(transport.requestCount(), 0u);
}

// A site directory fills its page's path as it is, so anything but one plain segment is refused before a
// byte is sent, for answers as text and as bytes alike; a plain one is sent.
TEST_F(ServerConnectionTest, ASegmentThatIsNoPlainPathSegmentFailsWithoutSending) {
    // Each refused segment is one that PathSegment::isPlain rejects; the whole failure is
    // compared, message included.
    for (const char* segment : {"", "..", "a/b", "demo?x=", "demo#top", "%2e%2e"}) {
        SCOPED_TRACE(segment);
        const TransportFailure refused{TransportErrorKind::BadUrl, "no plain path segment"};
        const NetResult<std::string> answer = connection.post(Endpoints::serviceInProgress, {}, segment);
        ASSERT_FALSE(answer.ok());
        EXPECT_EQ(answer.failure(), refused);
        const NetResult<Bytes> picture = connection.postForBytes(Endpoints::checkInImage, {}, segment);
        ASSERT_FALSE(picture.ok());
        EXPECT_EQ(picture.failure(), refused);
    }
    EXPECT_EQ(transport.requestCount(), 0u);

    // A plain segment replaces the placeholder, so the service base plus
    // "/grand-hotel_2/ipad_inprogress.php" is what the transport receives.
    transport.queueAnswer(200, "1");
    ASSERT_TRUE(connection.post(Endpoints::serviceInProgress, {}, "grand-hotel_2").ok());
    EXPECT_EQ(transport.lastRequest().url, "https://service.example/grand-hotel_2/ipad_inprogress.php");
    transport.queueAnswer(200, "[]");
    EXPECT_TRUE(connection.post(Endpoints::checkOutList, {}).ok()) << "a path without a segment needs none";
}

// Text answers are checked as UTF-8. Valid sequences, a byte-order mark and NUL bytes pass
// through, and invalid parts become U+FFFD (EF BF BD). A sequence cut off at the end yields one
// replacement, while an overlong form, a surrogate or a code point above U+10FFFF yields one per
// byte: F4 90 80 80 gives four. The later cases pass sixteen bytes so that the word-wise ASCII
// scan meets invalid bytes and multi-byte sequences at and across word edges.
TEST_F(ServerConnectionTest, AnswersAreDecodedAsUtf8) {
    struct Case {
        const char* what;
        std::string body;
        std::string text;
    } cases[] = {
        {"ASCII", "{\"a\":1}", "{\"a\":1}"},
        {"non-ASCII stays as it is", "Zürich 東京 😀", "Zürich 東京 😀"},
        {"a byte-order mark is kept", "\xEF\xBB\xBFOK", "\xEF\xBB\xBFOK"},
        {"NUL bytes survive", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"an invalid byte becomes U+FFFD", "caf\xE9!", "caf\xEF\xBF\xBD!"},
        {"a cut sequence becomes U+FFFD", "ab\xE6\x9D", "ab\xEF\xBF\xBD"},
        {"overlong form: one U+FFFD per byte", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate: one U+FFFD per byte", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80x", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx"},
        {"largest code point is valid", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"stray continuation byte",
         "a\x80"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"empty", "", ""},
        // Long texts are checked eight bytes at a time while they stay ASCII.
        {"an invalid byte after a long ASCII run", "0123456789abcdef\xE9!", "0123456789abcdef\xEF\xBF\xBD!"},
        {"an invalid byte inside a word of ASCII",
         "01234\xFF"
         "6789abcdefgh",
         "01234\xEF\xBF\xBD"
         "6789abcdefgh"},
        {"sequences across words stay",
         "0123456\xC3\xA9"
         "89abcdef\xE6\x9D\xB1",
         "0123456\xC3\xA9"
         "89abcdef\xE6\x9D\xB1"},
        {"a sequence cut at the end of a long text", "0123456789abcdef\xE6\x9D",
         "0123456789abcdef\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        transport.queueAnswer(200, c.body);
        const NetResult<std::string> answer = connection.postForm(HostRole::ServiceHost, "/form.php", {});
        ASSERT_TRUE(answer.ok()) << c.what;
        EXPECT_EQ(answer.value(), c.text) << c.what;
    }
}

// Bridge style puts charset=utf-8 before the boundary and sends no body at all for an empty form,
// whereas the default style sends a lone closing delimiter. A non-empty form matches the
// FormPostHTTP helpers with their default boundary, and the integer 4 from the Dictionary goes out
// as the text "4".
TEST_F(ServerConnectionTest, BridgeStyleNamesTheCharsetAndOmitsAnEmptyBody) {
    FormPostOptions bridge;
    bridge.style = FormStyle::Bridge;
    transport.queueAnswer(200, "[]");
    transport.queueAnswer(200, "{}");
    ASSERT_TRUE(
        connection.postFormTo("http://bridge.example/hotsos/Hallwise/ServiceOrderStatus.php", {}, bridge));
    ASSERT_TRUE(connection.postFormTo("http://bridge.example/hotsos/Hallwise/ServiceOrderStatus.php",
                                      FormField::textFields(Dictionary{{"issueId", 4}}), bridge));

    const std::vector<TransportRequest> sent = transport.requests();
    ASSERT_EQ(sent.size(), 2u);
    for (const TransportRequest& request : sent) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.url, "http://bridge.example/hotsos/Hallwise/ServiceOrderStatus.php");
        EXPECT_EQ(request.headers,
                  (HttpHeaders{{"Content-Type", "multipart/form-data; charset=utf-8; boundary=" + B}}));
        EXPECT_EQ(request.timeout, std::chrono::seconds(60));
    }
    EXPECT_EQ(sent[0].body, std::nullopt);
    EXPECT_EQ(sent[1].body,
              FormPostHTTP::buildParameterPost("4", "issueId") + FormPostHTTP::buildClosingBoundary());
}

// The typed comment holds the default boundary followed by a forged part header, so sending it
// under B would split it into an extra Status field. The connection picks another boundary and
// names it in the header, and the body must equal the helper output built with that boundary.
TEST_F(ServerConnectionTest, HeaderNamesTheSafeBoundaryWhenAValueHoldsTheFixedOne) {
    transport.queueAnswer(200, "OK");
    const std::string typed =
        "note\r\n--" + B + "\r\nContent-Disposition: form-data; name=\"Status\"\r\n\r\n2";
    ASSERT_TRUE(connection.postForm(HostRole::ServiceHost, "/form.php", {FormField::text("comment", typed)}));

    const TransportRequest request = transport.lastRequest();
    ASSERT_EQ(request.headers.size(), 1u);
    const std::string prefix = "multipart/form-data; boundary=";
    // rfind with position 0 returns 0 only when the header value starts with the prefix.
    ASSERT_EQ(request.headers[0].second.rfind(prefix, 0), 0u);
    const std::string boundary = request.headers[0].second.substr(prefix.size());
    EXPECT_NE(boundary, B);
    EXPECT_EQ(request.body, FormPostHTTP::buildParameterPost(typed, "comment", boundary) +
                                FormPostHTTP::buildClosingBoundary(boundary));
}

// Three outcomes are queued and consumed one per request, in order. The PNG bytes, NUL and 0xFF
// included, come back unchanged; the 404 page becomes HttpError; the TimedOut failure surfaces as
// it is. The GET carries no headers and no body.
TEST_F(ServerConnectionTest, DownloadIsAPlainGetReturningTheBytes) {
    const std::string png("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    transport.queueAnswer(200, png);
    transport.queueAnswer(404, "<html>not found</html>");
    transport.queueFailure(TransportErrorKind::TimedOut);

    const NetResult<Bytes> picture =
        connection.download(HostRole::CheckOutHost, "/menu/images/Site/pool.png");
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.value().data, png);
    const TransportRequest request = transport.lastRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, "https://checkout.example/site/menu/images/Site/pool.png");
    EXPECT_TRUE(request.headers.empty());
    EXPECT_EQ(request.body, std::nullopt);
    EXPECT_EQ(request.timeout, std::chrono::seconds(60));

    const NetResult<Bytes> errorPage = connection.downloadFrom("https://checkout.example/x.png");
    ASSERT_FALSE(errorPage.ok());
    EXPECT_EQ(errorPage.failure().kind, TransportErrorKind::HttpError);

    const NetResult<Bytes> failed = connection.download(HostRole::CheckOutHost, "/x.png");
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.failure().kind, TransportErrorKind::TimedOut);
}

// An endpoint's GET fills its query values percent-encoded: reserved characters, blanks and non-ASCII
// bytes cannot change the query; the answer comes back as text, an error status as a failure.
TEST_F(ServerConnectionTest, EndpointGetEscapesEachValueAndReturnsTheAnswerAsText) {
    // The last constructor argument, 8, is the endpoint's answer limit. It reaches the transport
    // as answerLimit: the six-byte "found\xff" fits, while the 20-byte answer at the end comes
    // back as TooLarge.
    const Endpoint page{HostRole::ServiceHost, "GET", "/find.asp?ID={}&EMAIL={}", DeviceIdField::None, 8};
    const struct {
        const char* name;
        std::vector<std::string> values;
        const char* url;
    } cases[] = {
        {"plain",
         {"204817", "ann@example.com"},
         "https://service.example/find.asp?ID=204817&EMAIL=ann%40example.com"},
        {"reserved characters",
         {"1&EMAIL=x", "a+b=c#d?e/f"},
         "https://service.example/find.asp?ID=1%26EMAIL%3Dx&EMAIL=a%2Bb%3Dc%23d%3Fe%2Ff"},
        {"blank, percent and non-ASCII",
         {"2 0%", "zo\xC3\xAB"},
         "https://service.example/find.asp?ID=2%200%25&EMAIL=zo%C3%AB"},
        {"empty and missing", {""}, "https://service.example/find.asp?ID=&EMAIL="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        transport.queueAnswer(200, "found\xff");
        const NetResult<std::string> answer = connection.get(page, c.values);
        ASSERT_TRUE(answer.ok());
        EXPECT_EQ(answer.value(), "found\xEF\xBF\xBD") << "decoded as UTF-8";
        const TransportRequest request = transport.lastRequest();
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.url, c.url);
        EXPECT_EQ(request.body, std::nullopt);
        EXPECT_EQ(request.answerLimit, 8u);
    }

    // A 500 status is a failure even though its body reads "good".
    transport.queueAnswer(500, "good");
    const NetResult<std::string> refused = connection.get(page, {"1", "a"});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().kind, TransportErrorKind::HttpError);

    transport.queueAnswer(200, "a much longer answer");
    const NetResult<std::string> tooLarge = connection.get(page, {"1", "a"});
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_EQ(tooLarge.failure().kind, TransportErrorKind::TooLarge);
}

// The device field's name depends on the endpoint: A888, UDID or UID for the three shown. The
// location, capital Location and B888 fields have fixed names and pass their value as given.
TEST(IdentityFields, NamesAndValues) {
    struct Case {
        FormField field;
        const char* name;
        const char* value;
    } cases[] = {
        {IdentityFields::device(Endpoints::bellDeskRequest, "dev-9"), "A888", "dev-9"},
        {IdentityFields::device(Endpoints::mainMenuCheck, "dev-9"), "UDID", "dev-9"},
        {IdentityFields::device(Endpoints::printUpload, "dev-9"), "UID", "dev-9"},
        {IdentityFields::location("Grand Hotel"), "location", "Grand Hotel"},
        {IdentityFields::capitalLocation("Grand Hotel"), "Location", "Grand Hotel"},
        {IdentityFields::b888("1700000000"), "B888", "1700000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.field, FormField::text(c.name, c.value)) << c.name;
}
