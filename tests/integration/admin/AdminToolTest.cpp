#include "FormPostHTTP.h"
#include "TempDataDir.h"
#include "TestPaths.h"
#include "settings/SettingsStore.h"

#include <QFileInfo>
#include <QProcess>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace hallwise;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

Outcome admin(const QStringList& arguments) {
    QProcess process;
    process.start(test::binaryDir() + "/src/admin/hallwise-admin", arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// Accepts one connection on loopback, keeps the raw request (headers and the Content-Length body) and
// answers with a fixed text. Raw, so that the form's exact bytes can be compared.
class OneShotHttpServer {
public:
    explicit OneShotHttpServer(std::string answer)
        : m_answer(std::move(answer)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_listener, 1);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serveOne(); });
    }
    ~OneShotHttpServer() {
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    std::string receivedRequest() {
        std::lock_guard lock(m_mutex);
        return m_request;
    }

private:
    void serveOne() {
        int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        std::string request;
        char buffer[4096];
        while (!complete(request)) {
            ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, std::size_t(n));
        }
        {
            std::lock_guard lock(m_mutex);
            m_request = request;
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(m_answer.size()) +
                                  "\r\nConnection: close\r\n\r\n" + m_answer;
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(connection);
    }
    static bool complete(const std::string& request) {
        std::size_t end = request.find("\r\n\r\n");
        if (end == std::string::npos)
            return false;
        std::size_t at = request.find("Content-Length: ");
        std::size_t length = at < end ? std::stoul(request.substr(at + 16)) : 0;
        return request.size() >= end + 4 + length;
    }

    std::string m_answer;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::string m_request;
};

class AdminToolTest : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& content) {
        dir.writeFile(name, content);
        return dir.filePath(name);
    }
    Outcome settings(QStringList arguments) {
        return admin(QStringList{"settings", "--data-dir", dir.path()} + arguments);
    }
    test::TempDataDir dir;
};

} // namespace

