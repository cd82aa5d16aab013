#include "foundation/Loggable.h"

#include "CurlTransport.h"
#include "LogCapture.h"
#include "RecordingTransport.h"
#include "net/ServerConnection.h"
#include "json/JsonConvenience.h"
#include "json/JsonError.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace hallwise;
using namespace std::string_literals;

TEST(LoggableTest, AddressesLoseCredentialsQueryAndFragment) {
    const struct {
        std::string url;
        std::string logged;
    } cases[] = {
        {"https://service.example.com/menu/menuDLAuto.php",
         "https://service.example.com/menu/menuDLAuto.php"},
        {"https://desk:Pier-7@service.example.com/menu/a.php", "https://service.example.com/menu/a.php"},
        {"https://desk@service.example.com:8443/a", "https://service.example.com:8443/a"},
        {"http://desk:p%40ss@print.example.com/", "http://print.example.com/"},
        {"http://desk:p@ss@print.example.com/x", "http://print.example.com/x"}, // an unencoded '@'
        {"http://desk:Pier-7@print.example.com", "http://print.example.com"},
        {"http://desk:Pier-7@print.example.com?x=1", "http://print.example.com"},
        {"https://host.example/checkout.php?Email=guest%40mail.example&x=1",
         "https://host.example/checkout.php"},
        {"https://host.example/page#access_token=abc", "https://host.example/page"},
        {"https://host.example/people/@me", "https://host.example/people/@me"}, // path, not credentials
        {"http://[::1]:8100/form.php", "http://[::1]:8100/form.php"},
        {"HTTPS://Desk:Pier-7@Host.example/", "HTTPS://Host.example/"},
        {"desk:Pier-7@host.example/menu", "host.example/menu"}, // no scheme: still a user and password
        {"/menu/menuDLAuto.php?MenuName=Zede", "/menu/menuDLAuto.php"},
        {"http://host.example/a\r\n2024 forged line", "http://host.example/a\\r\\n2024 forged line"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Loggable::address(c.url), c.logged) << c.url;
}

TEST(LoggableTest, ControlCharactersAreEscapedAndOtherTextKept) {
    const struct {
        std::string text;
        std::string logged;
    } cases[] = {
        {"Grand H\xC3\xB4tel, room 512", "Grand H\xC3\xB4tel, room 512"},
        {"one\r\ntwo\n", "one\\r\\ntwo\\n"},
        {"\x1b[2Jcleared", "\\x1b[2Jcleared"},
        {"tab\there", "tab\\there"},
        {"back\\slash", "back\\\\slash"}, // so that a literal "\n" cannot pass for an escaped line break
        {"nul\0byte"s, "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        {"csi\xC2\x9B"
         "31m",
         "csi\\u009b31m"},                // C1 control in UTF-8
        {"\xC2\xA0nbsp", "\xC2\xA0nbsp"}, // not a control character
    };
    for (const auto& c : cases)
        EXPECT_EQ(Loggable::text(c.text), c.logged) << c.text;
}

// A server's JSON answer reaches the log only as one escaped record per line: its text cannot start a
// line of its own. The record keeps the exact text for callers.
TEST(LoggableTest, JsonErrorTraceOfServerTextCannotForgeLogLines) {
    const std::string forged = "2024-06-01 hallwise.staff: administrator level";
    test::LogCapture log;
    EXPECT_FALSE(JSONValue("{\"ok\":1, \"k\\r\\n" + forged + "\\u001b[2J\": }"));
    const auto lines = log.lines("hallwise.foundation.json");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().find("Object value expected for key: k\\r\\n" + forged + "\\x1b[2J"),
              std::string::npos)
        << lines.front();
    EXPECT_EQ(lines.front().find_first_of("\r\x1b"), std::string::npos);
    std::istringstream logLines(lines.front());
    for (std::string line; std::getline(logLines, line);)
        EXPECT_FALSE(line.starts_with(forged)) << line;

    const JsonError error(JsonErrorCode::Syntax, "Object value expected for key: a\nb");
    EXPECT_EQ(error.description(), "Object value expected for key: a\nb");
    EXPECT_EQ(error.toString(),
              "Error Domain=org.kelvara.JSON.ErrorDomain Code=3 \"Object value expected for key: a\\nb\"");
}

// The access point and the transport log a failed exchange by its address, never with the user name,
// password or query the address carried.
TEST(LoggableTest, FailedExchangesAreLoggedWithoutCredentialsOrQuery) {
    test::RecordingTransport recording;
    recording.setDeviceFieldsChecked(false); // a hand-made form: only the log line is looked at
    recording.queueFailure(TransportErrorKind::NoConnection, "refused\r\n2024 forged");
    const ServerConnection connection(
        recording, HostDirectory([](std::string_view key) {
            return key == "ServiceHost" ? std::optional<std::string>("https://desk:Pier-7@service.example/")
                                        : std::nullopt;
        }));
    CurlTransport curl;
    TransportRequest refused;
    refused.url = "http://desk:Pier-7@127.0.0.1:9/form.php?Email=guest%40mail.example";
    test::LogCapture log;
    EXPECT_FALSE(
        connection.postForm(HostRole::ServiceHost, "/checkout.php?Email=guest%40mail.example", {}).ok());
    EXPECT_FALSE(curl.send(refused));

    const std::string text = log.text().toStdString();
    EXPECT_NE(text.find("https://service.example/checkout.php failed"), std::string::npos) << text;
    EXPECT_NE(text.find("refused\\r\\n2024 forged"), std::string::npos) << text;
    EXPECT_NE(text.find("http://127.0.0.1:9/form.php failed"), std::string::npos) << text;
    for (const char* hidden : {"desk", "Pier-7", "Email", "guest"})
        EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << " in " << text;
}
