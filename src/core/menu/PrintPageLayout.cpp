/*
 * Sizes the page picture taken for printing and cuts it into letter-proportion bands. grabSize
 * picks the size from the engine's content size, the view size and the caps. sourceRects then
 * splits a picture of that size into at most maxPages bands, each pageHeight high. Intermediates
 * use 64 bits so products and sums cannot overflow int.
 */
#include "menu/PrintPageLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace hallwise {

namespace {

/// A reported length in whole points, rounded up; 0 for lengths that are not positive numbers.
std::int64_t wholePoints(qreal length) {
    // Written as a negated test so that NaN also yields 0.
    if (!(length > 0))
        return 0;
    return static_cast<std::int64_t>(std::ceil(std::min<qreal>(length, std::numeric_limits<int>::max())));
}

/// The length, at least `least`, and at most `most` unless `least` is longer still.
int clampLength(std::int64_t length, int least, std::int64_t most) {
    return static_cast<int>(std::max<std::int64_t>(least, std::min(length, most)));
}

} // namespace

int PrintPageLayout::pageHeight(int contentWidth) {
    if (contentWidth < 1)
        return 0;
    // Integer division truncates: width 850 gives 1100, and width 1000 gives 1294.
    const std::int64_t height = std::int64_t{contentWidth} * 22 / 17;
    return static_cast<int>(std::min<std::int64_t>(height, std::numeric_limits<int>::max()));
}

std::vector<QRect> PrintPageLayout::sourceRects(int contentWidth, int contentHeight) {
    std::vector<QRect> pages;
    const int height = pageHeight(contentWidth);
    if (height < 1 || contentHeight < 1)
        return pages;
    for (std::int64_t top = 0; top < contentHeight && pages.size() < std::size_t{maxPages}; top += height) {
        const int bandTop = static_cast<int>(top);
        // The last band is shortened: width 850 and height 2500 give bands 1100, 1100 and 300
        // high.
        pages.emplace_back(0, bandTop, contentWidth, std::min(height, contentHeight - bandTop));
    }
    return pages;
}

QSize PrintPageLayout::grabSize(const QSizeF& contentSize, const QSize& viewSize) {
    const int width = clampLength(wholePoints(contentSize.width()), viewSize.width(), maxGrabWidth);
    // Both caps apply: at width 2048, 500 pages allow 1325000 but the pixel budget allows 16384,
    // so 16384 wins.
    const std::int64_t longest = std::min<std::int64_t>(std::int64_t{maxPages} * pageHeight(width),
                                                        maxGrabPixels / std::max(width, 1));
    const int height = clampLength(wholePoints(contentSize.height()), viewSize.height(), longest);
    return {width, height};
}

} // namespace hallwise
