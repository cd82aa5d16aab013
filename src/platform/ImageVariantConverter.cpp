#include "ImageVariantConverter.h"

#include "foundation/Image.h"

#include <QImage>
#include <QMetaType>

#include <cstring>
#include <mutex>

namespace hallwise {

namespace {

Image toImage(const QImage& picture) {
    if (picture.isNull())
        return {};
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QList<quint32> pixels(qsizetype(argb.width()) * argb.height());
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(pixels.data() + qsizetype(y) * argb.width(), argb.constScanLine(y),
                    sizeof(quint32) * std::size_t(argb.width()));
    return Image(argb.width(), argb.height(), std::move(pixels));
}

} // namespace

void ImageVariantConverter::install() {
    static std::once_flag once;
    std::call_once(once, [] { QMetaType::registerConverter<QImage, Image>(&toImage); });
}

} // namespace hallwise
