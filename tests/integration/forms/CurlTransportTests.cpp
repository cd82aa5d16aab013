/*
 * Drives CurlTransport against a LocalHttpServer on the loopback address. Each send must come back
 * either as an HTTP answer, whatever its status, or as a failure of a specific TransportErrorKind.
 * SetUp registers every route before starting the server, and the /echo handlers record the last
 * request under the fixture's mutex, because they run on server threads while the test thread
 * reads the record after send returns. The cases cover bodies, missing bodies, refused
 * connections, timeouts, answer limits, URL schemes, an untrusted certificate and concurrent sends
 * on one shared transport.
 */
#include "CurlTransport.h"
#include "LocalHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace hallwise;
using hallwise::test::LocalHttpServer;

namespace {

// Holds each byte value from 0 to 255 once, NUL and high bytes included, so an echo shows whether
// any single byte is changed or dropped on the way.
std::string allByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    return bytes;
}

// Returns the value of the first header whose key equals name exactly, case included, or an empty
// string when none matches, so an absent header and an empty one compare the same.
std::string headerValue(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (key == name)
            return value;
    return {};
}

// What the server saw of the last request.
struct SeenRequest {
    std::string method;
    httplib::Headers headers;
    std::string body;
};

// Each test gets a fresh server and transport; seen is shared between server threads and the test
// thread, hence the mutex around both remember and lastSeen.
class CurlTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        httplib::Server& s = server.server();
        // Echoes the request body unchanged and adds X-Echo, so one call checks the bytes in both
        // directions and that answer headers come back.
        s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            remember(req);
            res.set_header("X-Echo", "yes");
            res.set_content(req.body, "application/octet-stream");
        });
        s.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            remember(req);
            res.set_content("got it", "text/plain");
        });
        s.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("{\"error\":\"database\"}", "application/json");
        });
        // Answers 302 with a Location pointing at /echo; the redirect test expects this 302 itself
        // as the result, so following it would make the test fail.
        s.Post("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.status = 302;
            res.set_header("Location", "/echo");
            res.set_content("moved", "text/plain");
        });
        // Holds the answer for up to 20 seconds, far beyond the 1-second timeout the test sets, so
        // only the client side can end the request quickly.
        s.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.holdUntilReleased(std::chrono::seconds(20));
            res.set_content("late", "text/plain");
        });
        // 2 MiB (2,097,152 bytes) sent with its length announced, so a client can see the size
        // before any body arrives.
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2 * 1024 * 1024, 'x'), "application/octet-stream");
        });
        // Streams 64 KiB chunks until the offset reaches 2 MiB, which is 32 chunks and the same
        // 2,097,152 bytes as /big, but with no length known up front.
        s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= 2 * 1024 * 1024) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 const std::string chunk(64 * 1024, 'y');
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        // Started only after all routes exist, so no request can arrive at a server missing a
        // handler.
        server.start();
    }

    // Copies method, headers and body while holding the lock; the copy is what the test reads
    // after send returns.
    void remember(const httplib::Request& req) {
        std::lock_guard lock(mutex);
        seen = SeenRequest{req.method, req.headers, req.body};
    }

    SeenRequest lastSeen() {
        std::lock_guard lock(mutex);
        return seen;
    }

    // A nullopt body means a POST with no body at all, which differs from an empty string;
    // RequestsWithoutBody relies on that.
    TransportRequest post(std::string_view path, std::optional<std::string> body) const {
        TransportRequest request;
        request.method = "POST";
        request.url = server.url(path);
        request.headers = {{"Content-Type", "application/octet-stream"}};
        request.body = std::move(body);
        return request;
    }

    LocalHttpServer server;
    CurlTransport transport;
    std::mutex mutex;
    SeenRequest seen;
};

} // namespace

