/*
 * Writes a filled picture through QtPdfPageWriter, one PDF page per band, and reads the file back
 * as text with regular expressions to count page objects and measure each /MediaBox. Band
 * rectangles and page heights come from PrintPageLayout, so the test also checks that its split
 * and the writer agree. The fixture writes into a fresh temporary directory.
 */
#include "QtPdfPageWriter.h"

#include "content/Image.h"
#include "menu/PrintPageLayout.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace hallwise {
namespace {

/// The page sizes (width, height in points) of every page object's /MediaBox, in file order.
std::vector<QSizeF> mediaBoxes(const QByteArray& pdf) {
    // (?!s) skips the /Pages tree node, and the lazy [^>]*? keeps the search for /MediaBox inside
    // the same dictionary, so each page yields its own box.
    static const QRegularExpression box(QStringLiteral(
        R"(/Type\s*/Page\b(?!s)[^>]*?/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    std::vector<QSizeF> sizes;
    // Latin-1 maps every byte to one character, so binary stream data cannot break the conversion.
    for (const QRegularExpressionMatch& m : box.globalMatch(QString::fromLatin1(pdf))) {
        // A box reads [x0 y0 x1 y1] and its size is the differences, so [0 0 612 792] gives 612 x
        // 792.
        sizes.emplace_back(m.captured(3).toDouble() - m.captured(1).toDouble(),
                           m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return sizes;
}

int pageObjects(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page\b(?!s))"));
    return int(QString::fromLatin1(pdf).count(page));
}

class QtPdfPageWriterTest : public ::testing::Test {
protected:
    QByteArray write(const Image& picture, const std::vector<QRect>& bands, QSize pageSize, bool* ok) {
        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        // Removing the previous file stops a failed write from reading back the last case's
        // output.
        QFile::remove(path);
        *ok = writer.writePages(path, picture, bands, pageSize);
        QFile file(path);
        // A missing file reads back as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QtPdfPageWriter writer;
};

TEST_F(QtPdfPageWriterTest, WritesOnePageOfTheGivenPointSizePerBand) {
    struct Case {
        int width;
        int height;
        int pages;
    };
    // The cases put the band boundary for width 1000 at 1294 rows: 1294 fits one page and 1295
    // spills onto a second. At width 612, 3000 rows need four pages.
    const Case cases[] = {{1000, 1700, 2}, {1000, 1294, 1}, {1000, 1295, 2}, {17, 1, 1}, {612, 3000, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const std::vector<QRect> bands = PrintPageLayout::sourceRects(c.width, c.height);
        ASSERT_EQ(int(bands.size()), c.pages);
        // The page is as wide as the picture, with PrintPageLayout's page height for that width.
        const QSize pageSize(c.width, PrintPageLayout::pageHeight(c.width));
        bool ok = false;
        const QByteArray pdf = write(Image::filled(c.width, c.height, 0xff204060), bands, pageSize, &ok);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(pageObjects(pdf), c.pages);
        const std::vector<QSizeF> boxes = mediaBoxes(pdf);
        ASSERT_EQ(int(boxes.size()), c.pages);
        for (const QSizeF& box : boxes) {
            EXPECT_NEAR(box.width(), pageSize.width(), 0.01);
            EXPECT_NEAR(box.height(), pageSize.height(), 0.01);
        }
    }
}

TEST_F(QtPdfPageWriterTest, RefusesNothingToWriteAndUnwritablePaths) {
    bool ok = true;
    // Each call below must be refused: a null picture, no bands, an empty page size, and a path
    // whose folder does not exist. The first also leaves no file behind.
    EXPECT_TRUE(write(Image(), {QRect(0, 0, 10, 10)}, QSize(10, 12), &ok).isEmpty());
    EXPECT_FALSE(ok);
    write(Image::filled(10, 10, 0xff000000), {}, QSize(10, 12), &ok);
    EXPECT_FALSE(ok);
    write(Image::filled(10, 10, 0xff000000), {QRect(0, 0, 10, 10)}, QSize(), &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(writer.writePages(dir.filePath(QStringLiteral("missing/folder/out.pdf")),
                                   Image::filled(10, 10, 0xff000000), {QRect(0, 0, 10, 10)}, QSize(10, 12)));
}

} // namespace
} // namespace hallwise
