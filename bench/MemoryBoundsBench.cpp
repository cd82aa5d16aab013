// hallwise-bench-bounds: the peak memory of what a hostile server can send, each run in a process of its own
// so that its peak resident memory (VmHWM) is its own:
// - pictures: a kiosk's first content download from the simulator (in that process) whose main menu names
//   four 5700 x 5700 PNGs of some 100 KB and an SVG under a ".png" name, through the kiosk's codec beside a
//   peer codec that decodes as the kiosk did before its pictures were bounded (any format Qt reads, at full
//   size, as many at once as the queue runs);
// - json: a 32 MiB JSON answer of small values read with the kiosk's value limit beside the reader without
// it.

#include "BenchFigures.h"
#include "CurlTransport.h"
#include "ImageConversion.h"
#include "KioskContext.h"
#include "ServicesApp.h"
#include "menu/AutoData.h"
#include "menu/ContentSync.h"
#include "net/HostRole.h"
#include "settings/SettingsKeys.h"
#include "json/JsonConvenience.h"
#include "json/LumJsonParser.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hallwise {
namespace {

constexpr const char* usageText =
    "usage: hallwise-bench-bounds [--resources DIR]\n"
    "Prints the peak resident memory and the time of each run, each in a process of its own.\n";

constexpr std::string_view bombSite = "Bomb-Site";
constexpr int bombCount = 4;
constexpr int bombSide = 5700;
constexpr std::size_t jsonAnswerBytes = 32 * 1024 * 1024;

// One measured run: what it did and whether that is the expected outcome.
struct Outcome {
    std::string result;
    bool expected = false;
};

// The decoding of pictures before it was bounded: whatever format Qt recognises, at its full size, with
// only the header's pixel limit; any number at once.
class UnboundedCodec : public QtImageCodec {
public:
    std::optional<Image> decode(const QByteArray& bytes) const override {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (!size.isValid() || qint64(size.width()) * size.height() > Limits{}.maxPixels)
            return std::nullopt;
        QImage decoded;
        if (!reader.read(&decoded))
            return std::nullopt;
        return ImageConversion::toImage(decoded);
    }
};

QString bombName(int index) {
    return QStringLiteral("bomb%1.png").arg(index + 1);
}

// Writes the four PNG bombs and the disguised SVG into the folder (made once, by the parent process).
bool writePictures(const QString& folder) {
    QImage bomb(bombSide, bombSide, QImage::Format_RGB32);
    bomb.fill(qRgb(128, 128, 128));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(bomb))
        return false;
    const QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6000\" "
                                          "height=\"6000\"><rect width=\"6000\" height=\"6000\"/></svg>\n")
                               .toUtf8();
    QFile svgFile(QDir(folder).filePath("poster.png"));
    bool written = svgFile.open(QIODevice::WriteOnly) && svgFile.write(svg) == svg.size();
    for (int i = 0; i < bombCount; ++i) {
        QFile file(QDir(folder).filePath(bombName(i)));
        written = written && file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
    }
    std::printf("Pictures: %d PNGs of %d x %d in %lld bytes each, an SVG of 6000 x 6000 named poster.png\n",
                bombCount, bombSide, bombSide, static_cast<long long>(png.size()));
    return written;
}

// Stores the bomb site's main menu (the four bombs and the SVG as item pictures) and its pictures.
bool seedBombSite(services::SiteDatabase& database, const QString& pictures) {
    Array menu;
    for (int item = 0; item < 8; ++item) {
        Dictionary record{{"SimpleTitle", "Item " + std::to_string(item + 1)}, {"SubMenu", Array{}}};
        const QString name = item < bombCount ? bombName(item) : item == bombCount ? "poster.png" : QString();
        if (!name.isEmpty()) {
            QFile file(QDir(pictures).filePath(name));
            if (!file.open(QIODevice::ReadOnly) ||
                !database.storePicture(bombSite, services::PictureArea::Menu, name.toStdString(),
                                       file.readAll().toStdString()))
                return false;
            record.insert("Image", name.toStdString());
        }
        menu.push_back(std::move(record));
    }
    const auto text = JSONRepresentation(Value(std::move(menu)));
    return text && database.storeContentAt(bombSite, services::ContentKind::MainMenu, *text, 1767225600);
}

