#include "menu/PrintPageLayout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hallwise {

int PrintPageLayout::pageHeight(int contentWidth) {
    if (contentWidth < 1)
        return 0;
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
        pages.emplace_back(0, bandTop, contentWidth, std::min(height, contentHeight - bandTop));
    }
    return pages;
}

} // namespace hallwise
