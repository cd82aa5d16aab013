/*
 * Renders a three-page PDF, built here with QPdfWriter, through QtPdfPageRenderer and samples
 * pixels to check each page's size, its white background and its coloured square. renderPages
 * returns all pages at once, while renderEachPage hands them one by one to a callback that can
 * stop early and reports whether the bytes were a readable document. Bad input and a zero width
 * give no pages.
 */
#include "QtPdfPageRenderer.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace hallwise {
namespace {

const QColor pageColours[] = {QColor(200, 30, 30), QColor(30, 160, 60), QColor(40, 60, 190)};

// A letter-size document whose pages are white with one coloured square each, in the middle of the upper
// half: 3 inches square, 1.75 inches from the left, 1 inch from the top.
QByteArray threePageDocument() {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dots per inch one painter unit is one point, so the rectangle below is in points: 126
    // = 1.75 inches, 72 = 1 inch and 216 = 3 inches.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRectF(126, 72, 216, 216), pageColours[page]);
    }
    painter.end();
    return pdf;
}

// Alpha is ignored and each channel may differ by up to 8, to allow for antialiasing and colour
// conversion during rendering.
bool near(quint32 argb, const QColor& colour) {
    const QColor seen = QColor::fromRgba(argb);
    return std::abs(seen.red() - colour.red()) <= 8 && std::abs(seen.green() - colour.green()) <= 8 &&
           std::abs(seen.blue() - colour.blue()) <= 8;
}

TEST(QtPdfPageRendererTest, DrawsEveryPageOfARealDocumentOnABackgroundThreadAtTheWidthAskedFor) {
    const QByteArray pdf = threePageDocument();
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const QtPdfPageRenderer renderer;
    // The viewers draw on a thread of their own: so does the test.
    std::vector<Image> pages =
        std::async(std::launch::async, [&] { return renderer.renderPages(pdf, 816); }).get();

    ASSERT_EQ(pages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Image& page = pages[i];
        // 816 pixels over the 612-point letter width is 4/3 pixels per point, or 96 per inch, so
        // the 792-point height becomes 1056.
        EXPECT_EQ(page.width(), 816);
        EXPECT_EQ(page.height(), 1056) << "letter proportions at 96 dots per inch";
        EXPECT_TRUE(near(page.pixel(5, 5), Qt::white)) << "the page shows on white";
        // The square spans x 168..456 and y 96..384 at this scale.
        EXPECT_TRUE(near(page.pixel(312, 240), pageColours[i]));
        EXPECT_TRUE(near(page.pixel(150, 240), Qt::white));
        EXPECT_TRUE(near(page.pixel(312, 420), Qt::white));
    }
}

TEST(QtPdfPageRendererTest, HandsPagesOverOneByOneAndStopsWhenAsked) {
    const QByteArray pdf = threePageDocument();
    const QtPdfPageRenderer renderer;
    std::vector<int> seen;
    const bool read = renderer.renderEachPage(pdf, 200, [&seen](int index, const Image& page) {
        seen.push_back(index);
        EXPECT_EQ(page.width(), 200);
        // Returning false stops the loop: page 0 asks for more and page 1 does not, so page 2 is
        // never drawn.
        return index < 1;
    });
    // Stopping early still counts as having read the document.
    EXPECT_TRUE(read);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST(QtPdfPageRendererTest, BytesThatAreNoDocumentGiveNoPages) {
    const QtPdfPageRenderer renderer;
    const QByteArray truncated = threePageDocument().left(200);
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("%PDF-1.4 not really"), truncated, QByteArray(4096, '\xFF')}) {
        SCOPED_TRACE(bytes.left(16).toStdString());
        int pages = 0;
        // This callback always asks for more, so a count that stays at zero shows that no page was
        // produced, not that rendering was cut short.
        EXPECT_FALSE(
            renderer.renderEachPage(bytes, 816, [&pages](int, const Image&) { return ++pages > 0; }));
        EXPECT_EQ(pages, 0);
        EXPECT_TRUE(renderer.renderPages(bytes, 816).empty());
    }
    EXPECT_TRUE(renderer.renderPages(threePageDocument(), 0).empty()) << "no width, no pages";
}

} // namespace
} // namespace hallwise
