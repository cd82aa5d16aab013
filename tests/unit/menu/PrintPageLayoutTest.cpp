#include "menu/PrintPageLayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace hallwise {
namespace {

TEST(PrintPageLayoutTest, PageHeightIsLetterProportionInWholePoints) {
    EXPECT_EQ(PrintPageLayout::pageHeight(1000), 1294);
    EXPECT_EQ(PrintPageLayout::pageHeight(17), 22);
    EXPECT_EQ(PrintPageLayout::pageHeight(1), 1);
    EXPECT_EQ(PrintPageLayout::pageHeight(0), 0);
    EXPECT_EQ(PrintPageLayout::pageHeight(-5), 0);
    EXPECT_EQ(PrintPageLayout::pageHeight(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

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

TEST(PrintPageLayoutTest, EndlessPageStopsAtThePageLimit) {
    const int maxInt = std::numeric_limits<int>::max();
    const std::vector<QRect> bands = PrintPageLayout::sourceRects(1, maxInt);
    ASSERT_EQ(bands.size(), std::size_t{PrintPageLayout::maxPages});
    EXPECT_EQ(bands.back(), QRect(0, PrintPageLayout::maxPages - 1, 1, 1));

    const std::vector<QRect> wide = PrintPageLayout::sourceRects(maxInt, maxInt);
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide.front(), QRect(0, 0, maxInt, maxInt));
}

} // namespace
} // namespace hallwise
