#pragma once

#include "content/Image.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace hallwise {

/// Renders the pages of a PDF document as pictures, for showing it on screen. May be called from any
/// thread.
class PdfPageRenderer {
public:
    /// Receives each page picture with its index as soon as it is drawn; returns false to stop.
    using PageHandler = std::function<bool(int index, const Image& page)>;

    virtual ~PdfPageRenderer() = default;

    /// Draws the pages one after another, scaled to the width in pixels, handing each over before the
    /// next is drawn, so that a document of many pages never holds all its pictures at once. False when
    /// the document cannot be read.
    virtual bool renderEachPage(const QByteArray& pdf, int width, const PageHandler& onPage) const = 0;

    /// Every page, scaled to the width in pixels; none when the document cannot be read.
    std::vector<Image> renderPages(const QByteArray& pdf, int width) const;
};

} // namespace hallwise
