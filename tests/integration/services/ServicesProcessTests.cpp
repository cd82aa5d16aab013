/*
 * Starts the services simulator as a child process and checks it from outside: the site line it
 * prints, its HTTP answers, its exit codes and what it writes to stderr. The ServicesProcess
 * fixture launches the executable with a temporary data directory and --print-site, reads the
 * first stdout line as a JSON dictionary of host URLs, and kills a child still running when the
 * fixture is destroyed. connectionTo turns that dictionary into a ServerConnection so requests
 * reach the simulator's roles. The last two tests call ServicesOptions directly, with no process,
 * to check loopback detection and latency parsing.
 */
#include "CurlTransport.h"
#include "ServicesOptions.h"
#include "TestPaths.h"
#include "forms/FormField.h"
#include "net/Endpoints.h"
#include "net/ServerConnection.h"
#include "json/JsonConvenience.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <variant>
#include <vector>

using namespace hallwise;

// hallwise-services run as its own process, as the kiosk and the benchmarks use it.

namespace {

// Path of the built simulator under the test binary directory; every test that launches a process
// goes through it.
QString servicesExecutable() {
    return hallwise::test::binaryDir() + "/services/hallwise-services";
}

class ServicesProcess : public ::testing::Test {
protected:
    // Starts the simulator with --print-site and reads the site configuration line.
    std::optional<Dictionary> start(QStringList arguments) {
        // EXPECT rather than ASSERT because a gtest ASSERT cannot return from a function that
        // returns a value, so an invalid directory is recorded and the start still goes ahead.
        EXPECT_TRUE(m_dir.isValid());
        // The fixture's arguments come after the caller's, so every start shares one data
        // directory, and --print-site makes the child write the line read below.
        arguments << "--data" << m_dir.path() << "--print-site";
        m_process.start(servicesExecutable(), arguments);
        if (!m_process.waitForStarted(10000)) {
            ADD_FAILURE() << "cannot start " << servicesExecutable().toStdString();
            return std::nullopt;
        }
        // Polls in 200 ms steps until a whole line is buffered or the child has stopped, e.g.
        // after it exits because a port is taken; then readLine gets whatever is left, often
        // nothing, and the parse below fails.
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(200);
        }
        const auto site = JSONValue(m_process.readLine().trimmed().toStdString());
        // A missing, non-JSON or non-dictionary line gives nullopt, which callers treat as a
        // failed start: the base-port test retries, and the empty-password case expects it.
        if (!site || !site->asDictionary()) {
            return std::nullopt;
        }
        return site->toDictionary();
    }

    // Kills a child that a test left running and waits up to 5 s so it does not outlive the
    // fixture.
    ~ServicesProcess() override {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QTemporaryDir m_dir;
    QProcess m_process;
};

// The lambda captures the dictionary by value, so the returned connection does not depend on the
// caller's copy; each role is looked up by its settings key and any entry that is not a string
// yields nullopt.
ServerConnection connectionTo(Transport& transport, const Dictionary& site) {
    return ServerConnection(transport, HostDirectory([site](std::string_view key) {
                                const Value& url = site[key];
                                return url.isString() ? std::optional(url.toString()) : std::nullopt;
                            }));
}

} // namespace

TEST_F(ServicesProcess, PrintsTheSiteServesTheDemoSiteAndStopsCleanlyOnSigterm) {
    const auto site = start({});
    ASSERT_TRUE(site);
    for (const HostRole role : allHostRoles) {
        const Value& url = (*site)[hostRoleSettingsKey(role)];
        ASSERT_TRUE(url.isString()) << hostRoleSettingsKey(role);
        // rfind at position 0 only matches at the start, so this is a prefix check: each role's
        // URL must begin with the loopback address.
        EXPECT_EQ(url.toString().rfind("http://127.0.0.1:", 0), 0u) << url.toString();
    }
    EXPECT_EQ((*site)["CheckOutAutoAnswer"], Value("1")) << "the simulator's site lets the board answer";
    // One entry per host role plus CheckOutAutoAnswer, so the site line carries no other keys.
    EXPECT_EQ(site->size(), allHostRoles.size() + 1);

    CurlTransport transport;
    const ServerConnection connection = connectionTo(transport, *site);
    const auto answer =
        connection.postForm(HostRole::CheckOutHost, "/menu/menuDLAuto.php",
                            {FormField::text("UDID", "device-1"), FormField::text("UpdateTime", "0"),
                             FormField::text("MenuName", "Zede-Dezur-001")});
    ASSERT_TRUE(answer.ok());
    const auto records = JSONValue(answer.value());
    // The demo site answers this menu download with exactly one record.
    ASSERT_TRUE(records && records->isArray() && records->toArray().size() == 1u) << answer.value();

    m_process.terminate(); // SIGTERM
    ASSERT_TRUE(m_process.waitForFinished(10000));
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), 0);
    // start already consumed the site line, so anything left on stdout would be extra output.
    EXPECT_TRUE(m_process.readAllStandardOutput().isEmpty()) << "stdout carries the site line only";
    // The listen address defaults to loopback, so the warning checked in the listen-address test
    // must not appear.
    EXPECT_FALSE(m_process.readAllStandardError().contains("warning")) << "on loopback by default";
}

