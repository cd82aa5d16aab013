// Time of one carousel frame (17 tiles) while a fling runs: (a) the model's step and tile layout, (b) the
// Qt Quick item's scene-graph update (pictures fetched from the warm texture cache, nodes set), (c) the
// whole frame drawn, with the software scene graph and, in a child process, with OpenGL.
//   hallwise-bench-flowcover [--screenshots DIR]
#include "FlowCoverItem.h"
#include "ImageConversion.h"
#include "QtTileMaker.h"
#include "carousel/FlowCoverHandle.h"
#include "carousel/FlowCoverView.h"
#include "runtime/Scheduler.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace hallwise;

namespace {

// A clock that only moves when told, so that each measured frame is one animation tick.
class SteppedScheduler : public Scheduler {
public:
    TimePoint now() const override { return m_now; }
    std::unique_ptr<Timer> scheduleOnce(std::chrono::milliseconds, Callback) override { return nullptr; }
    std::unique_ptr<Timer> scheduleRepeating(std::chrono::milliseconds, Callback callback) override {
        m_tick = std::move(callback);
        return std::make_unique<StepTimer>(*this);
    }
    void after(std::chrono::milliseconds, const QObject*, Callback) override {}

    bool tick(std::chrono::milliseconds step) {
        if (!m_tick)
            return false;
        m_now += step;
        Callback callback = m_tick;
        callback();
        return true;
    }

private:
    class StepTimer : public Timer {
    public:
        explicit StepTimer(SteppedScheduler& owner)
            : m_owner(owner) {}
        ~StepTimer() override { cancel(); }
        void cancel() override { m_owner.m_tick = nullptr; }
        bool isActive() const override { return bool(m_owner.m_tick); }

    private:
        SteppedScheduler& m_owner;
    };

    TimePoint m_now{std::chrono::milliseconds(1'704'067'200'000)};
    Callback m_tick;
};

// A thousand tiles; the picture is not used by the layout measurement.
class Tiles : public FlowCoverViewDelegate {
public:
    qint32 flowCoverNumberImages(FlowCoverView&) override { return 1000; }
    Image flowCoverCover(FlowCoverView&, qint32) override { return {}; }
    void flowCoverDidSelect(FlowCoverView&, qint32) override {}
    void flowCoverCurrentIndex(FlowCoverView&, qint32) override {}
};

// A thousand tiles composed like the kiosk's from the demo pictures, eight different ones in turn.
class PictureTiles : public Tiles {
public:
    PictureTiles() {
        const QtTileMaker maker;
        const QDir pictures(QStringLiteral(HALLWISE_SOURCE_RESOURCES));
        const QStringList names = pictures.entryList({QStringLiteral("img-*.png")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            const Image picture = ImageConversion::toImage(QImage(pictures.filePath(name)));
            const QString title = name.mid(4).chopped(4);
            m_tiles.push_back(maker.makeImage(picture, title.toUpper(), QStringLiteral("Hallwise ") + title));
        }
        if (m_tiles.empty())
            m_tiles.push_back(maker.makeImage(Image::filled(64, 64, 0xff4080c0u), QStringLiteral("Tile")));
    }
    Image flowCoverCover(FlowCoverView&, qint32 index) override { return m_tiles[index % m_tiles.size()]; }

private:
    std::vector<Image> m_tiles;
};

// The carousel item with the time of its GUI-side frame preparation and scene-graph update summed up.
class TimedFlowCoverItem : public FlowCoverItem {
public:
    using FlowCoverItem::FlowCoverItem;

