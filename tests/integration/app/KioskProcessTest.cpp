// The kiosk executable as a user starts it: its options, and the demo whose simulator goes with it.
#include "CurlTransport.h"
#include "EventLoopWait.h"
#include "TempDataDir.h"
#include "TestPaths.h"

#include <QFileInfo>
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
        {{"--camera-picture"}, "--camera-picture needs a value"},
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

TEST(KioskProcessTest, UnreadableSiteFileStopsTheStartInTheNewPrivateDataFolder) {
    QTemporaryDir data;
    const QString kiosk = data.filePath("kiosks/lobby");
    const Outcome outcome = runKiosk({"--data-dir", kiosk, "--site", data.filePath("missing.json")});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains("cannot read the site file")) << outcome.err.toStdString();
    EXPECT_EQ(test::accessMode(kiosk), 0700);
}

// A kiosk started with --demo, up to the moment its simulator answers.
class DemoKiosk {
public:
    DemoKiosk() {
        m_process.setProcessEnvironment(offscreen());
        m_process.start(kioskProgram(), {"--demo"});
    }
    ~DemoKiosk() {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    /// Waits until the simulator said where it listens and the kiosk took its site.
    bool waitUntilRunning() {
        const QRegularExpression ready("ready ServiceHost (\\S+)");
        const QRegularExpression folder("data folder \"([^\"]+)\"");
        return test::processEventsUntil(
            [&] {
                m_process.waitForReadyRead(100);
                m_log += QString::fromUtf8(m_process.readAllStandardError());
                const auto host = ready.match(m_log);
                const auto data = folder.match(m_log);
                serviceHost = host.hasMatch() ? host.captured(1).toStdString() : std::string();
                dataFolder = data.hasMatch() ? data.captured(1) : QString();
                return host.hasMatch() && data.hasMatch() && m_log.contains("demo services running");
            },
            30s);
    }
    QProcess& process() { return m_process; }
    std::string log() const { return m_log.toStdString(); }

    std::string serviceHost;
    QString dataFolder;

private:
    QProcess m_process;
    QString m_log;
};

TEST(KioskProcessTest, DemoSimulatorEndsWithTheKioskEvenWhenItIsKilled) {
    DemoKiosk kiosk;
    ASSERT_TRUE(kiosk.waitUntilRunning()) << kiosk.log();

    CurlTransport transport;
    EXPECT_TRUE(answers(transport, kiosk.serviceHost + "/ec/demo/"));
    kiosk.process().kill();
    kiosk.process().waitForFinished(10000);
    EXPECT_TRUE(
        test::processEventsUntil([&] { return !answers(transport, kiosk.serviceHost + "/ec/demo/"); }, 10s));
}

TEST(KioskProcessTest, TerminatedDemoStopsItsSimulatorAndRemovesItsDataFolder) {
    DemoKiosk kiosk;
    ASSERT_TRUE(kiosk.waitUntilRunning()) << kiosk.log();
    EXPECT_TRUE(QFileInfo::exists(kiosk.dataFolder));

    kiosk.process().terminate();
    ASSERT_TRUE(kiosk.process().waitForFinished(15000));
    EXPECT_EQ(kiosk.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kiosk.process().exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(kiosk.dataFolder)) << kiosk.dataFolder.toStdString();
    CurlTransport transport;
    EXPECT_FALSE(answers(transport, kiosk.serviceHost + "/ec/demo/"));
}