TEST_F(ServicesProcess, BasePortPutsTheRolesOnConsecutivePortsInRoleOrder) {
    // random() % 20000 gives 0 to 19999, so the base lies in 20000 to 39999; up to five bases are
    // tried in case one range is busy.
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int base = 20000 + static_cast<int>(random() % 20000);
        const auto site = start({"--base-port", QString::number(base)});
        if (!site) {
            // A failed start means the child exits; waiting lets it finish before the same
            // QProcess is started again.
            m_process.waitForFinished(5000); // the ports were taken: try others
            continue;
        }
        for (std::size_t index = 0; index < allHostRoles.size(); ++index) {
            EXPECT_EQ((*site)[hostRoleSettingsKey(allHostRoles[index])].toString(),
                      "http://127.0.0.1:" + std::to_string(base + static_cast<int>(index)));
        }
        return;
    }
    FAIL() << "no free range of ports found";
}

TEST_F(ServicesProcess, RefusesUnknownOptionsWithUsage) {
    m_process.start(servicesExecutable(), {"--no-such-option"});
    ASSERT_TRUE(m_process.waitForFinished(10000));
    // Exit code 2 marks a usage error, distinct from 1 for a start that fails later, as in the
    // tests below.
    EXPECT_EQ(m_process.exitCode(), 2);
    EXPECT_TRUE(m_process.readAllStandardError().contains("Usage: hallwise-services"));
}

TEST_F(ServicesProcess, WarnsWhenTheListenAddressReachesBeyondThisMachine) {
    // 192.0.2.1 is set aside for documentation: no machine has it, so the start fails after the warning.
    m_process.start(servicesExecutable(), {"--listen", "192.0.2.1", "--data", m_dir.path()});
    ASSERT_TRUE(m_process.waitForFinished(10000));
    EXPECT_EQ(m_process.exitCode(), 1);
    EXPECT_TRUE(m_process.readAllStandardError().contains(
        "hallwise-services: warning: listening on 192.0.2.1, beyond this machine"));
}

namespace {

// The staff password the check-out host hands to a gate that holds none yet.
std::string gatePassword(const Dictionary& site) {
    // Posts as a gate with UpdateTime 0 and returns PWD of the single record; marker strings stand
    // in for a missing record or non-text value so the caller's EXPECT_EQ shows what came back.
    CurlTransport transport;
    const auto answer =
        connectionTo(transport, site)
            .post(Endpoints::staffPasswordCheck,
                  {FormField::text("UID", "kiosk-lobby-1"), FormField::text("Location", "Zede-Dezur-001"),
                   FormField::text("UpdateTime", "0")});
    const auto records = answer.ok() ? JSONValue(answer.value()) : std::nullopt;
    if (!records || !records->isArray() || records->toArray().size() != 1)
        return "no record";
    const Value& password = records->toArray()[0]["PWD"];
    return password.isString() ? password.toString() : "no text";
}

} // namespace

