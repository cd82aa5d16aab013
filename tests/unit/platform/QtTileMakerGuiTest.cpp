/*
 * Tests QtTileMaker, which draws a 492 by 512 tile. A frame image is stretched over the whole
 * tile, a picture is aspect-filled into a rounded area and cropped evenly, and one title or two
 * titles go into fixed bands whose rectangles the maker exposes. Pixels are read back from the
 * returned Image at chosen points. whitePixels counts near-white pixels in a band to detect drawn
 * text, and allPixels checks that a band shows nothing but the frame colour. The frame comes from
 * an 8 by 8 image of one colour, or from a file path, where a missing file gives a black tile with
 * transparent rounded corners.
 */
#include "ImageConversion.h"
#include "QtTileMaker.h"

#include <QColor>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hallwise;

namespace {

constexpr quint32 frameColour = 0xff203040u;
constexpr quint32 pictureColour = 0xff00c000u;

// A picture of one colour.
Image picture(int width, int height) {
    return Image::filled(width, height, pictureColour);
}

QtTileMaker makerWithFrame() {
    return QtTileMaker(Image::filled(8, 8, frameColour));
}

// Pixels in the rectangle that are close to white.
int whitePixels(const Image& tile, QRect band) {
    // A pixel counts when each channel is above 200, so antialiased text edges that are only
    // nearly white still count; QRect's bottom() and right() are inclusive, hence the <= bounds.
    int count = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor colour = QColor::fromRgba(tile.pixel(x, y));
            if (colour.red() > 200 && colour.green() > 200 && colour.blue() > 200)
                ++count;
        }
    return count;
}

// Compares exact ARGB values, so a single antialiased text pixel in the band makes the result
// false.
bool allPixels(const Image& tile, QRect band, quint32 argb) {
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (tile.pixel(x, y) != argb)
                return false;
    return true;
}

TEST(QtTileMakerTest, TilesHaveTheTileSizeWithEitherTitleForm) {
    const QtTileMaker maker = makerWithFrame();
    for (const Image& tile : {maker.makeImage(picture(40, 30), "Spa"),
                              maker.makeImage(picture(40, 30), "Golf", "Eighteen holes")}) {
        EXPECT_EQ(tile.width(), 492);
        EXPECT_EQ(tile.height(), 512);
    }
}

// The picture fills its rounded area whatever its shape; outside the area the frame shows.
TEST(QtTileMakerTest, PictureFillsItsRoundedAreaAndTheFrameShowsAround) {
    struct Case {
        const char* name;
        Image picture;
        QPoint point;
        quint32 expected;
    };
    // Each point lies just inside or just outside an edge or rounded corner of the picture area; a
    // null Image leaves the whole area showing the frame.
    const Case cases[] = {
        {"centre of the area", picture(40, 30), {246, 300}, pictureColour},
        {"wide picture reaches the top edge", picture(400, 50), {246, 106}, pictureColour},
        {"wide picture reaches the bottom edge", picture(400, 50), {246, 494}, pictureColour},
        {"tall picture reaches the left edge", picture(20, 400), {13, 300}, pictureColour},
        {"tall picture reaches the right edge", picture(20, 400), {478, 300}, pictureColour},
        {"rounded top left corner", picture(40, 30), {11, 104}, frameColour},
        {"rounded bottom right corner", picture(40, 30), {480, 496}, frameColour},
        {"left of the area", picture(40, 30), {5, 300}, frameColour},
        {"below the area", picture(40, 30), {246, 505}, frameColour},
        {"null picture", Image(), {246, 300}, frameColour},
    };
    const QtTileMaker maker = makerWithFrame();
    for (const Case& c : cases) {
        // An empty QString gives the single-title form with no text drawn, so no title can change
        // the sampled points.
        const Image tile = maker.makeImage(c.picture, QString());
        EXPECT_EQ(tile.pixel(c.point.x(), c.point.y()), c.expected) << c.name;
    }
}

