/*
 * Tests PrintPageLayout's cutting of a rendered page into print bands and its sizing of the
 * picture taken for printing. pageHeight gives a page height in whole points at US Letter
 * proportion. sourceRects stacks bands of that height down the picture, and grabSize bounds the
 * picture before it is made so the bands stay within the page limit.
 */
#include "menu/PrintPageLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hallwise {
namespace {

// The height is width × 11/8.5: 1000 gives 1294.1, kept as 1294, and 17 gives exactly 22. Widths
// of zero or less give 0, and the largest int saturates instead of overflowing.
TEST(PrintPageLayoutTest, PageHeightIsLetterProportionInWholePoints) {
    EXPECT_EQ(PrintPageLayout::pageHeight(1000), 1294);
    EXPECT_EQ(PrintPageLayout::pageHeight(17), 22);
    EXPECT_EQ(PrintPageLayout::pageHeight(1), 1);
    EXPECT_EQ(PrintPageLayout::pageHeight(0), 0);
    EXPECT_EQ(PrintPageLayout::pageHeight(-5), 0);
    EXPECT_EQ(PrintPageLayout::pageHeight(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

// Full bands are pageHeight tall and the last band holds what remains, e.g. 1700 − 1294 = 406. A
// width or height of zero or less gives no bands.
TEST(PrintPageLayoutTest, BandsByCase) {
    const struct {
        const char* name;
        int width;
        int height;
        std::vector<QRect> bands;
    } cases[] = {
        {"second page holds the rest", 1000, 1700, {QRect(0, 0, 1000, 1294), QRect(0, 1294, 1000, 406)}},
        {"exact fit", 1000, 1294, {QRect(0, 0, 1000, 1294)}},
        {"one pixel row more", 1000, 1295, {QRect(0, 0, 1000, 1294), QRect(0, 1294, 1000, 1)}},
        {"two exact pages", 17, 44, {QRect(0, 0, 17, 22), QRect(0, 22, 17, 22)}},
        {"short page", 1000, 300, {QRect(0, 0, 1000, 300)}},
        {"one row", 768, 1, {QRect(0, 0, 768, 1)}},
        {"zero width", 0, 500, {}},
        {"zero height", 1000, 0, {}},
        {"negative width", -1000, 500, {}},
        {"negative height", 1000, -1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintPageLayout::sourceRects(c.width, c.height), c.bands) << c.name;
}

// 37 full bands plus a 5-row remainder make 38 bands. Each starts where the previous one ended,
// and together they cover the height exactly.
TEST(PrintPageLayoutTest, TallPageIsCoveredWithoutGapsOrOverlap) {
    const int height = 1294 * 37 + 5;
    const std::vector<QRect> bands = PrintPageLayout::sourceRects(1000, height);
    ASSERT_EQ(bands.size(), 38u);
    int next = 0;
    for (const QRect& band : bands) {
        EXPECT_EQ(band.top(), next);
        EXPECT_EQ(band.width(), 1000);
        next += band.height();
    }
    EXPECT_EQ(next, height);
    EXPECT_EQ(bands.back().height(), 5);
}

// A width of 1 gives 1-row pages, so the bands stop at maxPages, and the last starts at row
// maxPages − 1. At the largest width the page height saturates, so one band covers everything.
TEST(PrintPageLayoutTest, EndlessPageStopsAtThePageLimit) {
    const int maxInt = std::numeric_limits<int>::max();
    const std::vector<QRect> bands = PrintPageLayout::sourceRects(1, maxInt);
    ASSERT_EQ(bands.size(), std::size_t{PrintPageLayout::maxPages});
    EXPECT_EQ(bands.back(), QRect(0, PrintPageLayout::maxPages - 1, 1, 1));

    const std::vector<QRect> wide = PrintPageLayout::sourceRects(maxInt, maxInt);
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide.front(), QRect(0, 0, maxInt, maxInt));
}

// The print grab is sized before any picture is made: a page that reports a huge (or no) content size
// is pictured at a bounded size, never below the view's.
TEST(PrintPageLayoutTest, GrabSizeIsTheContentSizeWithinBounds) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        QSizeF content;
        QSize view;
        QSize grab;
    } cases[] = {
        {"not measured yet", {0, 0}, {584, 548}, {584, 548}},
        {"smaller than the view", {300.2, 200}, {584, 548}, {584, 548}},
        {"long page, fractional height", {584, 2000.3}, {584, 548}, {584, 2001}},
        {"wide and long", {1000, 1700}, {584, 548}, {1000, 1700}},
        {"endless page: the pixel budget", {584, 1e9}, {584, 548}, {584, 57456}},
        {"endless narrow page: the page limit", {100, 1e9}, {100, 100}, {100, 500 * 129}},
        {"endless width", {1e7, 1000}, {584, 548}, {2048, 1000}},
        {"endless both ways", {inf, inf}, {584, 548}, {2048, 16384}},
        {"no numbers", {std::nan(""), -5}, {584, 548}, {584, 548}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize grab = PrintPageLayout::grabSize(c.content, c.view);
        EXPECT_EQ(grab, c.grab);
        EXPECT_LE(qint64{grab.width()} * grab.height(),
                  std::max(PrintPageLayout::maxGrabPixels, qint64{c.view.width()} * c.view.height()));
        EXPECT_LE(PrintPageLayout::sourceRects(grab.width(), grab.height()).size(),
                  std::size_t{PrintPageLayout::maxPages});
    }
}

} // namespace
} // namespace hallwise
