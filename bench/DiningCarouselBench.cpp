// hallwise-bench-dining-carousel: opening a 40-item category in the dining carousel, drawn with the software
// scene graph in a 1024 x 768 window. Ours composes the tiles off the main thread and keeps them; the peer
// composes each tile on the main thread when the carousel asks for it. Both make at most a few textures per
// frame. Figures: the time from the opening to the end of the first frame that shows the centred tile, with
// a cold tile store and a warm one; the longest frame (events, layout, drawing) while the tiles are
// composed; and the longest frame of a move across the category once everything is composed, which is what
// drawing itself costs on this machine.

#include "BenchFigures.h"
#include "FlowCoverItem.h"
#include "ImageConversion.h"
#include "QtDispatcher.h"
#include "QtFoodTileMaker.h"
#include "QtImageCodec.h"
#include "QtScheduler.h"
#include "carousel/FlowCoverViewDelegate.h"
#include "content/ContentStore.h"
#include "dining/FoodCarousel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QQuickWindow>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace hallwise {
namespace {

using namespace bench;

constexpr int itemCount = 40;
// Frames drawn after the centred tile first shows, while the rest are still being composed.
constexpr int framesAfterFirst = 60;

// The category's items: a picture each in the food-menu folder, as the content update stores them.
std::vector<DiningTiles::Tile> writeCategory(const ContentStore& content) {
    const ContentStore foodMenu = content.foodMenuStore();
    foodMenu.createFolder();
    std::vector<DiningTiles::Tile> tiles;
    for (int index = 0; index < itemCount; ++index) {
        QImage picture(800, 600, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 800, 600);
        gradient.setColorAt(0, QColor::fromHsv(index * 9 % 360, 160, 200));
        gradient.setColorAt(1, QColor::fromHsv((index * 9 + 120) % 360, 200, 90));
        painter.fillRect(picture.rect(), gradient);
        painter.end();
        const QString name = QStringLiteral("dish-%1.jpg").arg(index);
        foodMenu.saveRequestImage(ImageConversion::toImage(picture), name, ImageEncoding::MainScreenJpeg);
        tiles.push_back({QStringLiteral("tile-bench-%1.png").arg(index),
                         QStringLiteral("Dish number %1").arg(index),
                         QStringLiteral("$%1.50").arg(12 + index), name});
    }
    return tiles;
}

// The carousel item in a window of its own; a frame is the events of the turn, then the frame drawn.
class CarouselWindow {
public:
    explicit CarouselWindow(FlowCoverHandle* handle) {
        m_window.setColor(Qt::black);
        m_window.resize(1024, 768);
        m_item = new FlowCoverItem(m_window.contentItem());
        m_item->setSize(QSizeF(1024, 768));
        m_item->setHandle(handle);
        m_window.show();
        QElapsedTimer waiting;
        waiting.start();
        while (!m_window.isExposed() && waiting.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The scene graph is set up by the first frames; only later frames are timed.
        for (int i = 0; i < 10; ++i)
            frame();
    }

    // With HALLWISE_SCREENSHOTS=DIR, the window at rest is written there, one picture per opening.
    void save() {
        const QString folder = qEnvironmentVariable("HALLWISE_SCREENSHOTS");
        static int number = 0;
        if (!folder.isEmpty())
            m_window.grabWindow().save(
                QDir(folder).filePath(QStringLiteral("dining-carousel-%1.png").arg(++number)));
    }

    double frame() {
        return millisecondsOf([this] {
            QCoreApplication::processEvents();
            m_window.grabWindow();
        });
    }

private:
    QQuickWindow m_window;
    FlowCoverItem* m_item = nullptr;
};

struct Opening {
    double firstFrameMs = 0;
    double worstFrameMs = 0;
    double drawingWorstMs = 0;
};

void print(const char* name, const Opening& opening) {
    std::printf("  %-52s %10.1f %10.1f %10.1f\n", name, opening.firstFrameMs, opening.worstFrameMs,
                opening.drawingWorstMs);
}

// What drawing itself costs: once every tile is composed, the longest frame of a move across the category
// (every tile drawn anew in each frame, all textures made).
double drawingWorst(CarouselWindow& window, FlowCoverView& view) {
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    window.save();
    std::vector<double> frames;
    for (const qint32 index : {4, 0}) {
        view.moveIndex(index);
        while (view.isAnimating())
            frames.push_back(window.frame());
    }
    return worst(frames);
}

// ---- Ours: the shared carousel of the dining and bar screens ---------------------------------------------

class OurCategory : public FlowCoverViewDelegate {
public:
    OurCategory(const ContentStore& content, const FoodTileMaker& maker, std::vector<DiningTiles::Tile> tiles)
        : m_tiles(std::move(tiles))
        , m_carousel({m_scheduler, m_dispatcher, content, maker}, *this,
                     {[this] { return m_tiles; }, [] { return 0; }}) {
        QObject::connect(&m_carousel, &FoodCarousel::loaded, [this] { m_loaded = true; });
    }

