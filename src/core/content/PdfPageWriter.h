#pragma once

#include "content/Image.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace hallwise {

/// Writes a picture as a PDF document: one page per band, each page of the same size in points, the
/// band drawn at the top of its page at one point per picture pixel.
class PdfPageWriter {
public:
    virtual ~PdfPageWriter() = default;

    /// Replaces the file with the document; false when there is nothing to write or the file cannot be
    /// written.
    virtual bool writePages(const QString& filePath, const Image& picture, const std::vector<QRect>& bands,
                            QSize pageSize) const = 0;
};

} // namespace hallwise
