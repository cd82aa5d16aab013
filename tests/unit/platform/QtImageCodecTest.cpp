/*
 * Checks QtImageCodec against bytes that QImage itself writes. Decoding must give premultiplied
 * ARGB pixels, a PNG must survive a round trip, and JPEG quality in 0..1 must become QImage's
 * percent; BMP, GIF, SVG and shifted PNG bytes must decode to nothing. The helpers build the
 * inputs: writtenByQImage serialises through an in-memory QBuffer, gradient gives pixels that
 * differ everywhere, and pngClaimingSize patches a real PNG's header and its checksum so that only
 * the claimed size is wrong. The size tests cover a hard pixel limit, headers that lie about size,
 * and large pictures scaled to fit 1024 x 768, also from several threads at once.
 */
#include "QtImageCodec.h"
#include "PictureBombs.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

using namespace hallwise;
using hallwise::test::PictureBombs;

namespace {

// Returns whatever QImage::save wrote, so an unsupported format or a failed save leaves the array
// empty; a quality of -1 leaves the choice to Qt's default.
QByteArray writtenByQImage(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// Red rises with x and green with y, and blue mixes both, so neighbouring pixels differ and lossy
// or shifted output shows. For example, a 40 x 30 gradient's last column has red 39 * 255 / 40 =
// 248.
QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 0xff));
    return image;
}

// Bitwise CRC-32 in the reflected form that PNG chunks carry, one byte at a time and with no
// table: start at all ones, xor in the byte, shift eight times, and invert at the end.
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real PNG whose header chunk is rewritten (with a valid checksum) to claim another size.
QByteArray pngClaimingSize(quint32 width, quint32 height) {
    // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type in bytes 8 to
    // 15, so the width sits at 16 and the height at 20, both big-endian.
    QByteArray png = writtenByQImage(gradient(16, 16), "png");
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The chunk's CRC covers its type and its 13 data bytes, 17 bytes from offset 12, and is
    // stored right after them at 29. Without it a decoder would reject the file for the checksum
    // rather than for the size.
    qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

QImage filled(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(40, 90, 160));
    return image;
}

} // namespace

// Transparent pixels must come out as 0 and the half-transparent one with its colour scaled by
// alpha, so callers receive premultiplied values whatever format the PNG stored.
TEST(QtImageCodecTest, DecodesToPremultipliedArgbPixels) {
    QImage source(3, 2, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    source.setPixel(0, 0, qRgba(255, 0, 0, 255));
    source.setPixel(2, 1, qRgba(200, 100, 50, 128));
    const auto image = QtImageCodec().decode(writtenByQImage(source, "png"));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 3);
    EXPECT_EQ(image->height(), 2);
    EXPECT_EQ(image->pixel(0, 0), 0xffff0000u);
    EXPECT_EQ(image->pixel(1, 0), 0u);
    EXPECT_EQ(image->pixel(2, 1), qPremultiply(qRgba(200, 100, 50, 128)));
}

TEST(QtImageCodecTest, PngRoundTripKeepsEveryPixel) {
    const QtImageCodec codec;
    const auto image = codec.decode(writtenByQImage(gradient(40, 30), "png"));
    ASSERT_TRUE(image.has_value());
    const auto png = codec.encodePng(*image);
    ASSERT_TRUE(png.has_value());
    // Decoding the re-encoded PNG must give an equal Image, so neither the encoding nor the
    // premultiplied conversion may lose a pixel.
    EXPECT_EQ(codec.decode(*png), image);
}