TEST_F(AdminToolTest, BadArgumentsPrintUsageAndExitTwo) {
    const QStringList cases[] = {
        {},
        {"frobnicate"},
        {"json"},
        {"json", "a", "b"},
        {"settings", "list"},
        {"settings", "--data-dir", "/tmp"},
        {"settings", "--data-dir", "/tmp", "get"},
        {"settings", "--data-dir", "/tmp", "set", "KeyOnly"},
        {"settings", "--data-dir", "/tmp", "list", "extra"},
        {"post"},
        {"post", "http://127.0.0.1:9/x", "novalue"},
        {"post", "http://127.0.0.1:9/x", "=value"},
        {"post", "http://127.0.0.1:9/x", "f=@/nonexistent/file"},
    };
    for (const QStringList& arguments : cases) {
        Outcome outcome = admin(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_NE(outcome.err.find("usage: hallwise-admin"), std::string::npos);
    }
}

TEST_F(AdminToolTest, JsonPrintsCompactTextOrTheTrace) {
    Outcome good =
        admin({"json", file("good.json", "{ \"price\" : 1.10,\n \"tags\": [true, null, \"caf\\u00e9\"] }")});
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(good.out, "{\"price\":1.10,\"tags\":[true,null,\"caf\xC3\xA9\"]}\n");

    Outcome bad = admin({"json", file("bad.json", "[1,]")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("Trailing comma disallowed in array"), std::string::npos) << bad.err;

    Outcome scalar = admin({"json", file("scalar.json", "42")});
    EXPECT_EQ(scalar.exitCode, 1);
    EXPECT_NE(scalar.err.find("Valid fragment, but not JSON"), std::string::npos) << scalar.err;

    EXPECT_EQ(admin({"json", dir.filePath("missing.json")}).exitCode, 1);
}

TEST_F(AdminToolTest, SettingsRoundTripThroughTheKiosksStore) {
    EXPECT_EQ(settings({"set", "CheckoutHotelName", "grand"}).exitCode, 0);
    {
        SettingsStore store(dir.path());
        EXPECT_EQ(store.objectForKey("CheckoutHotelName"), Value("grand"));
        store.setObject(Value(1700000000), "MainMenuUpdateTime");
        store.setObject(Value(Array{Value("a"), Value(true)}), "List");
    }
    EXPECT_EQ(settings({"get", "CheckoutHotelName"}).out, "grand\n");
    EXPECT_EQ(settings({"get", "MainMenuUpdateTime"}).out, "1700000000\n");
    EXPECT_EQ(settings({"get", "List"}).out, "[\"a\",true]\n");

    Outcome absent = settings({"get", "Nothing"});
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_EQ(absent.out, "");
    EXPECT_EQ(settings({"remove", "Nothing"}).exitCode, 1);

    EXPECT_EQ(settings({"list"}).out,
              "CheckoutHotelName = grand\nMainMenuUpdateTime = 1700000000\nList = [\"a\",true]\n");
    EXPECT_EQ(settings({"remove", "CheckoutHotelName"}).exitCode, 0);
    EXPECT_EQ(settings({"get", "CheckoutHotelName"}).exitCode, 1);
}

TEST_F(AdminToolTest, SettingsImportTakesASiteConfiguration) {
    const QString site = file(
        "site.json", "{\"ServiceHost\":\"http://127.0.0.1:8100\",\"IPAddress\":\"http://127.0.0.1:8103\"}\n");
    EXPECT_EQ(settings({"import", site}).exitCode, 0);
    SettingsStore store(dir.path());
    EXPECT_EQ(store.readSettingsData("ServiceHost"), "http://127.0.0.1:8100");
    EXPECT_EQ(store.readSettingsData("IPAddress"), "http://127.0.0.1:8103");

    const QByteArray refused[] = {"[1,2]", "{\"ServiceHost\": 5}", "not json"};
    for (const QByteArray& content : refused) {
        EXPECT_EQ(settings({"import", file("bad.json", content)}).exitCode, 1) << content.toStdString();
        EXPECT_EQ(SettingsStore(dir.path()).readSettingsData("ServiceHost"), "http://127.0.0.1:8100");
    }
}

// Writing settings sets up a new kiosk's folder (owner-only, as the kiosk makes it); reading needs one.
TEST_F(AdminToolTest, WritingSettingsMakesAMissingDataFolderPrivately) {
    const QString site = file("site.json", "{\"ServiceHost\":\"http://127.0.0.1:8100\"}");
    const struct {
        const char* name;
        QStringList arguments;
        const char* key;
        const char* stored;
    } cases[] = {
        {"set", {"set", "CheckoutHotelName", "grand"}, "CheckoutHotelName", "grand"},
        {"import", {"import", site}, "ServiceHost", "http://127.0.0.1:8100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString kiosk = dir.filePath(QString("new/") + c.name);
        const Outcome outcome = admin(QStringList{"settings", "--data-dir", kiosk} + c.arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(SettingsStore(kiosk).readSettingsData(c.key), c.stored);
        EXPECT_EQ(test::accessMode(dir.filePath("new")), 0700);
        EXPECT_EQ(test::accessMode(kiosk), 0700);
        EXPECT_EQ(test::accessMode(kiosk + "/" + SettingsFile::fileName), 0600);
    }
    for (const QStringList& reading : {QStringList{"list"}, QStringList{"get", "CheckoutHotelName"}}) {
        const QString missing = dir.filePath("absent");
        const Outcome outcome = admin(QStringList{"settings", "--data-dir", missing} + reading);
        EXPECT_EQ(outcome.exitCode, 1) << reading.join(' ').toStdString();
        EXPECT_NE(outcome.err.find("no such data folder"), std::string::npos) << outcome.err;
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

TEST_F(AdminToolTest, SettingsNeverPrintAStaffPassword) {
    EXPECT_EQ(settings({"set", "AdminPassword", "tulip-42"}).exitCode, 0);
    Outcome listed = settings({"list"});
    EXPECT_EQ(listed.out.find("tulip-42"), std::string::npos);
    EXPECT_EQ(settings({"get", "AdminPassword"}).out.find("tulip-42"), std::string::npos);
    EXPECT_TRUE(SettingsStore(dir.path()).verifyPassword("AdminPassword", "tulip-42"));
}

TEST_F(AdminToolTest, PostSendsEveryFieldAndPrintsTheAnswer) {
    OneShotHttpServer server("1");
    const std::string photo("\x00\x01\xFF\r\n--", 7);
    Outcome outcome = admin({"post", QString::fromStdString(server.url("/echo.php")), "RoomNumber=512",
                             QString::fromUtf8("Note=caf\xC3\xA9 & more"),
                             "Photo=@" + file("card.bin", QByteArray::fromStdString(photo))});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "1\n");

    const std::string request = server.receivedRequest();
    EXPECT_TRUE(request.starts_with("POST /echo.php HTTP/1.1\r\n")) << request;
    EXPECT_NE(request.find("\r\nContent-Type: multipart/form-data; boundary=" +
                           FormPostHTTP::returnBoundary() + "\r\n"),
              std::string::npos);
    const std::string body = request.substr(request.find("\r\n\r\n") + 4);
    EXPECT_EQ(body, FormPostHTTP::buildParameterPost("512", "RoomNumber") +
                        FormPostHTTP::buildParameterPost("caf\xC3\xA9 & more", "Note") +
                        FormPostHTTP::buildDataPostData(photo, "card.bin", "Photo") +
                        FormPostHTTP::buildClosingBoundary());
}

TEST_F(AdminToolTest, PostToAHostThatDoesNotAnswerExitsOne) {
    Outcome outcome = admin({"post", "http://127.0.0.1:9/none.php", "a=b"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find("transport error"), std::string::npos);
}

TEST_F(AdminToolTest, FailedPostLogsTheAddressWithoutCredentialsOrQuery) {
    Outcome outcome =
        admin({"post", "http://front-desk:Wharf-Secret-9@127.0.0.1:9/none.php?Email=guest%40mail", "a=b"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find("http://127.0.0.1:9/none.php"), std::string::npos) << outcome.err;
    for (const char* hidden : {"front-desk", "Wharf-Secret-9", "Email", "guest"})
        EXPECT_EQ(outcome.err.find(hidden), std::string::npos) << hidden << " in " << outcome.err;
}
