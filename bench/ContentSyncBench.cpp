// hallwise-bench-sync: the first content download of a kiosk (checks, update, every picture, conversions and
// the starter image) from the simulator run in this process, with the picture queue one-at-a-time beside
// its parallel modes, each on a fresh data folder, with and without a simulated picture latency.

#include "CurlTransport.h"
#include "DemoSite.h"
#include "KioskContext.h"
#include "ServicesApp.h"
#include "menu/AutoData.h"
#include "menu/ContentSync.h"
#include "net/HostRole.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hallwise {
namespace {

// Defaults hold for any flag not given; each entry of `concurrencies` becomes one mode, and
// `latencyMs` is measured together with a second run at 0 (see `run`).
struct BenchOptions {
    int latencyMs = 20;
    int repetitions = 3;
    int pictures = 100;
    std::vector<int> concurrencies{1, 4, 8};
    QString resources = QStringLiteral(HALLWISE_SOURCE_RESOURCES);
};

// One timed first download.
struct Sample {
    double seconds = 0;
    int picturesFetched = 0;
    bool complete = false; ///< a never-downloaded device, the update ran, every host answered
};

// The samples of one mode at one latency.
struct Row {
    // All repetitions of one concurrency at one latency; `best`, `fewestFetched` and `median` read
    // the first or middle sample unchecked, which holds because `parseOptions` rejects zero
    // repetitions.
    int concurrency;
    int latencyMs;
    std::vector<Sample> samples;

    // Sorts a copy of the seconds; an even count averages the two middle values, so 1, 2, 3, 4
    // gives 2.5, while 3, 1, 2 gives 2.
    double median() const {
        std::vector<double> seconds;
        for (const Sample& sample : samples)
            seconds.push_back(sample.seconds);
        std::sort(seconds.begin(), seconds.end());
        const std::size_t mid = seconds.size() / 2;
        return seconds.size() % 2 ? seconds[mid] : (seconds[mid - 1] + seconds[mid]) / 2;
    }
    double best() const {
        return std::min_element(samples.begin(), samples.end(),
                                [](const Sample& a, const Sample& b) { return a.seconds < b.seconds; })
            ->seconds;
    }
    int fewestFetched() const {
        return std::min_element(
                   samples.begin(), samples.end(),
                   [](const Sample& a, const Sample& b) { return a.picturesFetched < b.picturesFetched; })
            ->picturesFetched;
    }
    // One repetition that is incomplete or fetched fewer (or more) pictures than asked marks the
    // whole row FAILED.
    bool ok(int pictures) const {
        return std::all_of(samples.begin(), samples.end(), [pictures](const Sample& sample) {
            return sample.complete && sample.picturesFetched == pictures;
        });
    }
};

constexpr const char* usageText =
    "usage: hallwise-bench-sync [--latency-ms N] [--repetitions N] [--pictures N] [--modes 1,4,8]\n"
    "                           [--resources DIR]\n"
    "Times the first content download at the given picture latency (default 20) and at 0.\n";

// Accepts only text that parses whole as an int and is at least `least`: with `least` 0, "5" gives
// 5, "0" gives 0, and "-1" or "5x" give nothing.
std::optional<int> positiveNumber(const QString& text, int least) {
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= least ? std::optional<int>(number) : std::nullopt;
}

// "1,4,8" gives {1, 4, 8}; an empty part as in "1,,8" or a 0 fails the whole list.
std::optional<std::vector<int>> modeList(const QString& text) {
    std::vector<int> modes;
    for (const QString& part : text.split(',')) {
        const auto mode = positiveNumber(part, 1);
        if (!mode)
            return std::nullopt;
        modes.push_back(*mode);
    }
    return modes;
}

// Reads flag and value in pairs; a repeated flag keeps its last value, and an unknown flag or a
// bad value rejects everything, which `run` turns into the usage text and exit code 2.
std::optional<BenchOptions> parseOptions(const QStringList& args) {
    BenchOptions options;
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        const QString& value = args[i + 1];
        // Parsed for every flag; `--resources` ignores it, and `--latency-ms` is the only number
        // allowed to be 0.
        std::optional<int> number = positiveNumber(value, 0);
        if (args[i] == "--latency-ms" && number)
            options.latencyMs = *number;
        else if (args[i] == "--repetitions" && number && *number > 0)
            options.repetitions = *number;
        else if (args[i] == "--pictures" && number && *number > 0)
            options.pictures = *number;
        else if (args[i] == "--modes" && modeList(value))
            options.concurrencies = *modeList(value);
        else if (args[i] == "--resources")
            options.resources = value;
        else
            return std::nullopt;
    }
    // An odd count means a last flag without its value, which the loop above stopped short of.
    if (args.size() % 2 != 0)
        return std::nullopt;
    return options;
}

// A fresh kiosk data folder pointed at the simulator and set to the benchmark site; the first download is
// timed from the checks until the starter image is written.
Sample timeFirstDownload(const services::ServicesServer& server, Transport& transport,
                         const BenchOptions& options, int concurrency) {
    // The folder is removed when this returns, so every sample starts as a device that has never
    // downloaded, which `complete` requires.
    QTemporaryDir dataDir;
    KioskContext kiosk(dataDir.path(), options.resources, transport, concurrency);
    // Every host role points at the simulator's address for that role.
    for (HostRole role : allHostRoles)
        kiosk.settings().setObject(Value(server.baseUrl(role)), hostRoleSettingsKey(role));
    kiosk.settings().setObject(Value(std::string(services::DemoSite::benchSiteName)), SettingsKeys::MenuName);
    // The menu is set up before the clock starts, so its cost stays out of the figure.
    kiosk.navMenu().setupNavMenu();
    const AutoData autoData(kiosk.connection(), kiosk.identity());

    // Wall time rather than thread CPU time, because the download spends its time waiting on the
    // network and on the picture queue.
    const auto start = std::chrono::steady_clock::now();
    const ContentSync::Report report = ContentSync(kiosk.updater(), autoData, kiosk.identity()).run(false);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), report.update.picturesFetched,
            report.neverDownloaded && report.updateRan && !report.hostUnreachable()};
}