TEST_F(CurlTransportTest, PostsTheBodyAndReturnsTheAnswer) {
    // 256 + 5000 = 5256 bytes, a size at which curl can add an Expect header and wait for a 100
    // answer.
    const std::string body = allByteValues() + std::string(5000, 'b'); // large enough for curl to expect 100
    const TransportResult result = transport.send(post("/echo", body));

    ASSERT_TRUE(result.ok()) << result.failure().message;
    EXPECT_EQ(result.value().status, 200);
    EXPECT_EQ(result.value().body, body);
    EXPECT_EQ(headerValue(result.value().headers, "X-Echo"), "yes");
    const SeenRequest sent = lastSeen();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, body);
    EXPECT_EQ(httplib::detail::get_header_value(sent.headers, "Content-Type", 0, ""),
              std::string("application/octet-stream"));
    // Absence of Expect shows the transport suppressed the 100-continue handshake that curl can
    // add for larger bodies.
    EXPECT_EQ(sent.headers.count("Expect"), 0u) << "no 100-continue round trip";
}

TEST_F(CurlTransportTest, RequestsWithoutBody) {
    // No method is set and the server records GET, so a default request goes out as GET.
    TransportRequest get;
    get.url = server.url("/echo");
    const TransportResult got = transport.send(get);
    ASSERT_TRUE(got.ok()) << got.failure().message;
    EXPECT_EQ(got.value().body, "got it");
    EXPECT_EQ(lastSeen().method, "GET");

    const auto started = std::chrono::steady_clock::now();
    // A bodiless POST must still announce Content-Length 0; if it did not, the server could wait
    // for body bytes, which the 3-second bound catches.
    const TransportResult posted = transport.send(post("/echo", std::nullopt));
    ASSERT_TRUE(posted.ok()) << posted.failure().message;
    EXPECT_EQ(posted.value().body, "");
    EXPECT_EQ(httplib::detail::get_header_value(lastSeen().headers, "Content-Length", 0, ""),
              std::string("0"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3))
        << "server waited for content";
}

TEST_F(CurlTransportTest, ErrorStatusesAndRedirectsAreAnswers) {
    const TransportResult failed = transport.send(post("/fail", "x"));
    ASSERT_TRUE(failed.ok()) << "a 500 is an HTTP answer, not a transport error";
    EXPECT_EQ(failed.value().status, 500);
    EXPECT_EQ(failed.value().body, "{\"error\":\"database\"}");

    const TransportResult moved = transport.send(post("/moved", "x"));
    ASSERT_TRUE(moved.ok());
    EXPECT_EQ(moved.value().status, 302) << "redirects are not followed";
    EXPECT_EQ(moved.value().body, "moved");
    EXPECT_EQ(headerValue(moved.value().headers, "Location"), "/echo");
}

TEST_F(CurlTransportTest, RefusedConnectionIsATransportError) {
    // The port belongs to a server that is started and destroyed inside the block, so when send
    // runs it points at a closed listener.
    int closedPort = 0;
    {
        LocalHttpServer gone;
        gone.start();
        closedPort = gone.port();
    }
    TransportRequest request = post("/echo", "x");
    request.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/echo";
    const TransportResult result = transport.send(request);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().kind, TransportErrorKind::NoConnection) << result.failure().message;
}

TEST_F(CurlTransportTest, SlowAnswerTimesOut) {
    TransportRequest request = post("/slow", "x");
    request.timeout = std::chrono::seconds(1);
    const auto started = std::chrono::steady_clock::now();
    const TransportResult result = transport.send(request);
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().kind, TransportErrorKind::TimedOut) << result.failure().message;
    // The lower bound shows the failure was not immediate; the upper bound shows the 1-second
    // timeout, not the handler's 20-second hold, ended the request.
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::seconds(10));
}

