// Time from the start of the kiosk to its first drawn frame: the application object, the application
// delegate (with its specified one-second wait, the settings bundle and the main screen's start) and the
// window's first frame. Runs on the current display, or offscreen with the software scene graph.
#include "KioskOptions.h"
#include "PortivaAppDelegate.h"
#include "UiTypes.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace hallwise;

namespace {

// Each series makes this many starts. With five, the median is the third value after sorting.
constexpr int runs = 5;

// One start on the data folder; milliseconds from the delegate's creation to the first frame, or -1.
double startOnce(const QString& dataDir, const QElapsedTimer& clock, double& launchedAt) {
    KioskOptions options;
    options.dataDir = dataDir;
    // The start time is taken before the delegate is constructed, so both results include its
    // construction. The clock is shared with main, so all readings count from the same zero.
    const double begin = double(clock.nsecsElapsed()) / 1e6;
    PortivaAppDelegate delegate(options);
    QString error;
    if (!delegate.didFinishLaunchingWithOptions(error)) {
        std::fprintf(stderr, "start failed: %s\n", qPrintable(error));
        return -1;
    }
    // Covers the delegate's construction and didFinishLaunchingWithOptions, which is the launch
    // figure printed with its median.
    launchedAt = double(clock.nsecsElapsed()) / 1e6 - begin;
    auto* window = qobject_cast<QQuickWindow*>(delegate.window());
    QEventLoop loop;
    double firstFrame = -1;
    // Only the first frame swap is timed, and any swap ends the loop. The loop is the connection's
    // context, so the connection ends when the loop is destroyed on return.
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (firstFrame < 0)
            firstFrame = double(clock.nsecsElapsed()) / 1e6 - begin;
        loop.quit();
    });
    // If no frame arrives within 20 s, the loop quits with firstFrame still -1. main then stops
    // the bench with exit code 1.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return firstFrame;
}

// Takes the vector by value so the caller's order is untouched. With an even count it picks the
// upper middle value, e.g. four values give index 2.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    const bool hasDisplay = qEnvironmentVariableIsSet("DISPLAY");
    if (!hasDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine needs shared OpenGL contexts and its initialize call before the application
    // object exists, which fixes this order.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    UiTypes::registerAll();
    // Measured from clock.start. It includes the environment set-up, the web engine's
    // initialisation, the application object and the type registration, and is paid once per
    // process.
    const double appReady = double(clock.nsecsElapsed()) / 1e6;

    struct Series {
        const char* name;
        std::vector<double> launches;
        std::vector<double> frames;
    };
    Series fresh{"a new device (fresh data folder)", {}, {}};
    Series known{"a device that started before", {}, {}};
    // This folder lives across all runs, so every start of the known series reuses it. Its first
    // start still finds the folder empty.
    QTemporaryDir knownDevice;
    for (Series* series : {&fresh, &known}) {
        for (int i = 0; i < runs; ++i) {
            // A new folder is made and removed on each pass. The known series creates one too but
            // does not use it.
            QTemporaryDir freshDevice;
            const QString dataDir = series == &fresh ? freshDevice.path() : knownDevice.path();
            double launched = 0;
            const double frame = startOnce(dataDir, clock, launched);
            // One failed start ends the bench before anything is printed.
            if (frame < 0)
                return 1;
            series->frames.push_back(frame);
            series->launches.push_back(launched);
        }
    }
    std::printf("Kiosk start-up to the first frame (%s, %d starts each)\n",
                hasDisplay ? "display" : "offscreen, software scene graph", runs);
    std::printf("  application object and web engine set-up: %.1f ms (once per process)\n", appReady);
    for (const Series* series : {&fresh, &known}) {
        std::printf("  %s:\n", series->name);
        std::printf("    launch (1000 ms specified wait, settings, main screen, window): median %.1f ms\n",
                    median(series->launches));
        // Beyond the wait subtracts the specified 1000 ms from the median frame time, e.g. 1240 ms
        // gives 240 ms.
        std::printf("    to the first frame: median %.1f ms, worst %.1f ms; beyond the wait: %.1f ms\n",
                    median(series->frames), *std::max_element(series->frames.begin(), series->frames.end()),
                    median(series->frames) - 1000);
    }
    return 0;
}