    double takeMillis() { return std::exchange(m_millis, 0); }

protected:
    void updatePolish() override {
        QElapsedTimer timer;
        timer.start();
        FlowCoverItem::updatePolish();
        m_millis += double(timer.nsecsElapsed()) / 1e6;
    }
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override {
        QElapsedTimer timer;
        timer.start();
        QSGNode* node = FlowCoverItem::updatePaintNode(oldNode, data);
        m_millis += double(timer.nsecsElapsed()) / 1e6;
        return node;
    }

private:
    double m_millis = 0;
};

double millisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void printFigures(const char* label, std::vector<double> millis) {
    if (millis.empty()) {
        std::printf("  %s: no frames\n", label);
        return;
    }
    std::sort(millis.begin(), millis.end());
    std::printf("  %s: median %.3f ms, worst %.3f ms (%zu frames)\n", label, millis[millis.size() / 2],
                millis.back(), millis.size());
}

// A flick of about five tiles, alternately left and right so that the offset stays mid-carousel; calls
// `frame` after each animation tick until the fling settles.
void fling(SteppedScheduler& scheduler, FlowCoverView& view, int number, const std::function<void()>& frame) {
    const double fromX = number % 2 == 0 ? 900 : 124;
    const double toX = fromX + (number % 2 == 0 ? -52 : 52);
    view.touchesBegan(QPointF(fromX, 384));
    scheduler.tick(std::chrono::milliseconds(50));
    view.touchesMoved(QPointF(toX, 384));
    view.touchesEnded(QPointF(toX, 384));
    while (scheduler.tick(FlowCoverView::animationInterval))
        frame();
}

void settleAt(SteppedScheduler& scheduler, FlowCoverView& view, qint32 index) {
    view.moveIndex(index);
    while (scheduler.tick(FlowCoverView::animationInterval)) {
    }
}

void measureLayout() {
    SteppedScheduler scheduler;
    Tiles tiles;
    FlowCoverView view(scheduler);
    view.setDelegate(&tiles);
    view.layoutSubviews(QSizeF(1024, 768));
    float checksum = 0;
    std::vector<double> millis;
    view.setDrawHandler([&] {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<FlowCoverTile> frame = view.visibleTiles();
        checksum += frame.back().modelView[0] + float(frame.size());
        millis.push_back(millisSince(start));
    });
    settleAt(scheduler, view, 500);
    millis.clear();
    qint32 tileCounts = 0;
    for (int number = 0; number < 2000; ++number)
        fling(scheduler, view, number,
              [&] { tileCounts = std::max(tileCounts, qint32(view.visibleTiles().size())); });
    std::printf("(a) model step and layout of one frame while flinging, up to %d tiles (checksum %.1f)\n",
                tileCounts, double(checksum));
    printFigures("layout", millis);
}

// Draws flings in a 1024 x 768 window with the scene graph chosen before; returns false when the window
// did not come up with that graphics API.
bool measureRendering(QSGRendererInterface::GraphicsApi api, const char* name, const QString& screenshots) {
    SteppedScheduler scheduler;
    PictureTiles tiles;
    FlowCoverView view(scheduler);
    FlowCoverHandle handle(view);
    view.setDelegate(&tiles);
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(1024, 768);
    auto* item = new TimedFlowCoverItem(window.contentItem());
    item->setSize(QSizeF(1024, 768));
    item->setHandle(&handle);
    window.show();
    QElapsedTimer waiting;
    waiting.start();
    while (!window.isExposed() && waiting.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.isExposed() || window.grabWindow().isNull() || !window.rendererInterface() ||
        window.rendererInterface()->graphicsApi() != api)
        return false;

    // Warm up: the cache is full (three frames of 17 tiles), and then holds every tile the flings reach.
    for (const qint32 index : {470, 530, 500}) {
        settleAt(scheduler, view, index);
        window.grabWindow();
    }
    for (int number = 0; number < 6; ++number)
        fling(scheduler, view, number, [&] { window.grabWindow(); });
    item->takeMillis();
    if (!screenshots.isEmpty())
        window.grabWindow().save(
            QDir(screenshots).filePath(QStringLiteral("carousel-%1-rest.png").arg(name)));

    std::vector<double> build;
    std::vector<double> full;
    qint32 textures = item->textureCount();
    for (int number = 0; number < 40; ++number) {
        int tick = 0;
        fling(scheduler, view, number, [&] {
            const auto start = std::chrono::steady_clock::now();
            const QImage image = window.grabWindow();
            full.push_back(millisSince(start));
            build.push_back(item->takeMillis());
            textures = std::max(textures, qint32(item->textureCount()));
            if (number == 0 && ++tick == 4 && !screenshots.isEmpty())
                image.save(QDir(screenshots).filePath(QStringLiteral("carousel-%1-fling.png").arg(name)));
        });
    }
    std::printf("(b) %s: scene-graph update of one frame while flinging (%zu tiles, %d textures held)\n",
                name, view.visibleTiles().size(), textures);
    printFigures("frame build", build);
    std::printf("  goal: worst frame build under 8 ms: %s\n",
                build.empty() || *std::max_element(build.begin(), build.end()) < 8 ? "met" : "NOT met");
    std::printf("(c) %s: full frame (polish, sync, draw, read back) while flinging\n", name);
    printFigures("full frame", full);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool openGlChild = arguments.contains(QStringLiteral("--opengl"));
    const qsizetype screenshotsAt = arguments.indexOf(QStringLiteral("--screenshots"));
    const QString screenshots =
        screenshotsAt >= 0 && screenshotsAt + 1 < arguments.size() ? arguments[screenshotsAt + 1] : QString();
    // The software run needs no display; OpenGL runs in a child on the display platform (xcb under Xvfb).
    const bool platformChosenHere = !openGlChild && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (platformChosenHere)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto api = openGlChild ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software;
    QQuickWindow::setGraphicsApi(api);
    QGuiApplication app(argc, argv);

    if (openGlChild)
        return measureRendering(api, "opengl", screenshots) ? 0 : 2;

    std::printf(
        "hallwise-bench-flowcover: one carousel frame of 1024 x 768 while flings run (stepped clock)\n");
    measureLayout();
    if (!measureRendering(api, "software", screenshots))
        std::printf("(b, c) software: not available\n");
    std::fflush(stdout);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (platformChosenHere) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        child.setProcessEnvironment(environment);
    }
    child.start(QCoreApplication::applicationFilePath(), arguments << QStringLiteral("--opengl"));
    const bool finished = child.waitForFinished(300'000);
    const QByteArray output = child.readAllStandardOutput();
    if (finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        std::fputs(output.constData(), stdout);
    else
        std::printf("(b, c) opengl: not available\n");
    return 0;
}