TEST_F(ServicesProcess, TakesTheStaffPasswordFromAFileOrTheEnvironmentNeverFromTheCommandLine) {
    // Copying the system environment keeps the child's ordinary variables; the same object is
    // reused later with the password variable changed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HALLWISE_STAFF_PASSWORD", "Umgebung-Clé 5");
    m_process.setProcessEnvironment(environment);
    auto site = start({});
    ASSERT_TRUE(site);
    EXPECT_EQ(gatePassword(*site), "Umgebung-Clé 5");
    // Each run must be finished before the same QProcess can start again.
    m_process.terminate();
    ASSERT_TRUE(m_process.waitForFinished(10000));

    // A file named on the command line comes before the environment.
    QTemporaryDir secrets;
    QFile file(secrets.filePath("staff-password"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Datei-Clé 6\n");
    file.close();
    // The environment variable is still set here, so this shows the file taking priority.
    site = start({"--staff-password-file", file.fileName()});
    ASSERT_TRUE(site);
    EXPECT_EQ(gatePassword(*site), "Datei-Clé 6");
    m_process.terminate();
    ASSERT_TRUE(m_process.waitForFinished(10000));

    // An empty one in the environment is no password: the simulator does not start.
    environment.insert("HALLWISE_STAFF_PASSWORD", "");
    m_process.setProcessEnvironment(environment);
    EXPECT_FALSE(start({}));
    // start may return with the child still running or already exited; either way it must have
    // finished before its exit code is read.
    ASSERT_TRUE(m_process.state() == QProcess::NotRunning || m_process.waitForFinished(10000));
    EXPECT_EQ(m_process.exitCode(), 1);
    EXPECT_TRUE(m_process.readAllStandardError().contains("HALLWISE_STAFF_PASSWORD"));

    // The password itself on the command line is refused with the usage.
    m_process.start(servicesExecutable(), {"--staff-password", "Clé 7"});
    ASSERT_TRUE(m_process.waitForFinished(10000));
    EXPECT_EQ(m_process.exitCode(), 2);
    // The refusal must name the allowed sources without echoing the value given on the command
    // line.
    const QByteArray refusal = m_process.readAllStandardError();
    EXPECT_TRUE(refusal.contains("--staff-password-file PATH or HALLWISE_STAFF_PASSWORD")) << refusal.data();
    EXPECT_FALSE(refusal.contains("Clé 7"));
}

TEST(ServicesOptionsTest, OnlyLoopbackAddressesStayOnThisMachine) {
    const struct {
        const char* address;
        bool loopback;
    } cases[] = {
        {"127.0.0.1", true},     {"127.8.9.10", true}, {"localhost", true},
        {"::1", true},           {"0.0.0.0", false},   {"::", false},
        {"192.168.1.20", false}, {"10.0.0.1", false},  {"128.0.0.1", false},
        {"kiosk.hotel", false},  {"", false},          {"127.0.0.1.5", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(services::ServicesOptions::isLoopbackAddress(c.address), c.loopback) << c.address;
}

TEST(ServicesOptionsTest, LatenciesAreWholeMillisecondsUpToTenMinutes) {
    using std::chrono::milliseconds;
    // A null error means parsing must succeed with these latencies; otherwise parsing must fail
    // with exactly that message.
    const struct {
        std::vector<std::string> arguments;
        milliseconds picture;
        milliseconds bridge;
        const char* error;
    } cases[] = {
        {{}, milliseconds(0), milliseconds(0), nullptr},
        {{"--bridge-latency-ms", "20"}, milliseconds(0), milliseconds(20), nullptr},
        {{"--picture-latency-ms", "20"}, milliseconds(20), milliseconds(0), nullptr},
        {{"--picture-latency-ms", "5", "--bridge-latency-ms", "600000"},
         milliseconds(5),
         milliseconds(600000),
         nullptr},
        {{"--bridge-latency-ms", "0"}, milliseconds(0), milliseconds(0), nullptr},
        {{"--bridge-latency-ms", "600001"},
         {},
         {},
         "--bridge-latency-ms needs milliseconds from 0 to 600000"},
        {{"--bridge-latency-ms", "-1"}, {}, {}, "--bridge-latency-ms needs milliseconds from 0 to 600000"},
        {{"--bridge-latency-ms", "20ms"}, {}, {}, "--bridge-latency-ms needs milliseconds from 0 to 600000"},
        {{"--bridge-latency-ms", ""}, {}, {}, "--bridge-latency-ms needs milliseconds from 0 to 600000"},
        {{"--picture-latency-ms", "x"}, {}, {}, "--picture-latency-ms needs milliseconds from 0 to 600000"},
        {{"--bridge-latency-ms"}, {}, {}, "unknown option or missing value: --bridge-latency-ms"},
    };
    // Bounds are inclusive: 600000 is accepted and 600001 refused; negative, suffixed and empty
    // values get the range message, while an option with no value at all gets the unknown-option
    // message.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const auto parsed = services::ServicesOptions::parse(c.arguments);
        if (c.error) {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
            EXPECT_EQ(std::get<std::string>(parsed), c.error);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<services::ServicesOptions>(parsed));
        const auto& options = std::get<services::ServicesOptions>(parsed);
        EXPECT_EQ(options.pictureLatency, c.picture);
        EXPECT_EQ(options.bridgeLatency, c.bridge);
    }
}
