#pragma once

#include <QRect>

#include <vector>

namespace hallwise {

/// Cuts a page rendered at its full content size into letter-proportion print pages: each page is as wide
/// as the picture and 22/17 of that high, and shows the next band of the picture at its top.
class PrintPageLayout {
public:
    /// More pages than this are not printed; a page this long is not a document anyone prints.
    static constexpr int maxPages = 500;

    /// The page height for a picture width: width × 22/17, whole points; 0 for a width below 1.
    static int pageHeight(int contentWidth);
    /// The band of the picture shown on each page, in page order; none for an empty picture.
    static std::vector<QRect> sourceRects(int contentWidth, int contentHeight);
};

} // namespace hallwise
