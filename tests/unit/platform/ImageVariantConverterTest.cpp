/*
 * Checks that ImageVariantConverter::install registers a QVariant conversion from QImage to the
 * core Image, that installing twice still works, and that width, height and pixels come through
 * for three QImage formats, including a premultiplied one.
 */
#include "ImageVariantConverter.h"

#include "content/Image.h"

#include <QImage>
#include <QVariant>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

TEST(ImageVariantConverter, TurnsAGrabbedQImageIntoTheCoreImage) {
    ImageVariantConverter::install();
    ImageVariantConverter::install();
    struct Case {
        const char* name;
        QImage::Format format;
    };
    const Case cases[] = {{"ARGB32", QImage::Format_ARGB32},
                          {"RGB32", QImage::Format_RGB32},
                          {"RGBA8888 premultiplied", QImage::Format_RGBA8888_Premultiplied}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture(3, 2, c.format);
        picture.fill(Qt::white);
        picture.setPixelColor(2, 1, QColor(10, 20, 30));
        picture.setPixelColor(0, 1, QColor(200, 100, 50));
        const QVariant grabbed = QVariant::fromValue(picture);
        ASSERT_TRUE(grabbed.canConvert<Image>());
        const Image image = grabbed.value<Image>();
        ASSERT_EQ(image.width(), 3);
        ASSERT_EQ(image.height(), 2);
        // Pixels read back as 0xAARRGGBB: QColor(10, 20, 30) becomes 0xff0a141e and (200, 100, 50)
        // becomes 0xffc86432, with opaque alpha in the top byte.
        EXPECT_EQ(image.pixel(0, 0), 0xffffffffu);
        EXPECT_EQ(image.pixel(2, 1), 0xff0a141eu);
        EXPECT_EQ(image.pixel(0, 1), 0xffc86432u);
    }
    // A null QImage converts to a null Image rather than to an empty picture.
    EXPECT_TRUE(QVariant::fromValue(QImage()).value<Image>().isNull());
}

} // namespace
} // namespace hallwise
