// The kiosk executable as a user starts it: its options, and the demo whose simulator goes with it.
#include "CurlTransport.h"
#include "EventLoopWait.h"
#include "TestPaths.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace std::chrono_literals;

namespace {

QString kioskProgram() {
    return test::binaryDir() + "/src/app/hallwise";
}

// No display is needed: the kiosk draws offscreen.
QProcessEnvironment offscreen() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Sanitizer builds: the web engine's own allocations are not ours to judge.
    environment.insert("ASAN_OPTIONS", "new_delete_type_mismatch=0:detect_leaks=0");
    return environment;
}

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome runKiosk(const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.start(kioskProgram(), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Whether anything answers at the address.
bool answers(CurlTransport& transport, const std::string& url) {
    TransportRequest request;
    request.url = url;
    request.timeout = std::chrono::seconds(2);
    return bool(transport.send(request));
}

} // namespace

TEST(KioskProcessTest, HelpPrintsTheUsage) {
    const Outcome outcome = runKiosk({"--help"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.out.startsWith("usage: hallwise")) << outcome.out.toStdString();
    EXPECT_TRUE(outcome.out.contains("--demo"));
}

TEST(KioskProcessTest, WrongOptionsPrintTheUsageAndExitWithTwo) {
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--site", "--demo"}, "--site needs a value"},
        {{"extra"}, "unknown option extra"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const Outcome outcome = runKiosk(row.arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_TRUE(outcome.err.contains(row.message)) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains("usage: hallwise"));
    }
}

TEST(KioskProcessTest, UnreadableSiteFileStopsTheStart) {
    QTemporaryDir data;
    const Outcome outcome = runKiosk({"--data-dir", data.path(), "--site", data.filePath("missing.json")});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains("cannot read the site file")) << outcome.err.toStdString();
}

TEST(KioskProcessTest, DemoSimulatorEndsWithTheKioskEvenWhenItIsKilled) {
    QProcess kiosk;
    kiosk.setProcessEnvironment(offscreen());
    kiosk.start(kioskProgram(), {"--demo"});
    ASSERT_TRUE(kiosk.waitForStarted(10000));

    // The simulator, a child of the kiosk, says where it listens on the kiosk's error output.
    QString log;
    std::string serviceHost;
    const QRegularExpression ready("ready ServiceHost (\\S+)");
    ASSERT_TRUE(test::processEventsUntil(
        [&] {
            kiosk.waitForReadyRead(100);
            log += QString::fromUtf8(kiosk.readAllStandardError());
            const auto match = ready.match(log);
            serviceHost = match.hasMatch() ? match.captured(1).toStdString() : std::string();
            return match.hasMatch() && log.contains("demo services running");
        },
        30s))
        << log.toStdString();

    CurlTransport transport;
    EXPECT_TRUE(answers(transport, serviceHost + "/ec/demo/"));
    kiosk.kill();
    kiosk.waitForFinished(10000);
    EXPECT_TRUE(
        test::processEventsUntil([&] { return !answers(transport, serviceHost + "/ec/demo/"); }, 10s));
}
