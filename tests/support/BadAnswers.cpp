/*
 * Builds the fixed table of answers that a test feeds through a fake transport to check that every
 * exchange survives them. Nine are HTTP answers and two are transport failures. Most of the HTTP
 * answers carry status 200 and an HTML content type, built by one small helper, so only the body
 * carries the fault.
 */
#include "BadAnswers.h"

namespace hallwise::test {

namespace {

// Every bad body goes out as a successful answer, so a reader cannot reject it by its status
// alone.
HttpAnswer ok(std::string body) {
    return HttpAnswer{200, {{"Content-Type", "text/html"}}, std::move(body)};
}

// 32 MiB of small records: far past any list the kiosk reads.
std::string hugeJson() {
    // The loop appends whole records until 32 MiB is reached, so the text ends in a comma;
    // overwriting that last comma with ']' closes the array. The reserve adds one record because
    // the last append can pass the limit by less than one record.
    const std::string record = R"({"ID":1,"Status":"STARTED"},)";
    std::string json = "[";
    json.reserve(32 * 1024 * 1024 + record.size());
    while (json.size() < 32 * 1024 * 1024)
        json += record;
    json.back() = ']';
    return json;
}

} // namespace

std::vector<BadAnswer> badAnswers() {
    // The same page serves as a 200 answer and as a 500 answer, so both paths see identical
    // bodies.
    const std::string errorPage = "<html><head><title>Error</title></head><body><h1>Internal Server Error"
                                  "</h1><p>Fatal error: Uncaught PDOException</p></body></html>";
    return {
        {"empty body", ok("")},
        {"zero", ok("0")},
        {"HTML error page", ok(errorPage)},
        {"status 500", HttpAnswer{500, {}, errorPage}},
        {"truncated JSON", ok(R"([{"ID":12,"RequestTime":"2026-12-13 10:0)")},
        {"object instead of a list", ok(R"({"error":"no such site"})")},
        {"list of scalars", ok(R"([1,"two",null,true])")},
        {"records of the wrong types", ok(R"([{"ID":[],"Status":{},"Reservation":"x","Location":7,)"
                                          R"("IssueID":{"n":1},"RequestTime":null,"Comment":false}])")},
        {"32 MiB", ok(hugeJson())},
        {"reset connection", TransportFailure{TransportErrorKind::NoConnection, "connection reset by peer"}},
        {"host never answers", TransportFailure{TransportErrorKind::TimedOut, "timed out after 60 s"}},
    };
}

} // namespace hallwise::test