    // Opens the category and draws until the centred tile shows, then on while the rest are composed.
    Opening open() {
        CarouselWindow window(qobject_cast<FlowCoverHandle*>(m_carousel.handle()));
        Opening opening;
        std::vector<double> frames;
        QElapsedTimer clock;
        clock.start();
        m_loaded = false;
        double opened = millisecondsOf([this] { m_carousel.reload(); });
        do {
            frames.push_back(std::exchange(opened, 0) + window.frame());
        } while (!m_loaded || !m_centredShown);
        opening.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
        for (int i = 0; i < framesAfterFirst; ++i)
            frames.push_back(window.frame());
        opening.worstFrameMs = worst(frames);
        opening.drawingWorstMs = drawingWorst(window, m_carousel.view());
        return opening;
    }

    qint32 flowCoverNumberImages(FlowCoverView&) override { return qint32(m_tiles.size()); }
    Image flowCoverCover(FlowCoverView&, qint32 index) override {
        Image tile = m_carousel.take(index);
        if (index == 0 && !tile.isNull())
            m_centredShown = true;
        return tile;
    }
    void flowCoverDidSelect(FlowCoverView&, qint32) override {}
    void flowCoverCurrentIndex(FlowCoverView&, qint32) override {}

private:
    QtScheduler m_scheduler;
    QtDispatcher m_dispatcher;
    std::vector<DiningTiles::Tile> m_tiles;
    FoodCarousel m_carousel;
    bool m_loaded = false;
    bool m_centredShown = false;
};

// ---- The peer: every tile composed on the main thread when the carousel asks for it
// ------------------------

class MainThreadCategory : public FlowCoverViewDelegate {
public:
    MainThreadCategory(const ContentStore& content, const FoodTileMaker& maker,
                       std::vector<DiningTiles::Tile> tiles)
        : m_foodMenu(content.foodMenuStore())
        , m_maker(maker)
        , m_tiles(std::move(tiles))
        , m_view(m_scheduler)
        , m_handle(m_view) {
        m_view.setDelegate(this);
    }

    Opening open() {
        CarouselWindow window(&m_handle);
        Opening opening;
        std::vector<double> frames;
        QElapsedTimer clock;
        clock.start();
        double opened = millisecondsOf([this] { m_view.reload(); });
        do {
            frames.push_back(std::exchange(opened, 0) + window.frame());
        } while (!m_centredShown);
        opening.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
        for (int i = 0; i < framesAfterFirst; ++i)
            frames.push_back(window.frame());
        opening.worstFrameMs = worst(frames);
        opening.drawingWorstMs = drawingWorst(window, m_view);
        return opening;
    }

    qint32 flowCoverNumberImages(FlowCoverView&) override { return qint32(m_tiles.size()); }
    Image flowCoverCover(FlowCoverView&, qint32 index) override {
        const DiningTiles::Tile& tile = m_tiles[std::size_t(index)];
        const Image picture = m_foodMenu.returnRequestedImage(tile.image).value_or(Image());
        if (index == 0)
            m_centredShown = true;
        return m_maker.makeImage(picture, tile.title, tile.price);
    }
    void flowCoverDidSelect(FlowCoverView&, qint32) override {}
    void flowCoverCurrentIndex(FlowCoverView&, qint32) override {}

private:
    QtScheduler m_scheduler;
    ContentStore m_foodMenu;
    const FoodTileMaker& m_maker;
    std::vector<DiningTiles::Tile> m_tiles;
    FlowCoverView m_view;
    FlowCoverHandle m_handle;
    bool m_centredShown = false;
};

int run() {
    const QString frame = QStringLiteral(HALLWISE_BUNDLE_DIR "/frame-yellow.png");
    if (!QFile::exists(frame)) {
        std::fprintf(stderr, "no tile frame at %s\n", qPrintable(frame));
        return 2;
    }
    const QtFoodTileMaker maker(frame);
    const QtImageCodec codec;
    const QTemporaryDir folder;
    const ContentStore content(folder.path() + "/Documents", codec);
    content.createFolder();
    const std::vector<DiningTiles::Tile> tiles = writeCategory(content);

    std::printf("Dining carousel: opening a category of %d items, 1024 x 768, software scene graph\n",
                itemCount);
    std::printf("  %-52s %10s %10s %10s\n", "(ms)", "first", "worst", "drawing");
    const Opening cold = OurCategory(content, maker, tiles).open();
    print("ours: tiles composed off the main thread, cold store", cold);
    const Opening warm = OurCategory(content, maker, tiles).open();
    print("ours: the same, warm (tiles read back)", warm);
    const Opening peer = MainThreadCategory(content, maker, tiles).open();
    print("peer: each tile composed on the main thread", peer);

    const double budget = 1000.0 / 60;
    const bool met = cold.worstFrameMs <= cold.drawingWorstMs + budget &&
                     warm.worstFrameMs <= warm.drawingWorstMs + budget;
    std::printf("\ngoal: no frame while tiles compose longer than a drawn frame plus %.1f ms: %s\n", budget,
                met ? "met" : "NOT met");
    return met ? 0 : 1;
}

} // namespace
} // namespace hallwise

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    return hallwise::run();
}
