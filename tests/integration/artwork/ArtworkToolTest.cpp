#include "TestPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace hallwise;

namespace {

struct Picture {
    const char* name;
    int width;
    int height;
};

// Every picture the kiosk loads from its bundle by name, with the size it is laid out at.
const Picture kPictures[] = {
    {"main-bg.png", 1024, 768},
    {"welcome.png", 342, 260},
    {"hotelname_20.png", 148, 18},
    {"product-title.png", 420, 70},
    {"home-topbar-brown_gold-trim.png", 1024, 56},
    {"home-topbar-brown_txt_background.png", 64, 64},
    {"vuro-btmbar.png", 1024, 90},
    {"home-bottombar-brown.png", 1024, 90},
    {"home-bottombar.png", 1024, 90},
    {"btn-home.png", 64, 64},
    {"btn-phone.png", 64, 64},
    {"btn-slidingmenu.png", 56, 44},
    {"icon-checkin-off.png", 64, 56},
    {"icon-checkin-on.png", 64, 56},
    {"1-blue.png", 56, 56},
    {"2-olive.png", 56, 56},
    {"3-green.png", 56, 56},
    {"4-grass.png", 56, 56},
    {"5-yellow.png", 56, 56},
    {"6-lightred.png", 56, 56},
    {"7-red.png", 56, 56},
    {"8-pink.png", 56, 56},
    {"1-sub-blue.png", 300, 56},
    {"2-sub-olive.png", 300, 56},
    {"3-sub-green.png", 300, 56},
    {"4-sub-grass.png", 300, 56},
    {"5-sub-yellow.png", 300, 56},
    {"6-sub-lightred.png", 300, 56},
    {"7-sub-red.png", 300, 56},
    {"8-sub-pink.png", 300, 56},
    {"nav-sub.png", 292, 52},
    {"dotted-line.png", 292, 2},
    {"frame-black.png", 492, 512},
    {"btn-Roomupgrade.png", 220, 56},
    {"logo_hallwise.png", 156, 54},
    {"receipts-Zede-Dezur-001.png", 250, 60},
    {"icon-Housekeeping.png", 64, 64},
    {"icon-BellDesk.png", 64, 64},
    {"icon-Event.png", 64, 64},
    {"icon-CheckIn.png", 64, 64},
    {"icon-InternalPortal.png", 64, 64},
    {"icon-MenuEditor.png", 64, 64},
    {"icon-Settings.png", 64, 64},
    {"icon-DiningEditor.png", 64, 64},
    {"icon-CreatePasscode.png", 64, 64},
    {"hallwise-option-1.png", 180, 180},
    {"hallwise-option-2.png", 180, 180},
    {"hallwise-option-3.png", 180, 180},
    {"hallwise-option-4.png", 180, 180},
    {"hallwise-option-5.png", 180, 180},
    {"hallwise-caption-1.png", 180, 40},
    {"hallwise-caption-2.png", 180, 40},
    {"hallwise-caption-3.png", 180, 40},
    {"hallwise-caption-4.png", 180, 40},
    {"hallwise-caption-5.png", 180, 40},
    {"hallwise-screen-bg.png", 1024, 768},
    {"logo-vantorel-big.png", 200, 70},
    {"icon-1.png", 64, 64},
    {"icon-2.png", 64, 64},
    {"icon-3.png", 64, 64},
    {"icon-4.png", 64, 64},
    {"icon-5.png", 64, 64},
    {"icon-6.png", 64, 64},
    {"Default-Landscape.png", 1024, 768},
    {"popview-bg.png", 960, 700},
    {"btn-close.png", 48, 48},
    {"btn-zoom-in.png", 48, 48},
    {"btn-zoom-out.png", 48, 48},
    {"btn-print.png", 120, 44},
    {"countdown-box.png", 360, 200},
    {"spinner.png", 48, 48},
    {"services-bg.png", 1024, 768},
    {"services-panel.png", 800, 560},
    {"icon-check.png", 28, 28},
    {"vuro-tr-bg.png", 1024, 96},
    {"icon-new.png", 120, 24},
    {"icon-processing.png", 120, 24},
    {"icon-done-on.png", 120, 24},
    // Food and drink menus, the cart and the room upgrade form
    {"frame-yellow.png", 492, 512},
    {"InRoomDining-bar.png", 248, 56},
    {"minibar-bar.png", 248, 56},
    {"vuro-InRoomDining-bg.jpg", 1024, 768},
    {"dotted-brown.png", 560, 2},
    {"order-panel.png", 600, 560},
    // Remote printing
    {"remoteprint-printer.png", 96, 96},
    // The front desk
    {"2012.home-topbar_blank.png", 1024, 52},
    {"home-topbar_txt_background.png", 64, 64},
    {"line-grey.png", 940, 2},
    // The check-out board
    {"icon-done-RoomBill.png", 120, 24},
    {"icon-done-Roombill.png", 120, 24},
    {"vuro-icon-tick.png", 120, 24},
    {"icon-error.png", 120, 24},
    {"icon-canceled.png", 120, 24},
    {"vuro-tr-on-bg.png", 1024, 96},
    {"vuro-icon-succesmail.png", 36, 26},
    {"demo-card-photo.png", 1280, 800},
    {"thumb-start.png", 82, 62},
    {"thumb-maincourse.png", 82, 62},
    {"thumb-soup.png", 82, 62},
    {"thumb-drinks.png", 82, 62},
    {"thumb-dessert.png", 82, 62},
    {"thumb-housewine2.png", 82, 62},
    {"thumb-regional2.png", 82, 62},
    {"thumb-redwine2.png", 82, 62},
    {"thumb-whitewine2.png", 82, 62},
    {"thumb-vintagewine2.png", 82, 62},
    {"thumb-sundries3.png", 82, 62},
    {"thumb-drinks3.png", 82, 62},
    {"thumb-candy3.png", 82, 62},
    {"thumb-clothes3.png", 82, 62},
    {"thumb-souvenires3.png", 82, 62},
    {"img-dish.png", 480, 400},
    {"img-menu-wine.png", 480, 400},
    {"img-wine.png", 480, 400},
    {"mb-chocolate.png", 480, 400},
    {"img-sundries.png", 480, 400},
    {"dining_bg.png", 480, 400},
};

// The main screen's bars slide over the top and the bottom of a feature screen's backdrop.
constexpr int kTopBar = 56;
constexpr int kBottomBar = 90;

QString tool() {
    return test::binaryDir() + "/tools/artwork/hallwise-artwork";
}

int runTool(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(tool(), arguments);
    if (!process.waitForFinished(60000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// Relative luminance (0..1) of an opaque colour.
double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double meanLuminance(const QImage& image, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += luminance(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

double maxLuminance(const QImage& image, const QRect& area) {
    double brightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            brightest = std::max(brightest, luminance(image.pixel(x, y)));
    return brightest;
}

QByteArray pixelsOf(const QImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

QByteArray digestOfFolder(const QString& folder) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        hash.addData(name.toUtf8());
        hash.addData(file.readAll());
    }
    return hash.result();
}

class ArtworkToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(tool())) << tool().toStdString();
        ASSERT_TRUE(m_dir.isValid());
    }
    QString folder(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(ArtworkToolTest, DrawsEveryPictureAsAPngOfItsSizeWithContent) {
    ASSERT_EQ(runTool({folder("bundle/art")}), 0);
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        QImageReader reader(folder("bundle/art/") + picture.name);
        EXPECT_EQ(reader.format(), "png");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
        EXPECT_GT(distinctColours(image), 1);
    }
}

TEST_F(ArtworkToolTest, WritesTheSamePicturesOnEveryRun) {
    ASSERT_EQ(runTool({folder("first")}), 0);
    ASSERT_EQ(runTool({folder("second")}), 0);
    const QByteArray first = digestOfFolder(folder("first"));
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, digestOfFolder(folder("second")));
}

TEST_F(ArtworkToolTest, PicturesThatStandForDifferentThingsDiffer) {
    ASSERT_EQ(runTool({folder("art")}), 0);
    const QDir dir(folder("art"));
    const std::vector<std::vector<const char*>> groups = {
        {"1-blue", "2-olive", "3-green", "4-grass", "5-yellow", "6-lightred", "7-red", "8-pink"},
        {"1-sub-blue", "2-sub-olive", "3-sub-green", "4-sub-grass", "5-sub-yellow", "6-sub-lightred",
         "7-sub-red", "8-sub-pink"},
        {"icon-new", "icon-processing", "icon-done-on"},
    };
    for (const auto& group : groups) {
        SCOPED_TRACE(group.front());
        QSet<QByteArray> pictures;
        for (const char* name : group) {
            const QImage image(dir.filePath(QString::fromLatin1(name) + ".png"));
            ASSERT_FALSE(image.isNull()) << name;
            pictures.insert(pixelsOf(image));
        }
        EXPECT_EQ(pictures.size(), static_cast<qsizetype>(group.size()));
    }
}

TEST_F(ArtworkToolTest, BoardRowsStayLightEnoughForBlackTextAnywhereOnTheBackdrop) {
    ASSERT_EQ(runTool({folder("art")}), 0);
    const QDir dir(folder("art"));
    const QImage backdrop(dir.filePath("services-bg.png"));
    const QImage row(dir.filePath("vuro-tr-bg.png"));
    ASSERT_FALSE(backdrop.isNull());
    ASSERT_FALSE(row.isNull());
    // The board lays each row band at alpha 0.7 over the backdrop; its text lines run from 10 to 84.
    const int rowHeight = row.height();
    for (int top = kTopBar; top + rowHeight <= backdrop.height() - kBottomBar; top += rowHeight) {
        SCOPED_TRACE(top);
        QImage shown =
            backdrop.copy(0, top, backdrop.width(), rowHeight).convertToFormat(QImage::Format_RGB32);
        {
            QPainter painter(&shown);
            painter.setOpacity(0.7);
            painter.drawImage(0, 0, row);
        }
        double darkest = 1.0;
        for (int y = 10; y < 84; ++y)
            for (int x = 0; x < shown.width(); ++x)
                darkest = std::min(darkest, luminance(shown.pixel(x, y)));
        // Contrast against black text: (L + 0.05) / 0.05, at least 7:1 for small text.
        EXPECT_GE((darkest + 0.05) / 0.05, 7.0);
    }
}

TEST_F(ArtworkToolTest, ServicesBackdropIsLighterInTheMiddleThanAnywhereUnderTheBars) {
    ASSERT_EQ(runTool({folder("art")}), 0);
    const QImage backdrop(QDir(folder("art")).filePath("services-bg.png"));
    ASSERT_FALSE(backdrop.isNull());
    const int width = backdrop.width();
    const int height = backdrop.height();
    const int freeHeight = height - kTopBar - kBottomBar;
    const QRect middle(width / 4, kTopBar + freeHeight / 4, width / 2, freeHeight / 2);
    const double middleLight = meanLuminance(backdrop, middle);
    EXPECT_GT(middleLight, maxLuminance(backdrop, QRect(0, 0, width, kTopBar)));
    EXPECT_GT(middleLight, maxLuminance(backdrop, QRect(0, height - kBottomBar, width, kBottomBar)));
}

TEST_F(ArtworkToolTest, RefusesBadArgumentsAndUnwritableFolders) {
    QFile blocker(folder("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case {
        const char* label;
        QStringList arguments;
        int exitCode;
    };
    const Case cases[] = {
        {"no argument", {}, 2},
        {"two arguments", {folder("a"), folder("b")}, 2},
        {"an option", {"--sheet"}, 2},
        {"a file where the folder should be", {folder("not-a-folder")}, 1},
        {"a folder below a file", {folder("not-a-folder/art")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(runTool(c.arguments), c.exitCode);
    }
    EXPECT_FALSE(QDir(folder("a")).exists());
}

} // namespace
