// hallwise-bench-photo: the card photo's road from the camera to the upload, each run in a process of its
// own so that its peak resident memory (VmHWM) is its own:
// - a 12-megapixel camera frame (4000 x 3000) scaled and encoded as the photo that is sent, beside the frame
//   encoded whole (no scaling);
// - a 12-megapixel JPEG picture file photographed by the picture-file camera (decoded at the smaller size),
//   beside the file decoded whole and then scaled;
// - 100 check-ins with photos through the check-in form's send path (a transport that only counts): the
//   resident memory before and after, and the photos still held in memory (none should be).
#include "BenchFigures.h"
#include "KioskContext.h"
#include "PhotoEncoder.h"
#include "checkin/CheckInViewController.h"
#include "content/MemoryPictures.h"
#include "net/Transport.h"
#include "runtime/Alerts.h"
#include "runtime/BusyView.h"
#include "runtime/Camera.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>

#include <atomic>
#include <cstdio>

namespace hallwise {
namespace {

constexpr QSize frameSize(4000, 3000);
constexpr int checkIns = 100;
constexpr int repeats = 5;

// A camera-like frame: a gradient with sensor noise, so that JPEG has real work to do.
QImage cameraFrame() {
    QImage frame(frameSize, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < frame.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const int grain = int(noise.bounded(24));
            line[x] = qRgb((x * 255 / frame.width() + grain) & 255, (y * 255 / frame.height() + grain) & 255,
                           (120 + grain) & 255);
        }
    }
    return frame;
}

QByteArray jpegWhole(const QImage& image) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(qRound(Camera::photoQuality * 100));
    writer.write(image);
    return jpeg;
}

// Runs `work` `repeats` times; prints "medianMs bytes" (bytes of the last result).
int timed(const std::function<QByteArray()>& work) {
    std::vector<double> times;
    QByteArray result;
    for (int i = 0; i < repeats; ++i)
        times.push_back(bench::millisecondsOf([&] { result = work(); }));
    std::printf("%.1f %ld %lld\n", bench::median(times), bench::statusKiB("VmHWM:"),
                qlonglong(result.size()));
    return result.isEmpty() ? 1 : 0;
}

// The 12-megapixel picture file of the file-camera runs.
QString pictureFile(const QString& folder) {
    return folder + QStringLiteral("/frame-12mp.jpg");
}

// The check-in form's surroundings for the send path: a transport that counts and keeps nothing, alerts
// and a busy view that show nothing, a camera that hands out the same photo's bytes each time.
class CountingTransport : public Transport {
public:
    TransportResult send(const TransportRequest& request) override {
        sentBytes += request.body ? request.body->size() : 0;
        ++sent;
        return HttpAnswer{200, {}, "1"};
    }
    std::atomic<int> sent{0};
    std::atomic<std::size_t> sentBytes{0};
};
class SilentAlerts : public Alerts {
public:
    void show(AlertRequest) override { ++shown; }
    void dismissAll() override {}
    int shown = 0;
};
class NoBusyView : public BusyView {
public:
    void show(const QString&) override {}
    void hide() override {}
};
class NoNavigator : public ScreenNavigator {
public:
    bool showScreen(std::string_view, const Value&) override { return false; }
    void hideScreen(std::string_view) override {}
};
class ReplayCamera : public Camera {
public:
    explicit ReplayCamera(QByteArray photo)
        : m_photo(std::move(photo)) {}
    bool isAvailable() const override { return true; }
    // A new copy each time, as a new photo would be.
    void takePhoto(const QRectF&, PhotoHandler done) override {
        done(QByteArray(m_photo.constData(), m_photo.size()));
    }

private:
    QByteArray m_photo;
};

