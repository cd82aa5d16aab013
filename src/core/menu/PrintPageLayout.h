#pragma once

#include <QRect>
#include <QSize>
#include <QSizeF>

#include <vector>

namespace hallwise {

/// Cuts a page rendered at its full content size into letter-proportion print pages: each page is as wide
/// as the picture and 22/17 of that high, and shows the next band of the picture at its top.
class PrintPageLayout {
public:
    /// More pages than this are not printed; a page this long is not a document anyone prints.
    static constexpr int maxPages = 500;
    /// The widest page picture; wider content is cut at the right.
    static constexpr int maxGrabWidth = 2048;
    /// The most pixels a page picture may hold (128 MB at four bytes a pixel); longer content is cut.
    static constexpr qint64 maxGrabPixels = qint64{32} * 1024 * 1024;

    /// The page height for a picture width: width × 22/17, whole points; 0 for a width below 1.
    static int pageHeight(int contentWidth);
    /// The band of the picture shown on each page, in page order; none for an empty picture.
    static std::vector<QRect> sourceRects(int contentWidth, int contentHeight);
    /// The size the page is laid out and pictured at for printing: its content size (as the web engine
    /// reports it, so possibly fractional, huge or not yet measured), never smaller than the view, and
    /// never wider than `maxGrabWidth` nor longer than `maxPages` pages or `maxGrabPixels` allow.
    static QSize grabSize(const QSizeF& contentSize, const QSize& viewSize);
};

} // namespace hallwise
