/*
 * Drives a carousel view through a manually stepped scheduler and a recording delegate. The tests
 * check how touches, drags, flings, programmatic moves and taps change the view's fractional
 * offset, and which indexes it reports or selects. Each fixture test builds a fresh view and
 * delegate with setUp and lays the view out at 1000 by 768. Scheduler time is advanced by hand, so
 * animation frames run only when a test asks for them. The cache test swaps in texture functions
 * that turn a cover's first pixel back into a number, so creations and deletions can be counted.
 * The layout tests call the static tile builder directly, with no view, to check draw order and
 * per-tile transforms.
 */
#include "carousel/FlowCoverView.h"

#include "ManualScheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace hallwise;
using namespace std::chrono_literals;

namespace {

// Hands out a fixed number of covers and logs every call, so tests can check which covers were
// built and which indexes were reported or selected.
class RecordingDelegate : public FlowCoverViewDelegate {
public:
    explicit RecordingDelegate(qint32 count)
        : count(count) {}

    qint32 flowCoverNumberImages(FlowCoverView&) override { return count; }
    Image flowCoverCover(FlowCoverView&, qint32 index) override {
        coversAsked.push_back(index);
        // Each cover's pixels hold 0xff000000 plus the index, so the low byte gives the index back
        // for indexes below 256; the cache test relies on this.
        return Image::filled(4, 2, 0xff000000u + quint32(index));
    }
    void flowCoverDidSelect(FlowCoverView&, qint32 index) override { selected.push_back(index); }
    void flowCoverCurrentIndex(FlowCoverView&, qint32 index) override { reported.push_back(index); }

    qint32 count;
    std::vector<qint32> coversAsked;
    std::vector<qint32> selected;
    std::vector<qint32> reported;
};

// A 1000-point wide view: 100 points per tile unit; the centre of the view is (500, 384).
class FlowCoverViewTest : public ::testing::Test {
protected:
    // Called by hand at the start of each test, and once per case in the table tests. The
    // lowercase name means gtest never runs it on its own. Assigning view before delegate destroys
    // the previous view while the previous delegate it points to still exists.
    void setUp(qint32 count) {
        view = std::make_unique<FlowCoverView>(scheduler);
        delegate = std::make_unique<RecordingDelegate>(count);
        view->setDelegate(delegate.get());
        // Counts frame requests; the reload test checks this number.
        view->setDrawHandler([this] { ++draws; });
        // Every point used below assumes this 1000 by 768 size.
        view->layoutSubviews(QSizeF(1000, 768));
    }

    // Presses at `fromX`, waits, moves to `toX` and releases there at once.
    void drag(double fromX, double toX, std::chrono::milliseconds held) {
        view->touchesBegan(QPointF(fromX, 384));
        // Time passes only between press and move, so the speed sampled at the move is the whole
        // distance over `held`. For example, 50 points in 50 ms is half a tile in 50 ms.
        scheduler.advance(held);
        view->touchesMoved(QPointF(toX, 384));
        view->touchesEnded(QPointF(toX, 384));
    }

