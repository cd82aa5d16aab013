/*
 * Checks the carousel item by drawing it in a real 1024 x 768 QQuickWindow and reading pixel
 * colours from grabbed frames, plus the texture store it uses. A ColourTiles delegate gives the
 * FlowCoverView one plain colour per tile and records every index asked for. The view runs on a
 * ManualScheduler, so moves finish only when the test advances time. A FlowCoverHandle ties the
 * item to the view. frame() keeps grabbing until every visible tile has a texture, because only a
 * few textures are made per frame.
 */
#include "FlowCoverItem.h"
#include "FlowCoverTextures.h"
#include "carousel/FlowCoverHandle.h"
#include "carousel/FlowCoverView.h"

#include "EventLoopWait.h"
#include "ManualScheduler.h"

#include <QColor>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace hallwise;
using namespace std::chrono_literals;

namespace {

// Ten distinct opaque colours, so any two tiles whose indexes differ by less than ten can be told
// apart in a frame.
const QRgb palette[] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00, 0xff00ffff,
                        0xffff00ff, 0xffff8000, 0xff8000ff, 0xff00ff80, 0xff808080};

// The palette repeats every ten tiles: tile 12 gets palette[2], the same colour as tile 2.
QRgb tileColour(qint32 index) {
    return palette[index % std::size(palette)];
}

// Square tiles of one colour each; a tile can be given its own picture.
class ColourTiles : public FlowCoverViewDelegate {
public:
    qint32 flowCoverNumberImages(FlowCoverView&) override { return count; }
    // Every call is logged in `asked`, even for index 0 when it returns firstPicture, so tests can
    // count texture requests and check their order.
    Image flowCoverCover(FlowCoverView&, qint32 index) override {
        asked.push_back(index);
        if (index == 0 && !firstPicture.isNull())
            return firstPicture;
        return Image::filled(64, 64, tileColour(index));
    }
    void flowCoverDidSelect(FlowCoverView&, qint32) override {}
    void flowCoverCurrentIndex(FlowCoverView&, qint32) override {}

    // flowCoverNumberImages returns this, so it must be set before view.reload(), as start() does.
    qint32 count = 0;
    Image firstPicture;
    std::vector<qint32> asked;
};

// Two halves: `top` above `bottom`.
Image halves(int width, int height, quint32 top, quint32 bottom) {
    // Rows with y < height / 2 take `top`: for height 64, rows 0..31 are top and rows 32..63 are
    // bottom.
    QList<quint32> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.append(y < height / 2 ? top : bottom);
    return Image(width, height, pixels);
}

QRgb scaled(QRgb colour, double factor) {
    return qRgb(qRound(qRed(colour) * factor), qRound(qGreen(colour) * factor),
                qRound(qBlue(colour) * factor));
}

