#pragma once

#include "checkout/PdfPageRenderer.h"

namespace hallwise {

/// PDF pages drawn with Qt PDF, read from memory (never from a file), on a white background.
class QtPdfPageRenderer : public PdfPageRenderer {
public:
    bool renderEachPage(const QByteArray& pdf, int width, const PageHandler& onPage) const override;
};

} // namespace hallwise