// The simulator in this process on ephemeral ports, its request log silenced; null when it cannot start.
std::unique_ptr<services::ServicesApp> startSimulator(const QString& dataDir, const BenchOptions& options,
                                                      int latencyMs) {
    services::ServicesOptions serviceOptions;
    serviceOptions.dataDir = dataDir.toStdString();
    serviceOptions.pictureLatency = std::chrono::milliseconds(latencyMs);
    serviceOptions.benchPictures = options.pictures;
    // The request log is given a function that drops every line, so logging adds nothing to the
    // timings.
    auto app = std::make_unique<services::ServicesApp>(serviceOptions,
                                                       services::RequestLog([](const std::string&) {}));
    // `start` returns an error text on failure and nothing on success.
    if (const auto error = app->start()) {
        std::fprintf(stderr, "hallwise-bench-sync: simulator: %s\n", error->c_str());
        return nullptr;
    }
    return app;
}

// One simulator per latency serves every mode and repetition through one shared transport; it is
// stopped only after all rows are measured.
std::optional<std::vector<Row>> measureAtLatency(const BenchOptions& options, int latencyMs) {
    QTemporaryDir simulatorDir;
    const auto simulator = startSimulator(simulatorDir.path(), options, latencyMs);
    if (!simulator)
        return std::nullopt;
    CurlTransport transport;
    std::vector<Row> rows;
    for (int concurrency : options.concurrencies) {
        Row row{concurrency, latencyMs, {}};
        for (int i = 0; i < options.repetitions; ++i)
            row.samples.push_back(timeFirstDownload(simulator->server(), transport, options, concurrency));
        rows.push_back(std::move(row));
    }
    simulator->stop();
    return rows;
}

// Null when `--modes` leaves out 1, and then every ratio prints as "-".
const Row* serialRow(const std::vector<Row>& rows, int latencyMs) {
    for (const Row& row : rows)
        if (row.concurrency == 1 && row.latencyMs == latencyMs)
            return &row;
    return nullptr;
}

std::string modeName(int concurrency) {
    return concurrency == 1 ? "serial (1)" : "parallel (" + std::to_string(concurrency) + ")";
}

// Prints the table; false when a run did not fetch every picture.
bool printTable(const std::vector<Row>& rows, const BenchOptions& options) {
    std::printf(
        "First content download of %s: %d pictures, %d repetitions per mode, fresh data folder each\n\n",
        std::string(services::DemoSite::benchSiteName).c_str(), options.pictures, options.repetitions);
    std::printf("%-14s %10s %10s %10s %9s %16s  %s\n", "mode", "latency ms", "median s", "best s", "pictures",
                "ratio to serial", "result");
    bool allOk = true;
    for (const Row& row : rows) {
        const Row* serial = serialRow(rows, row.latencyMs);
        // `std::to_string` prints six decimals, so 0.312456 shows as "0.312"; the ratio is printed
        // only and never decides the result.
        const std::string ratio = serial && row.concurrency != 1
                                      ? std::to_string(row.median() / serial->median()).substr(0, 5)
                                      : "-";
        // A row passes only on completeness and picture count, whatever its speed.
        const bool ok = row.ok(options.pictures);
        allOk = allOk && ok;
        std::printf("%-14s %10d %10.3f %10.3f %9d %16s  %s\n", modeName(row.concurrency).c_str(),
                    row.latencyMs, row.median(), row.best(), row.fewestFetched(), ratio.c_str(),
                    ok ? "ok" : "FAILED");
    }
    std::printf(
        "\nGoal: parallel median at most half the serial median (ratio <= 0.5). The ratio is by medians;"
        " pictures is the fewest fetched in any repetition.\n");
    return allOk;
}

int run(const QStringList& args) {
    const auto options = parseOptions(args);
    if (!options) {
        std::fputs(usageText, stderr);
        return 2;
    }
    if (!QFileInfo(options->resources).isDir()) {
        std::fprintf(stderr, "hallwise-bench-sync: no resources folder: %s\n",
                     options->resources.toStdString().c_str());
        return 2;
    }
    // A latency of 0 given on the command line is measured once, not twice.
    std::vector<int> latencies{options->latencyMs};
    if (options->latencyMs != 0)
        latencies.push_back(0);
    std::vector<Row> rows;
    for (int latencyMs : latencies) {
        auto measured = measureAtLatency(*options, latencyMs);
        // A simulator that fails to start ends the run with exit code 1 before any table is
        // printed.
        if (!measured)
            return 1;
        rows.insert(rows.end(), measured->begin(), measured->end());
    }
    // Exit code 0 only when every row in every mode at every latency fetched all its pictures.
    return printTable(rows, *options) ? 0 : 1;
}

} // namespace
} // namespace hallwise

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The per-request and per-picture log lines would be timed too; warnings still show.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    // `mid(1)` drops the program name, so the option pairs start at index 0.
    return hallwise::run(app.arguments().mid(1));
}