TEST(QtImageCodecTest, JpegQualityMapsToQImageQualityPercent) {
    const QtImageCodec codec;
    const QImage source = gradient(64, 48);
    const auto image = codec.decode(writtenByQImage(source, "png"));
    ASSERT_TRUE(image.has_value());
    const struct {
        double quality;
        int percent;
    } cases[] = {{0.3, 30}, {0.0, 0}, {1.0, 100}, {0.755, 76}, {-2.0, 0}, {7.0, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(codec.encodeJpeg(*image, c.quality), writtenByQImage(source, "jpeg", c.percent))
            << c.quality;
    // Lower quality must also give a smaller file, which catches a mapping that ignores the
    // argument.
    EXPECT_LT(codec.encodeJpeg(*image, 0.3)->size(), codec.encodeJpeg(*image, 0.9)->size());
}

TEST(QtImageCodecTest, NullImageEncodesToNothing) {
    const QtImageCodec codec;
    // A default-constructed Image is null, and both encoders must answer it with no bytes rather
    // than an empty picture.
    EXPECT_FALSE(codec.encodePng(Image()).has_value());
    EXPECT_FALSE(codec.encodeJpeg(Image(), 0.3).has_value());
}

TEST(QtImageCodecTest, BytesThatAreNoPictureDecodeToNothing) {
    // Empty input, an HTML error page, a PNG cut after 60 bytes, and a few header bytes followed
    // by text must all fail as a whole rather than yield a partial image.
    const QByteArray cases[] = {
        QByteArray(),
        "<html><body>Not Found</body></html>",
        writtenByQImage(gradient(20, 20), "png").left(60),
        QByteArray("\xff\xd8\xff\xe0garbage", 11),
    };
    for (const auto& bytes : cases)
        EXPECT_FALSE(QtImageCodec().decode(bytes).has_value()) << bytes.toHex().left(40).toStdString();
}

TEST(QtImageCodecTest, RefusesPicturesAboveThePixelLimit) {
    // The limit is inclusive: 10 x 10 = 100 pixels passes and 11 x 10 = 110 fails. The 101 x 1
    // JPEG shows that the count decides, not the shape.
    const QtImageCodec codec({.maxPixels = 100});
    EXPECT_TRUE(codec.decode(writtenByQImage(gradient(10, 10), "png")).has_value());
    EXPECT_FALSE(codec.decode(writtenByQImage(gradient(11, 10), "png")).has_value());
    EXPECT_FALSE(codec.decode(writtenByQImage(gradient(101, 1), "jpeg")).has_value());
}

TEST(QtImageCodecTest, HeaderClaimingAHugePictureIsRefused) {
    const QtImageCodec codec;
    // The honest 16 x 16 claim must decode first, which proves the rewritten checksum is accepted,
    // so the refusals below come from the claimed size alone.
    ASSERT_TRUE(codec.decode(pngClaimingSize(16, 16)).has_value());
    EXPECT_FALSE(codec.decode(pngClaimingSize(7000, 7000)).has_value());
    // The last two claims reach the top of the signed 32-bit range, where a width-times-height
    // product kept in 32 bits would wrap.
    EXPECT_FALSE(codec.decode(pngClaimingSize(1, 0x7fffffff)).has_value());
    EXPECT_FALSE(codec.decode(pngClaimingSize(0x7fffffff, 0x7fffffff)).has_value());
}

TEST(QtImageCodecTest, LargePicturesAreDecodedScaledDownToFitTheScreen) {
    const QtImageCodec codec;
    const struct {
        const char* name;
        QByteArray bytes;
        QSize decoded;
    } cases[] = {
        {"a 5700 x 5700 PNG of 100 KB", PictureBombs::png(5700, 5700), {768, 768}},
        {"a wide PNG", PictureBombs::png(4000, 1000), {1024, 256}},
        {"a tall PNG", PictureBombs::png(300, 3000), {76, 768}},
        {"an interlaced PNG", PictureBombs::png(2000, 1500, true), {1024, 768}},
        {"a JPEG", writtenByQImage(filled(3000, 2000), "jpeg"), {1024, 682}},
        {"a PNG of the screen's size", writtenByQImage(filled(1024, 768), "png"), {1024, 768}},
        {"a small PNG", PictureBombs::png(200, 100), {200, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = codec.decode(c.bytes);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(QSize(image->width(), image->height()), c.decoded);
    }
    // The bomb must be opaque grey at both the first and the last pixel of the 768 x 768 result,
    // so the scaled image is filled right to its corners.
    const auto bomb = codec.decode(PictureBombs::png(5700, 5700));
    ASSERT_TRUE(bomb.has_value());
    EXPECT_EQ(bomb->pixel(0, 0), 0xff808080u);
    EXPECT_EQ(bomb->pixel(767, 767), 0xff808080u);
}

// The same 5700 x 5700 size passes in the scaling test when not interlaced, so this refusal
// depends on interlacing, not on the size alone.
TEST(QtImageCodecTest, InterlacedPngThatWouldNeedItsFullSizeInMemoryIsRefused) {
    // Qt decodes an interlaced PNG whole before scaling it; 5700 x 5700 would take 124 MiB.
    EXPECT_FALSE(QtImageCodec().decode(PictureBombs::png(5700, 5700, true)).has_value());
}

TEST(QtImageCodecTest, OnlyPngAndJpegBytesArePictures) {
    const QByteArray bmp = writtenByQImage(gradient(8, 8), "bmp");
    // This assertion guards the case: Qt's own loader accepts BMP, so the codec's refusal below is
    // its own restriction.
    ASSERT_FALSE(QImage::fromData(bmp).isNull()) << "Qt itself reads the BMP";
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"an SVG asking for 6000 x 6000", PictureBombs::svg(6000, 6000)},
        {"a BMP", bmp},
        {"a GIF", QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==")},
        {"text", "spa.png"},
        {"a PNG behind one byte", " " + writtenByQImage(gradient(8, 8), "png")},
    };
    const QtImageCodec codec;
    for (const auto& c : cases)
        EXPECT_FALSE(codec.decode(c.bytes).has_value()) << c.name;
}

TEST(QtImageCodecTest, SeveralBombsDecodedAtOnceAllComeOutAtTheBoundedSize) {
    const QtImageCodec codec;
    const QByteArray bomb = PictureBombs::png(5700, 5700);
    // Each thread writes only its own slot, and all threads share one const codec and one input
    // array.
    std::vector<std::optional<Image>> decoded(4);
    {
        // The jthreads join when this block ends, so every result is written before the checks
        // below read them.
        std::vector<std::jthread> threads;
        for (auto& result : decoded)
            threads.emplace_back([&codec, &bomb, &result] { result = codec.decode(bomb); });
    }
    for (const auto& image : decoded) {
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(QSize(image->width(), image->height()), QSize(768, 768));
    }
}