// An aspect-filled picture is cropped evenly: of a picture wider than its area, the middle part shows.
TEST(QtTileMakerTest, WidePictureIsCroppedAtTheSidesNotSquashed) {
    const quint32 left = 0xffff0000u;
    const quint32 middle = 0xff0000ffu;
    QList<quint32> pixels;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 600; ++x)
            pixels.append(x < 100 || x >= 500 ? left : middle);
    const Image tile = makerWithFrame().makeImage(Image(600, 50, pixels), QString());
    // Scaled by 395 / 50 the middle 400 columns alone are 3160 wide: only they show.
    EXPECT_EQ(tile.pixel(30, 300), middle);
    // Both points lie near the sides of the area, where a squashed picture would show the left
    // colour.
    EXPECT_EQ(tile.pixel(460, 300), middle);
}

TEST(QtTileMakerTest, TitlesAreWhiteInTheirBandsAndAbsentWhenEmpty) {
    struct Case {
        const char* name;
        QString title1;
        QString title2;
        bool twoTitles;
        QRect band;
        bool expectText;
    };
    const QRect single = QtTileMaker::titleRect;
    const QRect first = QtTileMaker::firstTitleRect;
    const QRect second = QtTileMaker::secondTitleRect;
    // Each case names the band to inspect: text must show there as more than 50 near-white pixels,
    // or else the band must be plain frame.
    const Case cases[] = {
        {"bold title", "Restaurant", "", false, single, true},
        {"empty bold title", "", "", false, single, false},
        {"first of two", "Golf", "", true, first, true},
        {"second of two", "", "Eighteen holes", true, second, true},
        {"empty first of two", "", "Eighteen holes", true, first.adjusted(0, 0, 0, -8), false},
        {"empty second of two", "Golf", "", true, second, false},
    };
    const QtTileMaker maker = makerWithFrame();
    for (const Case& c : cases) {
        const Image tile = c.twoTitles ? maker.makeImage(picture(40, 30), c.title1, c.title2)
                                       : maker.makeImage(picture(40, 30), c.title1);
        if (c.expectText)
            EXPECT_GT(whitePixels(tile, c.band), 50) << c.name;
        else
            EXPECT_TRUE(allPixels(tile, c.band, frameColour)) << c.name;
    }
}

// A long title is cut short with an ellipsis inside its band instead of running over the frame.
TEST(QtTileMakerTest, LongTitleStaysInsideItsBand) {
    const QString longTitle(80, QLatin1Char('W'));
    // Eighty wide letters would run far past the band if they were not elided.
    const Image tile = makerWithFrame().makeImage(picture(40, 30), longTitle);
    const QRect band = QtTileMaker::titleRect;
    EXPECT_GT(whitePixels(tile, band), 200);
    // The strips left and right of the band, at the band's height, must hold no near-white pixel
    // at all; 492 is the tile width.
    EXPECT_EQ(whitePixels(tile, QRect(0, band.top(), band.left(), band.height())), 0);
    EXPECT_EQ(whitePixels(tile, QRect(band.right() + 1, band.top(), 492 - band.right() - 1, band.height())),
              0);
}

TEST(QtTileMakerTest, MissingFrameFileGivesABlackRoundedTile) {
    QTemporaryDir dir;
    // The directory is new and empty, so the frame path names no file.
    const QtTileMaker maker(dir.filePath("frame-black.png"));
    const Image tile = maker.makeImage(Image(), QString());
    EXPECT_EQ(tile.pixel(0, 0), 0u) << "rounded corner stays transparent";
    EXPECT_EQ(tile.pixel(246, 60), 0xff000000u);
    EXPECT_EQ(tile.pixel(246, 300), 0xff000000u);
}

TEST(QtTileMakerTest, FrameFileIsStretchedOverTheTile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("frame-black.png");
    // Writes a 3 by 3 frame file through ImageConversion. Even the corner pixel, which stays
    // transparent without a frame file, must then take the frame colour, and so must the last
    // pixel of the tile.
    ASSERT_TRUE(ImageConversion::toQImage(Image::filled(3, 3, frameColour)).save(path));
    const Image tile = QtTileMaker(path).makeImage(Image(), QString());
    EXPECT_EQ(tile.pixel(0, 0), frameColour);
    EXPECT_EQ(tile.pixel(491, 511), frameColour);
}

} // namespace