    test::ManualScheduler scheduler;
    std::unique_ptr<FlowCoverView> view;
    std::unique_ptr<RecordingDelegate> delegate;
    int draws = 0;
};

// A zero-count carousel: every call must do nothing, and getTileAtIndex gives 0.
TEST_F(FlowCoverViewTest, EmptyCarouselAsksForNothingAndReportsNothing) {
    setUp(0);
    view->reload();
    view->touchesBegan(QPointF(500, 384));
    view->touchesEnded(QPointF(500, 384));
    // Even a fast drag from 900 to 100 must leave the offset at 0, since there is no tile to move
    // to.
    drag(900, 100, 50ms);
    scheduler.advance(2s);
    view->moveIndex(0);

    EXPECT_EQ(view->offset(), 0);
    EXPECT_TRUE(view->visibleTiles().empty());
    EXPECT_EQ(view->getTileAtIndex(0), 0u);
    EXPECT_TRUE(delegate->coversAsked.empty());
    EXPECT_TRUE(delegate->reported.empty());
    EXPECT_TRUE(delegate->selected.empty());
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(FlowCoverViewTest, DragStopsAtTheFirstAndLastTile) {
    struct Case {
        qint32 count;
        double toX;
        double expected;
    };
    // Moving the finger left raises the offset. From 500 to 350 is 150 points, or 1.5 units, which
    // is within range and so not clamped. A move to -2000 is 25 units on and is clamped to count -
    // 1 = 4.
    const Case cases[] = {
        {5, -2000, 4}, // finger far to the left: past the last tile
        {5, 3000, 0},  // finger to the right: before the first tile
        {1, -2000, 0},
        {5, 350, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toX);
        setUp(c.count);
        view->touchesBegan(QPointF(500, 384));
        view->touchesMoved(QPointF(c.toX, 384));
        // Checked before release, so the clamping must already hold while dragging, not only once
        // the view settles.
        EXPECT_DOUBLE_EQ(view->offset(), c.expected);
        view->touchesEnded(QPointF(c.toX, 384));
        // Three seconds lets any snap finish; the resting offset must be a whole tile inside the
        // range.
        scheduler.advance(3s);
        EXPECT_GE(view->offset(), 0);
        EXPECT_LE(view->offset(), c.count - 1);
        EXPECT_EQ(view->offset(), std::floor(view->offset()));
    }
}

TEST_F(FlowCoverViewTest, SlowDragSnapsToTheNearestTileAndReportsItOnce) {
    struct Case {
        double toX;
        qint32 expected;
    };
    // 500 to 435 leaves offset 0.65, which snaps to tile 1; 460 leaves 0.4, which goes back to 0;
    // 280 leaves 2.2, which goes down to 2.
    const Case cases[] = {{435, 1}, {460, 0}, {280, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toX);
        setUp(10);
        drag(500, c.toX, 300ms); // the speed sample is taken at the move, so the release has no speed
        scheduler.advance(1s);
        EXPECT_EQ(view->offset(), c.expected);
        // Exactly one report, made at rest, and a drag never counts as a selection.
        EXPECT_EQ(delegate->reported, std::vector<qint32>{c.expected});
        EXPECT_TRUE(delegate->selected.empty());
        EXPECT_FALSE(view->isAnimating());
    }
}

TEST_F(FlowCoverViewTest, FlingDeceleratesAndStopsOnATile) {
    struct Case {
        qint32 count;
        qint32 expected;
    };
    // Half a tile in 50 ms is the top speed 10: target floor(0.5 + 100 / 20 + 0.5) = 6.
    const Case cases[] = {{20, 6}, {3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        setUp(c.count);
        drag(900, 850, 50ms);
        // Records the offset after each animation frame until the fling stops, so direction and
        // deceleration can be checked.
        std::vector<double> offsets{view->offset()};
        while (view->isAnimating()) {
            scheduler.advance(FlowCoverView::animationInterval);
            offsets.push_back(view->offset());
        }
        EXPECT_EQ(view->offset(), c.expected);
        EXPECT_EQ(delegate->reported, std::vector<qint32>{c.expected});
        // A forward fling may never step back on any frame, including the final snap onto the
        // tile.
        for (std::size_t i = 1; i < offsets.size(); ++i)
            EXPECT_GE(offsets[i], offsets[i - 1]);
        // Only the long carousel travels far enough to compare an early step with the last one.
        if (c.count == 20) {
            // The first steps are longer than the last ones.
            EXPECT_GT(offsets[2] - offsets[1], offsets[offsets.size() - 2] - offsets[offsets.size() - 3]);
        }
    }
}

TEST_F(FlowCoverViewTest, FlingLeftwardsMovesBack) {
    setUp(20);
    // Start centred on tile 10 and clear that report, so only the fling's report remains.
    view->moveIndex(10);
    scheduler.advance(2s);
    delegate->reported.clear();
    drag(100, 150, 50ms); // speed -10 from 9.5: target floor(9.5 - 5 + 0.5) = 5
    scheduler.advance(3s);
    EXPECT_EQ(view->offset(), 5);
    EXPECT_EQ(delegate->reported, std::vector<qint32>{5});
}

TEST_F(FlowCoverViewTest, TapsSelectOnlyInTheCentralArea) {
    struct Case {
        const char* name;
        QPointF press;
        QPointF release;
        bool selects;
    };
    // Each tap is made on tile 2 after moving there. A move of 2 points on both axes still counts
    // as a tap, while 3 points on either axis does not. From the centre (500, 384), the tap area
    // reaches x 711 and y 604 but not x 712, and not y 160.
    const Case cases[] = {
        {"centre", {500, 384}, {500, 384}, true},
        {"moved by 2 points", {500, 384}, {502, 386}, true},
        {"moved by 3 points", {500, 384}, {503, 384}, false},
        {"moved by 3 points down", {500, 384}, {500, 387}, false},
        {"edge of the area", {711, 604}, {711, 604}, true},
        {"outside the area", {712, 384}, {712, 384}, false},
        {"above the area", {500, 160}, {500, 160}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUp(5);
        view->moveIndex(2);
        scheduler.advance(1s);
        delegate->reported.clear();
        view->touchesBegan(c.press);
        // The move to the release point is sent even for a pure tap, so the 2- and 3-point cases
        // really move the touch before release.
        view->touchesMoved(c.release);
        view->touchesEnded(c.release);
        scheduler.advance(1s);
        EXPECT_EQ(delegate->selected, c.selects ? std::vector<qint32>{2} : std::vector<qint32>{});
        if (c.selects) {
            // A selecting tap also reports the centred index once, after the earlier report was
            // cleared.
            EXPECT_EQ(delegate->reported, std::vector<qint32>{2});
        }
    }
}

TEST_F(FlowCoverViewTest, HitTestFindsTheTileUnderThePoint) {
    setUp(5);
    // At offset 0 nothing lies left of the centre, so x 180 finds no tile, and y 10 is above every
    // tile.
    EXPECT_EQ(view->tileAtPoint(QPointF(500, 384)), 0);
    EXPECT_EQ(view->tileAtPoint(QPointF(820, 384)), 1); // tile 1 spans about 0.4 to 0.74 of the half width
    EXPECT_EQ(view->tileAtPoint(QPointF(180, 384)), std::nullopt);
    EXPECT_EQ(view->tileAtPoint(QPointF(500, 10)), std::nullopt);
    view->moveIndex(2);
    scheduler.advance(1s);
    // Once tile 2 is centred, the same x values hit its neighbours on both sides.
    EXPECT_EQ(view->tileAtPoint(QPointF(500, 384)), 2);
    EXPECT_EQ(view->tileAtPoint(QPointF(180, 384)), 1);
    EXPECT_EQ(view->tileAtPoint(QPointF(820, 384)), 3);
}

TEST_F(FlowCoverViewTest, MoveStepsTowardsTheIndexAndReportsOnArrival) {
    setUp(10);
    // The move steps 0.4 per 30 ms (0.4 at 30 ms, 1.2 at 90 ms) and reports nothing until it
    // lands.
    view->moveIndex(3);
    scheduler.advance(30ms);
    EXPECT_DOUBLE_EQ(view->offset(), 0.4);
    scheduler.advance(60ms);
    EXPECT_DOUBLE_EQ(view->offset(), 1.2);
    EXPECT_TRUE(delegate->reported.empty());
    scheduler.advance(1s);
    EXPECT_EQ(view->offset(), 3);
    EXPECT_EQ(delegate->reported, std::vector<qint32>{3});
    EXPECT_FALSE(view->isAnimating());

    // A move back to a lower index works the same way and adds a second report.
    view->moveIndex(1);
    scheduler.advance(1s);
    EXPECT_EQ(view->offset(), 1);
    EXPECT_EQ(delegate->reported, (std::vector<qint32>{3, 1}));
}

TEST_F(FlowCoverViewTest, MoveIgnoresIndexesOutsideTheTilesOrAlreadyCentred) {
    // -1 is below the range, 10 equals the count and so lies past the last tile, and 0 is already
    // centred; none of them may start an animation or report.
    for (const qint32 index : {-1, 10, 0}) {
        SCOPED_TRACE(index);
        setUp(10);
        view->moveIndex(index);
        EXPECT_FALSE(view->isAnimating());
        scheduler.advance(1s);
        EXPECT_EQ(view->offset(), 0);
        EXPECT_TRUE(delegate->reported.empty());
    }
}

TEST_F(FlowCoverViewTest, ATouchStopsAMove) {
    setUp(10);
    view->moveIndex(5);
    // The press halts the move at 1.2. With no release, nothing snaps the offset onto a tile
    // afterwards.
    scheduler.advance(90ms);
    view->touchesBegan(QPointF(500, 384));
    EXPECT_FALSE(view->isAnimating());
    scheduler.advance(1s);
    EXPECT_DOUBLE_EQ(view->offset(), 1.2);
}

TEST_F(FlowCoverViewTest, CacheKeepsFortyEightTexturesAndDeletesTheLeastRecentlyUsed) {
    setUp(60);
    std::vector<quint32> deleted;
    // The texture id is 100 plus the cover's low pixel byte, which the delegate set to the index,
    // so tile n gets texture 100 + n. Deletions are recorded in order.
    view->setTextureFunctions([](const Image& picture) { return 100 + (picture.pixel(0, 0) & 0xffu); },
                              [&](quint32 texture) { deleted.push_back(texture); });
    for (qint32 index = 0; index < 48; ++index)
        EXPECT_EQ(view->getTileAtIndex(index), quint32(100 + index));
    EXPECT_EQ(view->getTileAtIndex(0), 100u); // cached: tile 1 is now the least recently used
    // Two more tiles go over the capacity and evict tiles 1 and 2, the two least recently used, in
    // that order.
    view->getTileAtIndex(48);
    view->getTileAtIndex(49);

    EXPECT_EQ(view->cache().count(), FlowCoverView::cacheCapacity);
    EXPECT_EQ(deleted, (std::vector<quint32>{101, 102}));
    // 48 first builds plus 2 new ones; the repeated tile 0 asked the delegate for nothing.
    EXPECT_EQ(delegate->coversAsked.size(), 50u);
    // 60 equals the count, so there is no such tile and the result is 0.
    EXPECT_EQ(view->getTileAtIndex(60), 0u);

    // Reload deletes the 48 textures still cached, which brings the deletions to 50.
    view->reload();
    EXPECT_EQ(view->cache().count(), 0);
    EXPECT_EQ(deleted.size(), 50u);
}

TEST(FlowCoverLayoutTest, DrawOrderIsBackToFrontWithTheCentreLast) {
    struct Case {
        double offset;
        qint32 count;
        std::vector<qint32> order;
    };
    // Left tiles are drawn from far to near, then right tiles from far to near, with the centre
    // last. At offset 20 of 100, eight tiles per side are drawn (12 to 19 and 28 down to 21).
    // Offset 0.6 centres tile 1, so tile 0 is drawn first.
    const Case cases[] = {
        {5, 11, {0, 1, 2, 3, 4, 10, 9, 8, 7, 6, 5}},
        {0, 3, {2, 1, 0}},
        {0.6, 2, {0, 1}},
        {20, 100, {12, 13, 14, 15, 16, 17, 18, 19, 28, 27, 26, 25, 24, 23, 22, 21, 20}},
        {0, 1, {0}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        std::vector<qint32> order;
        for (const FlowCoverTile& tile : FlowCoverLayout::tiles(c.offset, c.count))
            order.push_back(tile.index);
        EXPECT_EQ(order, c.order);
    }
}

TEST(FlowCoverLayoutTest, CentreTileFacesTheViewerAndSideTilesAreMirrorImages) {
    const std::vector<FlowCoverTile> frame = FlowCoverLayout::tiles(5, 11);
    // The centre is the last tile in draw order.
    const FlowCoverTile& centre = frame.back();
    EXPECT_EQ(centre.index, 5);
    EXPECT_FLOAT_EQ(centre.translateX, 0);
    EXPECT_FLOAT_EQ(centre.tilt, 0);
    EXPECT_FLOAT_EQ(centre.scale, 0.5f);
    // A column-major 4x4 matrix with 0.5 on the x and y diagonal: no tilt and no translation.
    const std::array<float, 16> faceOn{0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(centre.modelView, faceOn);

    for (qint32 distance = 1; distance <= 5; ++distance) {
        SCOPED_TRACE(distance);
        const FlowCoverTile left = FlowCoverLayout::tile(5 - distance, -distance, false);
        const FlowCoverTile right = FlowCoverLayout::tile(5 + distance, distance, false);
        EXPECT_FLOAT_EQ(left.translateX, -right.translateX);
        EXPECT_FLOAT_EQ(left.tilt, -right.tilt);
        EXPECT_FLOAT_EQ(left.scale, right.scale);
        // Tilt grows by 0.4 per unit of distance but is capped at 0.4. Every side tile here
        // therefore has tilt 0.4 and scale 0.4 × 0.6 = 0.24.
        EXPECT_FLOAT_EQ(right.tilt, std::min(0.4f * float(distance), 0.4f));
        EXPECT_FLOAT_EQ(right.scale, 0.4f * (1 - right.tilt));
        EXPECT_LT(right.scale, centre.scale);
        EXPECT_FLOAT_EQ(right.modelView[3], -right.tilt); // w = 1 - f * x
        // Element 12 of the column-major matrix is the x translation.
        EXPECT_FLOAT_EQ(right.modelView[12], right.translateX);
    }
    // Halfway between tiles the centre tile shrinks and leans.
    const FlowCoverTile between = FlowCoverLayout::tile(1, -0.5, true);
    // Half a unit away the tilt is 0.4 × 0.5 = 0.2, which gives scale 0.4 × 0.8 = 0.32.
    EXPECT_FLOAT_EQ(between.scale, 0.4f * 0.8f);
    EXPECT_FLOAT_EQ(between.translateX, -0.25f);
}

TEST(FlowCoverLayoutTest, MirrorHangsBelowThePictureUpsideDown) {
    const FlowCoverTile tile = FlowCoverLayout::tile(3, 0.7, false);
    // Applies a column-major 4x4 matrix to (x, y, 0, 1) and divides by w to get the projected
    // point.
    auto apply = [](const std::array<float, 16>& m, float x, float y) {
        const float w = m[3] * x + m[7] * y + m[15];
        return std::pair{(m[0] * x + m[4] * y + m[12]) / w, (m[1] * x + m[5] * y + m[13]) / w};
    };
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        SCOPED_TRACE(x);
        // y = -1 is the picture's bottom edge and also the mirror's top edge in the mirror matrix.
        // The two must meet at the same point, and mirror y = 1 must project lower, so the mirror
        // hangs upside down.
        const auto pictureBottom = apply(tile.modelView, x, -1);
        const auto mirrorTop = apply(tile.mirrorModelView, x, -1);
        const auto mirrorBottom = apply(tile.mirrorModelView, x, 1);
        EXPECT_FLOAT_EQ(mirrorTop.first, pictureBottom.first);
        EXPECT_FLOAT_EQ(mirrorTop.second, pictureBottom.second);
        EXPECT_LT(mirrorBottom.second, mirrorTop.second);
    }
}

} // namespace

// Reloading a built tile drops its cached entry and asks for one frame, so the next getTileAtIndex
// asks the delegate again. Tile 2 was never built, so reloading it draws nothing, and the cache
// ends up holding tiles 1 and 0.
TEST_F(FlowCoverViewTest, AReloadedTileIsBuiltAnewFromTheDelegateAndDrawn) {
    setUp(3);
    view->getTileAtIndex(1);
    const int drawsBefore = draws;
    view->reloadTile(1);
    EXPECT_EQ(draws, drawsBefore + 1);
    view->getTileAtIndex(1);
    EXPECT_EQ(delegate->coversAsked, (std::vector<qint32>{1, 1}));
    view->reloadTile(2);
    EXPECT_EQ(draws, drawsBefore + 1) << "a tile never built needs no frame";
    view->getTileAtIndex(0);
    EXPECT_EQ(view->cache().count(), 2);
}