int runCheckIns() {
    auto folder = bench::memoryFolder();
    CountingTransport transport;
    KioskContext kiosk(folder->path() + "/device", QStringLiteral(HALLWISE_SOURCE_RESOURCES), transport);
    kiosk.settings().setObject(Value("demo"), SettingsKeys::CheckoutHotelName);
    SilentAlerts alerts;
    NoBusyView busy;
    NoNavigator navigator;
    ReplayCamera camera(PhotoEncoder::encode(cameraFrame()));
    MemoryPictures pictures;
    ScreenContext context{kiosk.settings(),
                          kiosk.identity(),
                          kiosk.connection(),
                          kiosk.scheduler(),
                          kiosk.dispatcher(),
                          alerts,
                          busy,
                          kiosk.content(),
                          navigator,
                          camera,
                          pictures};
    CheckInViewController form(context, QByteArray("\xFF\xD8 placeholder \xFF\xD9"));
    const auto checkIn = [&](int n) {
        form.setField(QStringLiteral("textFieldFirstName1"), QStringLiteral("Guest %1").arg(n));
        form.setField(QStringLiteral("textFieldAddress"), QStringLiteral("%1 Harbour Lane").arg(n));
        form.showCamera();
        const int before = alerts.shown;
        form.submitBtnClick();
        while (alerts.shown == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    };
    for (int n = 0; n < 5; ++n)
        checkIn(n);
    const long before = bench::statusKiB("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < checkIns; ++n)
        checkIn(n);
    const double ms = double(clock.nsecsElapsed()) / 1e6 / checkIns;
    const long after = bench::statusKiB("VmRSS:");
    std::printf("%.3f %ld %ld %ld %d %d %zu\n", ms, bench::statusKiB("VmHWM:"), before, after,
                pictures.count(), transport.sent.load(),
                transport.sentBytes.load() / std::size_t(transport.sent.load()));
    return pictures.count() == 0 ? 0 : 1;
}

int runChild(const QString& mode, const QString& folder) {
    if (mode == "frame-photo") {
        const QImage frame = cameraFrame();
        return timed([&] { return PhotoEncoder::encode(frame); });
    }
    if (mode == "frame-whole") {
        const QImage frame = cameraFrame();
        return timed([&] { return jpegWhole(frame); });
    }
    if (mode == "file-photo")
        return timed([&] { return PhotoEncoder::encode(PhotoEncoder::readFitted(pictureFile(folder))); });
    if (mode == "file-whole") {
        return timed([&] {
            const QImage whole = QImageReader(pictureFile(folder)).read();
            return PhotoEncoder::encode(whole);
        });
    }
    if (mode == "check-ins")
        return runCheckIns();
    return 2;
}

QList<QByteArray> runInChild(const QString& mode, const QString& folder) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--run", mode, "--folder", folder});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return {};
    return child.readAllStandardOutput().trimmed().split(' ');
}

int runAll() {
    auto folder = bench::memoryFolder();
    if (!cameraFrame().save(pictureFile(folder->path()), "jpeg", 90))
        return 1;
    std::printf(
        "\nA 12-megapixel frame (4000 x 3000) to the uploaded photo (median of %d, own process each)\n",
        repeats);
    std::printf("%-52s %10s %14s %12s\n", "run", "ms", "peak RSS MiB", "JPEG KiB");
    const struct {
        const char* mode;
        const char* what;
    } runs[] = {
        {"frame-photo", "camera frame -> fitted 1600 px JPEG (the kiosk)"},
        {"frame-whole", "camera frame -> whole 12 MP JPEG (peer: no scaling)"},
        {"file-photo", "12 MP JPEG file -> fitted JPEG (the file camera)"},
        {"file-whole", "12 MP JPEG file decoded whole, then fitted (peer)"},
    };
    bool ok = true;
    for (const auto& run : runs) {
        const QList<QByteArray> f = runInChild(run.mode, folder->path());
        if (f.size() < 3) {
            std::printf("%-52s FAILED\n", run.what);
            ok = false;
            continue;
        }
        std::printf("%-52s %10.1f %14.1f %12.1f\n", run.what, f[0].toDouble(), f[1].toDouble() / 1024,
                    f[2].toDouble() / 1024);
    }
    const QList<QByteArray> f = runInChild("check-ins", folder->path());
    if (f.size() < 7) {
        std::printf("\n%d check-ins with photos: FAILED (a photo was still held, or the run broke)\n",
                    checkIns);
        return 1;
    }
    std::printf("\n%d check-ins with photos through the form's send path (after 5 to warm up)\n", checkIns);
    std::printf("  per check-in %.2f ms (photo %.0f KiB per form), resident %.1f MiB before, %.1f MiB after "
                "(%+.1f MiB), peak %.1f MiB, photos still held: %d\n",
                f[0].toDouble(), f[6].toDouble() / 1024, f[2].toDouble() / 1024, f[3].toDouble() / 1024,
                (f[3].toDouble() - f[2].toDouble()) / 1024, f[1].toDouble() / 1024, f[4].toInt());
    std::printf(
        "\nGoal: memory flat over the check-ins (no photo kept); the photo sent fitted, not whole.\n");
    return ok ? 0 : 1;
}

} // namespace
} // namespace hallwise

int main(int argc, char** argv) {
    // Nothing is shown: a machine without a display runs it too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype run = arguments.indexOf("--run");
    const qsizetype folder = arguments.indexOf("--folder");
    if (run > 0 && run + 1 < arguments.size() && folder > 0 && folder + 1 < arguments.size())
        return hallwise::runChild(arguments[run + 1], arguments[folder + 1]);
    return hallwise::runAll();
}