TEST_F(CurlTransportTest, AnswerAboveTheLimitIsATransportError) {
    // Each path is tried with half its size and with exactly its size: a 1 MiB limit against the 2
    // MiB body must fail as TooLarge, while a limit equal to the 2,097,152-byte body must pass, so
    // an answer of exactly the limit is accepted.
    struct Case {
        const char* path;
        std::size_t limit;
        bool fits;
    } cases[] = {
        {"/big", 1024 * 1024, false},         // length announced up front
        {"/big-chunked", 1024 * 1024, false}, // length unknown until the data arrives
        {"/big", 2 * 1024 * 1024, true},
        {"/big-chunked", 2 * 1024 * 1024, true},
    };
    for (const Case& c : cases) {
        TransportRequest request;
        request.url = server.url(c.path);
        request.answerLimit = c.limit;
        const TransportResult result = transport.send(request);
        if (c.fits) {
            ASSERT_TRUE(result.ok()) << c.path << ": " << result.failure().message;
            EXPECT_EQ(result.value().body.size(), 2u * 1024 * 1024) << c.path;
        } else {
            ASSERT_FALSE(result.ok()) << c.path;
            EXPECT_EQ(result.failure().kind, TransportErrorKind::TooLarge)
                << c.path << ": " << result.failure().message;
        }
    }
}

TEST_F(CurlTransportTest, OnlyHttpAndHttpsUrls) {
    const std::string port = std::to_string(server.port());
    // Covers a non-HTTP scheme on the live port, a file URL, a URL without a scheme, another
    // scheme, an empty string, a scheme without a host and a host with a space; every one must be
    // reported as BadUrl, not as NoConnection or any other kind.
    for (const std::string& url :
         {"ftp://127.0.0.1:" + port + "/echo", std::string("file:///etc/passwd"),
          "127.0.0.1:" + port + "/echo", std::string("dict://127.0.0.1/x"), std::string(""),
          std::string("http://"), std::string("http://exa mple/")}) {
        TransportRequest request;
        request.url = url;
        const TransportResult result = transport.send(request);
        ASSERT_FALSE(result.ok()) << url;
        EXPECT_EQ(result.failure().kind, TransportErrorKind::BadUrl)
            << url << ": " << result.failure().message;
    }
}

// A plain TEST with its own self-signed HTTPS server, outside the fixture; reached records whether
// the handler ever ran.
TEST(CurlTransportTls, UntrustedCertificateIsRefused) {
    LocalHttpServer tlsServer(LocalHttpServer::Scheme::HttpsSelfSigned);
    std::atomic<bool> reached = false;
    tlsServer.server().Post("/echo", [&reached](const httplib::Request&, httplib::Response& res) {
        reached = true;
        res.set_content("secret", "text/plain");
    });
    tlsServer.start();

    CurlTransport transport;
    TransportRequest request;
    request.method = "POST";
    request.url = tlsServer.url("/echo");
    request.body = "password=1";
    const TransportResult result = transport.send(request);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().kind, TransportErrorKind::TlsFailure) << result.failure().message;
    // reached staying false shows the certificate was rejected before the request, and with it the
    // body, was delivered.
    EXPECT_FALSE(reached) << "the body must not reach an untrusted peer";
}

// Six threads each send 15 posts through the one transport member; all 90 must come back with
// status 200 and their own body.
TEST_F(CurlTransportTest, SeveralThreadsPostAtOnce) {
    constexpr int threads = 6;
    constexpr int postsEach = 15;
    std::atomic<int> matched = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < postsEach; ++i) {
                // Each body names its thread and post and is padded to a distinct length, 1000*t +
                // i bytes of 'p' (thread 5, post 14 adds 5014), so an answer delivered to the
                // wrong caller fails the equality check.
                const std::string body = "thread " + std::to_string(t) + " post " + std::to_string(i) +
                                         std::string(static_cast<std::size_t>(1000 * t + i), 'p');
                const TransportResult result = transport.send(post("/echo", body));
                if (result.ok() && result.value().status == 200 && result.value().body == body)
                    ++matched;
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(matched, threads * postsEach);
}
