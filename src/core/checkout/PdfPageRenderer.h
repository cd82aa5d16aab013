#pragma once

#include "foundation/Image.h"

#include <QByteArray>

#include <vector>

namespace hallwise {

/// Renders the pages of a PDF document as pictures, for showing it on screen. May be called from any
/// thread.
class PdfPageRenderer {
public:
    virtual ~PdfPageRenderer() = default;

    /// Every page, scaled to the width in pixels; none when the document cannot be read.
    virtual std::vector<Image> renderPages(const QByteArray& pdf, int width) const = 0;
};

} // namespace hallwise