::testing::AssertionResult near(QRgb actual, QRgb expected) {
    // A pixel passes when each of red, green and blue is within 4 of the expected value. Alpha is
    // not compared.
    const int tolerance = 4;
    if (std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
        std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
        std::abs(qBlue(actual) - qBlue(expected)) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << QColor(actual).name().toStdString() << " is not near " << QColor(expected).name().toStdString();
}

// A 1024 x 768 window on black. At rest the centre tile covers x 256..768 and y 128..640 (half the width,
// y stretched by width / height); its mirror starts at y 640.
class FlowCoverItemTest : public ::testing::Test {
protected:
    // The delegate is set before any reload. The test waits until the window is exposed, so
    // grabWindow returns a rendered frame and not an empty one.
    void SetUp() override {
        view.setDelegate(&tiles);
        window.setColor(Qt::black);
        window.resize(1024, 768);
        item = new FlowCoverItem(window.contentItem());
        item->setSize(QSizeF(1024, 768));
        item->setHandle(&handle);
        window.show();
        ASSERT_TRUE(test::processEventsUntil([this] { return window.isExposed(); }));
    }

    // The count must change before reload, because the reload reads it from the delegate.
    void start(qint32 count) {
        tiles.count = count;
        view.reload();
    }

    // The carousel drawn once every visible tile has its texture (a few are made per frame).
    QImage frame() {
        // Each grab renders one frame, and that frame may still leave textures waiting. Events are
        // pumped and the grab repeated until none wait, so the returned image shows every visible
        // tile.
        QImage image = window.grabWindow();
        while (item->texturesWaiting()) {
            QCoreApplication::processEvents();
            image = window.grabWindow();
        }
        return image;
    }

    // Five seconds of scheduler time is enough for any move in these tests to end on its target
    // offset, as the test below asserts.
    void settle() { scheduler.advance(5s); }

    // The event is sent straight to the window and handled before this returns, so the view's
    // offset can be checked right after a move.
    void sendMouse(QEvent::Type type, QPointF point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, point, window.mapToGlobal(point), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

    test::ManualScheduler scheduler;
    ColourTiles tiles;
    FlowCoverView view{scheduler};
    FlowCoverHandle handle{view};
    QQuickWindow window;
    FlowCoverItem* item = nullptr;
};

TEST_F(FlowCoverItemTest, CentredTileIsDrawnLargeInTheMiddleAndNotAtTheEdge) {
    struct Case {
        qint32 centred;
    };
    // The cases include both ends of the ten tiles (0 and 9) as well as middle tiles.
    const Case cases[] = {{0}, {2}, {4}, {9}};
    start(10);
    for (const Case& c : cases) {
        view.moveIndex(c.centred);
        settle();
        ASSERT_DOUBLE_EQ(view.offset(), c.centred);
        const QImage image = frame();
        // (512, 384) and (300, 200) both lie inside the centre tile's x 256..768 and y 128..640. x
        // 1020 and x 3 lie outside it.
        EXPECT_TRUE(near(image.pixel(512, 384), tileColour(c.centred))) << "centre, tile " << c.centred;
        EXPECT_TRUE(near(image.pixel(300, 200), tileColour(c.centred))) << "inside, tile " << c.centred;
        EXPECT_FALSE(near(image.pixel(1020, 384), tileColour(c.centred))) << "right edge, tile " << c.centred;
        EXPECT_FALSE(near(image.pixel(3, 384), tileColour(c.centred))) << "left edge, tile " << c.centred;
    }
}

// Beside the centre tile its neighbours show, tilted and smaller: the right neighbour covers x = 0.56
// (in -1..1) at mid height but no longer 0.45 of the height above it.
TEST_F(FlowCoverItemTest, NeighboursShowBesideTheCentreTile) {
    start(5);
    view.moveIndex(2);
    settle();
    const QImage image = frame();
    // (799 - 512) / 512 = 0.56 on the right. The left neighbour is checked at the mirrored x of
    // 1024 - 799 = 225.
    EXPECT_TRUE(near(image.pixel(799, 384), tileColour(3)));
    EXPECT_TRUE(near(image.pixel(1024 - 799, 384), tileColour(1)));
    // 173 of the 384 points above mid height is the 0.45 named above.
    EXPECT_FALSE(near(image.pixel(799, 384 - 173), tileColour(3)));
}

TEST_F(FlowCoverItemTest, PictureIsUprightAndItsMirrorBelowIsFlippedAndDarker) {
    const QRgb top = 0xffff0000;
    const QRgb bottom = 0xff00ff00;
    tiles.firstPicture = halves(64, 64, top, bottom);
    start(3);
    const QImage image = frame();
    // y 200 falls in the tile's upper half (128..384) and y 560 in its lower half (384..640).
    EXPECT_TRUE(near(image.pixel(512, 200), top));
    EXPECT_TRUE(near(image.pixel(512, 560), bottom));
    // The mirror's first rows repeat the picture's last rows, at a quarter of the colour on black.
    EXPECT_TRUE(near(image.pixel(512, 680), scaled(bottom, 0.25)));
    EXPECT_TRUE(near(image.pixel(512, 760), scaled(bottom, 0.25)));
}

// The picture keeps its shape inside the square texture: a picture twice as wide as high leaves the top
// and bottom quarter of the tile empty.
TEST_F(FlowCoverItemTest, WidePictureKeepsItsAspectRatio) {
    // At 128 x 64, the picture fills the texture's width and the middle half of its height. On
    // screen that is y 256..512, so y 200 and y 600 stay background.
    tiles.firstPicture = Image::filled(128, 64, 0xff00ffff);
    start(1);
    const QImage image = frame();
    EXPECT_TRUE(near(image.pixel(512, 384), 0xff00ffff));
    EXPECT_TRUE(near(image.pixel(260, 384), 0xff00ffff));
    EXPECT_TRUE(near(image.pixel(512, 200), 0xff000000));
    EXPECT_TRUE(near(image.pixel(512, 600), 0xff000000));
}

TEST_F(FlowCoverItemTest, EmptyCarouselDrawsOnlyTheBackgroundAndAsksForNoPicture) {
    start(0);
    const QImage image = frame();
    ASSERT_FALSE(image.isNull());
    // Every fourth pixel in each direction is sampled, and all must be opaque black.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            ASSERT_EQ(image.pixel(x, y), 0xff000000u) << x << "," << y;
    EXPECT_TRUE(tiles.asked.empty());
    EXPECT_EQ(item->textureCount(), 0);
}

TEST_F(FlowCoverItemTest, MouseDragScrollsTheCarousel) {
    start(10);
    frame();
    // The drag goes from x 800 to x 300, 500 points to the left, with 100 ms of scheduler time
    // between press, move and release.
    sendMouse(QEvent::MouseButtonPress, QPointF(800, 384), Qt::LeftButton);
    scheduler.advance(100ms);
    sendMouse(QEvent::MouseMove, QPointF(300, 384), Qt::LeftButton);
    // 500 of 1024 points, the width being 10 tile units.
    EXPECT_NEAR(view.offset(), 500.0 / 1024 * 10, 1e-6);
    scheduler.advance(100ms);
    sendMouse(QEvent::MouseButtonRelease, QPointF(300, 384), Qt::NoButton);
    settle();
    // After the release the view settles on a whole index. With offset 4.88 at the release, it
    // must land on tile 5 or beyond.
    EXPECT_GT(view.offset(), 4.8);
    EXPECT_EQ(view.offset(), std::floor(view.offset()));
    EXPECT_TRUE(near(frame().pixel(512, 384), tileColour(qint32(view.offset()))));
}

// At rest on tile 0, tiles 0..8 are the visible ones, so exactly nine are asked for and turned
// into textures.
TEST_F(FlowCoverItemTest, TexturesAreMadeOnlyForVisibleTilesAndDeletedOnReload) {
    start(30);
    frame();
    EXPECT_EQ(std::set<qint32>(tiles.asked.begin(), tiles.asked.end()),
              (std::set<qint32>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(item->textureCount(), 9);

    // Only the frame at the end of the move is drawn: tiles 12 to 28 are added.
    view.moveIndex(20);
    settle();
    frame();
    // The old nine textures are kept, so the count grows to 9 + 17 = 26.
    EXPECT_EQ(tiles.asked.size(), 9u + 17u);
    EXPECT_EQ(*std::min_element(tiles.asked.begin() + 9, tiles.asked.end()), 12);
    EXPECT_EQ(*std::max_element(tiles.asked.begin() + 9, tiles.asked.end()), 28);
    EXPECT_EQ(item->textureCount(), 26);

    // The reload drops every texture at once. The next frame rebuilds only the nine visible around
    // tile 0.
    view.reload();
    EXPECT_EQ(item->textureCount(), 0);
    const QImage image = frame();
    EXPECT_EQ(item->textureCount(), 9);
    EXPECT_TRUE(near(image.pixel(512, 384), tileColour(0)));
}

// A carousel filling up makes a few textures per frame, the centred tile first, and asks for the next frame
// until every visible tile has one.
TEST_F(FlowCoverItemTest, AFewTexturesAreMadePerFrameTheCentredFirst) {
    start(30);
    // A single grab with no event pumping draws one frame, so only newTexturesPerFrame tiles have
    // been asked for.
    const QImage first = window.grabWindow();
    ASSERT_EQ(tiles.asked.size(), std::size_t(FlowCoverItem::newTexturesPerFrame));
    EXPECT_EQ(tiles.asked.front(), 0) << "the centred tile first";
    EXPECT_TRUE(near(first.pixel(512, 384), tileColour(0)));
    EXPECT_TRUE(item->texturesWaiting());

    int frames = 1;
    while (item->texturesWaiting() && frames < 10) {
        QCoreApplication::processEvents();
        window.grabWindow();
        ++frames;
    }
    EXPECT_FALSE(item->texturesWaiting());
    // The nine visible tiles need ceil(9 / newTexturesPerFrame) frames, counting the first grab.
    EXPECT_EQ(frames, (9 + FlowCoverItem::newTexturesPerFrame - 1) / FlowCoverItem::newTexturesPerFrame);
    EXPECT_EQ(item->textureCount(), 9);
}

TEST(FlowCoverTexturesTest, PicturesAreFittedIntoTheSquareCentred) {
    struct Case {
        const char* name;
        Image picture;
        QPoint inside;
        QPoint outside;
    };
    const quint32 colour = 0xff336699;
    // The texture is 512 x 512. A 200 x 100 picture fills it as rows 128..384, and a 100 x 400 one
    // as columns 192..320. The outside points fall just beyond those bands and must be fully
    // transparent (0). A coordinate of -1 skips that check.
    const Case cases[] = {
        {"wide", Image::filled(200, 100, colour), {2, 256}, {256, 120}},
        {"tall", Image::filled(100, 400, colour), {256, 2}, {120, 256}},
        {"square", Image::filled(10, 10, colour), {1, 510}, {-1, -1}},
        {"null", Image(), {-1, -1}, {256, 256}},
    };
    for (const Case& c : cases) {
        const QImage square = FlowCoverTextures::fitted(c.picture);
        ASSERT_EQ(square.size(), QSize(512, 512)) << c.name;
        if (c.inside.x() >= 0) {
            EXPECT_EQ(square.pixel(c.inside), colour) << c.name;
        }
        if (c.outside.x() >= 0) {
            EXPECT_EQ(square.pixel(c.outside), 0u) << c.name;
        }
    }
}

// Ids are nonzero and distinct, even for a null image. Removing the same id twice, or an id never
// given out, changes nothing more. takeReleased reports first once, and the list is then empty.
TEST(FlowCoverTexturesTest, RemovedIdsAreReportedOnceAndUnknownIdsIgnored) {
    FlowCoverTextures textures;
    const quint32 first = textures.add(Image::filled(4, 4, 0xffffffff));
    const quint32 second = textures.add(Image());
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    textures.remove(first);
    textures.remove(first);
    textures.remove(999);
    EXPECT_EQ(textures.count(), 1);
    EXPECT_TRUE(textures.image(first).isNull());
    EXPECT_FALSE(textures.image(second).isNull());
    EXPECT_EQ(textures.takeReleased(), std::vector<quint32>{first});
    EXPECT_TRUE(textures.takeReleased().empty());
}

} // namespace
