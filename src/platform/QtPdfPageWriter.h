#pragma once

#include "content/PdfPageWriter.h"

namespace hallwise {

/// PDF pages drawn with QPdfWriter: page sizes in points, at 72 dots per inch so that one picture pixel
/// is one point.
class QtPdfPageWriter : public PdfPageWriter {
public:
    /// Also installs the QImage-to-Image conversion through which the view hands its rendering to core.
    QtPdfPageWriter();

    bool writePages(const QString& filePath, const Image& picture, const std::vector<QRect>& bands,
                    QSize pageSize) const override;
};

} // namespace hallwise