// The first content download of a fresh kiosk from the bomb site.
Outcome downloadPictureBombs(const QString& pictures, const QString& resources, bool bounded) {
    QTemporaryDir simulatorDir;
    QTemporaryDir dataDir;
    services::ServicesOptions options;
    options.dataDir = simulatorDir.path().toStdString();
    services::ServicesApp simulator(options, services::RequestLog([](const std::string&) {}));
    if (const auto error = simulator.start())
        return {"simulator: " + *error};
    if (!seedBombSite(simulator.database(), pictures))
        return {"cannot seed the bomb site"};
    CurlTransport transport;
    KioskContext kiosk(dataDir.path(), resources, transport, ContentUpdater::defaultDownloadConcurrency,
                       bounded ? std::make_unique<QtImageCodec>() : std::make_unique<UnboundedCodec>());
    for (HostRole role : allHostRoles)
        kiosk.settings().setObject(Value(simulator.server().baseUrl(role)), hostRoleSettingsKey(role));
    kiosk.settings().setObject(Value(std::string(bombSite)), SettingsKeys::MenuName);
    kiosk.navMenu().setupNavMenu();
    const AutoData autoData(kiosk.connection(), kiosk.identity());
    const ContentSync::Report report = ContentSync(kiosk.updater(), autoData, kiosk.identity()).run(false);
    simulator.stop();
    const auto kept = kiosk.content().readFile("bomb1.jpg");
    QByteArray keptBytes = kept.value_or(QByteArray());
    QBuffer keptBuffer(&keptBytes);
    keptBuffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&keptBuffer).size();
    const bool posterRefused = !kiosk.content().checkIfFileExists("poster.jpg");
    const std::string result = std::to_string(report.update.picturesFetched) + " kept, bomb1.jpg " +
                               std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                               (posterRefused ? ", SVG refused" : ", SVG drawn");
    // The peer is there for its figure: it only has to fetch every bomb.
    const bool bounds = posterRefused && size.width() <= ImageCodec::largestShownWidth &&
                        size.height() <= ImageCodec::largestShownHeight;
    const bool expected = report.update.picturesFetched == bombCount && (bounds || !bounded);
    return {result, expected};
}

// A JSON array of small values filling 32 MiB: "[0,0,...,0]".
std::string jsonOfSmallValues() {
    std::string text = "[0";
    text.reserve(jsonAnswerBytes);
    while (text.size() + 3 < jsonAnswerBytes)
        text += ",0";
    return text + "]";
}

Outcome readJson(bool bounded) {
    const std::string text = jsonOfSmallValues();
    std::optional<Value> value;
    if (bounded) {
        value = JSONValue(text);
    } else {
        LumJsonParser parser;
        parser.setMaxValues(0);
        value = parser.objectWithString(text);
    }
    if (!value)
        return {"refused (Too many values)", bounded};
    return {"read " + std::to_string(value->toArray().size()) + " values", !bounded};
}

struct Mode {
    const char* name;
    const char* what;
    std::function<Outcome(const QString& pictures, const QString& resources)> run;
};

const Mode modes[] = {
    {"pictures-bounded", "pictures, the kiosk's codec",
     [](const QString& p, const QString& r) { return downloadPictureBombs(p, r, true); }},
    {"pictures-unbounded", "pictures, decoded unbounded (peer)",
     [](const QString& p, const QString& r) { return downloadPictureBombs(p, r, false); }},
    {"json-bounded", "32 MiB JSON, the kiosk's reader",
     [](const QString&, const QString&) { return readJson(true); }},
    {"json-unbounded", "32 MiB JSON, no value limit (peer)",
     [](const QString&, const QString&) { return readJson(false); }},
};

// In the child process: runs one mode and prints "seconds peakKiB expected result".
int runChild(const QString& modeName, const QString& pictures, const QString& resources) {
    for (const Mode& mode : modes) {
        if (modeName != mode.name)
            continue;
        const auto start = std::chrono::steady_clock::now();
        const Outcome outcome = mode.run(pictures, resources);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%.3f %ld %d %s\n", elapsed.count(), bench::statusKiB("VmHWM:"), outcome.expected ? 1 : 0,
                    outcome.result.c_str());
        return 0;
    }
    return 2;
}

int runAll(const QString& resources) {
    QTemporaryDir pictures;
    if (!pictures.isValid() || !writePictures(pictures.path()))
        return 1;
    std::printf("\n%-36s %10s %14s  %s\n", "run", "seconds", "peak RSS MiB", "result");
    bool allExpected = true;
    for (const Mode& mode : modes) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {"--run", mode.name, "--pictures", pictures.path(), "--resources", resources});
        const bool finished = child.waitForFinished(600000);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (!finished || child.exitCode() != 0 || fields.size() < 4) {
            std::printf("%-36s %s\n", mode.what, "FAILED: the run did not finish");
            allExpected = false;
            continue;
        }
        const bool expected = fields[2] == "1";
        allExpected = allExpected && expected;
        std::printf("%-36s %10.2f %14.1f  %s%s\n", mode.what, fields[0].toDouble(),
                    fields[1].toDouble() / 1024, fields.mid(3).join(' ').constData(),
                    expected ? "" : "  UNEXPECTED");
    }
    std::printf("\nGoal: the kiosk's runs peak under 400 MiB (the peers show the cost before the bounds).\n");
    return allExpected ? 0 : 1;
}

} // namespace
} // namespace hallwise

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    const QStringList args = app.arguments().mid(1);
    QString run;
    QString pictures;
    QString resources = QStringLiteral(HALLWISE_SOURCE_RESOURCES);
    for (qsizetype i = 0; i < args.size(); i += 2) {
        QString* value = args[i] == "--run"         ? &run
                         : args[i] == "--pictures"  ? &pictures
                         : args[i] == "--resources" ? &resources
                                                    : nullptr;
        if (!value || i + 1 >= args.size()) {
            std::fputs(hallwise::usageText, stderr);
            return 2;
        }
        *value = args[i + 1];
    }
    return run.isEmpty() ? hallwise::runAll(resources) : hallwise::runChild(run, pictures, resources);
}
