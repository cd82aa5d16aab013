// Pictures held in memory (photos fetched from the check-in host, receipt pages) reach the interface
// through the kiosk's codec: PNG and JPEG only, fitted to the box the interface asks for, decoded on the
// engine's image loading thread. Bytes that are no picture and picture bombs show nothing.
#include "EventLoopWait.h"
#include "MemoryPictureProvider.h"
#include "PictureBombs.h"
#include "QtImageCodec.h"
#include "content/MemoryPictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

using namespace hallwise;
using hallwise::test::PictureBombs;

namespace {

// Every encoded test picture is filled with this one colour, so the sampled middle pixel should
// come back near it whatever the scaling.
const QColor blue(40, 120, 200);

// Encodes a single-colour picture of the given size in the named Qt image format into memory
// through a QBuffer; if the save fails, the bytes stay empty.
QByteArray encoded(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The kiosk's codec, noting the thread of each decode.
class ThreadNotingCodec : public ImageCodec {
public:
    // Both decode paths record the calling thread before handing the bytes to the real Qt codec,
    // while the encoders pass straight through and record nothing, so the list counts decodes
    // only.
    std::optional<Image> decode(const QByteArray& bytes) const override {
        note();
        return m_codec.decode(bytes);
    }
    std::optional<Image> decodeWithin(const QByteArray& bytes, QSize bound) const override {
        note();
        return m_codec.decodeWithin(bytes, bound);
    }
    std::optional<QByteArray> encodeJpeg(const Image& image, double quality) const override {
        return m_codec.encodeJpeg(image, quality);
    }
    std::optional<QByteArray> encodePng(const Image& image) const override {
        return m_codec.encodePng(image);
    }

    // Returns a copy taken under the lock, so the test thread can read it while the engine's
    // loading thread may still be appending.
    std::vector<QThread*> threads() const {
        std::lock_guard lock(m_mutex);
        return m_threads;
    }

private:
    void note() const {
        std::lock_guard lock(m_mutex);
        m_threads.push_back(QThread::currentThread());
    }

    QtImageCodec m_codec;
    // The mutex and list are mutable because the overrides are const yet must record; the mutex
    // guards the list between the decoding thread and the test thread.
    mutable std::mutex m_mutex;
    mutable std::vector<QThread*> m_threads;
};

class MemoryPictureProviderGuiTest : public ::testing::Test {
protected:
    // The picture the provider gives for the bytes and the size the interface asks for.
    QImage shown(const QByteArray& bytes, QSize requested) {
        // hold gives an address whose last path segment is the id the provider is asked for, which
        // section('/', -1) takes out.
        const QString address = m_pictures.hold(bytes);
        // The size starts at -1 x -1 so that the check below proves the provider wrote it rather
        // than leaving it untouched.
        QSize size(-1, -1);
        const QImage image = m_provider.requestImage(address.section('/', -1), &size, requested);
        EXPECT_EQ(size, image.size()) << "the size reported is the image's";
        return image;
    }

    MemoryPictures m_pictures;
    QtImageCodec m_codec;
    // Declared after the store and the codec it is built from, so both are constructed before it.
    MemoryPictureProvider m_provider{m_pictures, m_codec};
};

} // namespace

TEST_F(MemoryPictureProviderGuiTest, PicturesAreFittedToTheSizeAsked) {
    // The row-read PNG bomb is expected to come through fitted, in this mid grey rather than blue.
    const QColor grey(0x80, 0x80, 0x80);
    // Fitting keeps the aspect ratio and takes the smaller scale: 2000 x 1000 in a 300 x 300 box
    // scales by min(300/2000, 300/1000) = 0.15, giving 300 x 150. A zero side leaves that side
    // free, so asking for 500 wide scales 2000 x 1000 by 0.25 to 500 x 250.
    const struct {
        const char* name;
        QByteArray bytes;
        QSize requested;
        QSize expected;
        QColor colour;
    } cases[] = {
        {"a PNG in a square box", encoded(2000, 1000, "png"), {300, 300}, {300, 150}, blue},
        {"a JPEG in a square box", encoded(1600, 1200, "jpeg"), {400, 400}, {400, 300}, blue},
        {"a PNG asked for by width", encoded(2000, 1000, "png"), {500, 0}, {500, 250}, blue},
        {"a PNG asked for by height", encoded(1000, 2000, "png"), {0, 500}, {250, 500}, blue},
        {"no size asked: the screen", encoded(2048, 1536, "jpeg"), {}, {1024, 768}, blue},
        {"a small picture is not enlarged", encoded(200, 100, "png"), {400, 400}, {200, 100}, blue},
        {"a receipt page, taller than the screen", encoded(816, 1056, "png"), {832, 0}, {816, 1056}, blue},
        {"a 5700 x 5700 PNG of 100 KB, read row by row",
         PictureBombs::png(5700, 5700),
         {318, 218},
         {218, 218},
         grey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = shown(c.bytes, c.requested);
        // A size mismatch ends the whole test here, since ASSERT returns from the test body and
        // not just from this case.
        ASSERT_EQ(image.size(), c.expected);
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        // The tolerance is the sum of the absolute channel differences, at most 12 over three
        // channels, which allows for JPEG and resampling drift around the fill colour.
        EXPECT_LE(std::abs(middle.red() - c.colour.red()) + std::abs(middle.green() - c.colour.green()) +
                      std::abs(middle.blue() - c.colour.blue()),
                  12)
            << middle.name().toStdString();
    }
}

TEST_F(MemoryPictureProviderGuiTest, NoPictureAndPictureBombsShowNothing) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"an HTML error page", "<html><body>Not Found</body></html>"},
        {"an SVG asking for 6000 x 6000", PictureBombs::svg(6000, 6000)},
        {"a GIF", QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==")},
        {"a PNG declaring 100000 x 100000", PictureBombs::pngDeclaring(100000, 100000)},
        {"a PNG declaring 7000 x 7000", PictureBombs::pngDeclaring(7000, 7000)},
        {"a PNG declaring 3000 x 2000 without its pixels", PictureBombs::pngDeclaring(3000, 2000)},
        {"an interlaced 5700 x 5700 PNG, read whole", PictureBombs::png(5700, 5700, true)},
        {"a JPEG cut short", encoded(1600, 1200, "jpeg").left(600)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each bad input must fail both with a bounded request and with none, so neither the
        // fitted decode nor the unbounded one shows it.
        EXPECT_TRUE(shown(c.bytes, {318, 218}).isNull());
        EXPECT_TRUE(shown(c.bytes, {}).isNull());
    }
    QSize size(-1, -1);
    // For an address the store does not hold, the provider answers a null image and sets the size
    // to 0 x 0.
    EXPECT_TRUE(m_provider.requestImage("424242", &size, {}).isNull()) << "a released picture";
    EXPECT_EQ(size, QSize(0, 0));
}

TEST(MemoryPictureProviderEngineGuiTest, TheEngineDecodesOffTheGuiThread) {
    MemoryPictures pictures;
    ThreadNotingCodec codec;
    QQmlEngine engine;
    // The engine takes ownership of the provider, so it is created with new and never deleted
    // here.
    engine.addImageProvider(MemoryPictures::providerName, new MemoryPictureProvider(pictures, codec));
    QQmlComponent component(&engine);
    // Not asynchronous by its own choice: the provider makes it so.
    component.setData("import QtQuick\nImage { cache: false; sourceSize.width: 300; sourceSize.height: 300 }",
                      QUrl());
    const struct {
        const char* name;
        QByteArray bytes;
        int status;
        QSize size;
    } cases[] = {
        {"a picture", encoded(2000, 1000, "png"), 1 /* Ready */, {300, 150}},
        {"a picture bomb", PictureBombs::png(5700, 5700, true), 3 /* Error */, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // cache: false keeps the engine from reusing an earlier result, so each creation decodes
        // again.
        const std::unique_ptr<QObject> image(
            component.createWithInitialProperties({{"source", pictures.hold(c.bytes)}}));
        ASSERT_TRUE(image) << component.errorString().toStdString();
        // Waits for Ready (1) or Error (3), the two settled states; Null and Loading never end the
        // wait.
        ASSERT_TRUE(test::processEventsUntil([&] {
            const int status = image->property("status").toInt();
            return status == 1 || status == 3;
        }));
        EXPECT_EQ(image->property("status").toInt(), c.status);
        // The implicit size is the decoded size: 2000 x 1000 fitted into the 300 x 300 sourceSize
        // gives 300 x 150, and the failed bomb gives 0 x 0.
        EXPECT_EQ(QSize(image->property("implicitWidth").toInt(), image->property("implicitHeight").toInt()),
                  c.size);
    }
    const std::vector<QThread*> threads = codec.threads();
    // Two cases mean exactly two decodes, and each must have run on a thread other than the
    // application's main thread.
    ASSERT_EQ(threads.size(), 2u);
    for (QThread* thread : threads)
        EXPECT_NE(thread, QCoreApplication::instance()->thread());
}
