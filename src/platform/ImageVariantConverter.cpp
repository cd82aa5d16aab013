/*
 * Registers a QMetaType conversion from QImage to Image through ImageConversion::toImage, once per
 * process through call_once.
 */
#include "ImageVariantConverter.h"

#include "ImageConversion.h"

#include <QImage>
#include <QMetaType>

#include <mutex>

namespace hallwise {

void ImageVariantConverter::install() {
    static std::once_flag once;
    std::call_once(once, [] { QMetaType::registerConverter<QImage, Image>(&ImageConversion::toImage); });
}

} // namespace hallwise
