// The top bar title is filled with its tiled picture over a grey shadow.
#include "EventLoopWait.h"
#include "PatternTextItem.h"

#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace std::chrono_literals;

namespace {

// Tally of the pixels classed as the red pattern or as the grey shadow; any other pixel, such as
// the black background, is not counted.
struct PixelCounts {
    int pattern = 0;
    int shadow = 0;
};

PixelCounts countPixels(const QImage& image) {
    PixelCounts counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Strong red with weak green and blue matches the 220, 20, 20 pattern. Otherwise,
            // near-equal channels with red above 100 count as grey shadow, which keeps the black
            // window out.
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                ++counts.pattern;
            else if (c.red() > 100 && std::abs(c.red() - c.green()) < 10 &&
                     std::abs(c.green() - c.blue()) < 10)
                ++counts.shadow;
        }
    }
    return counts;
}

} // namespace

TEST(PatternTextItemGuiTest, TextIsFilledWithThePatternOverAGreyShadow) {
    QTemporaryDir dir;
    QImage pattern(8, 8, QImage::Format_ARGB32);
    pattern.fill(QColor(220, 20, 20));
    const QString patternPath = dir.filePath("pattern.png");
    ASSERT_TRUE(pattern.save(patternPath));

    QQuickWindow window;
    window.resize(600, 60);
    window.setColor(Qt::black);
    PatternTextItem title(window.contentItem());
    title.setSize({590, 51});
    QFont font("DejaVu Sans");
    font.setPixelSize(32);
    font.setBold(true);
    title.setFont(font);
    title.setText("WELCOME");
    title.setPattern(QUrl::fromLocalFile(patternPath));
    window.show();

    PixelCounts counts;
    // Grabs and counts on each poll, for up to 5 s, because the text appears only once the window
    // is exposed and the pattern is loaded; the last counts are kept for the shadow check.
    ASSERT_TRUE(test::processEventsUntil(
        [&] {
            counts = countPixels(window.grabWindow());
            return counts.pattern > 200;
        },
        5s))
        << "pattern pixels " << counts.pattern;
    EXPECT_GT(counts.shadow, 20);
}
