#include "TestPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
};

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

TEST_F(ArtworkToolTest, MenuPicturesDifferFromColourToColour) {
    ASSERT_EQ(runTool({folder("art")}), 0);
    const QDir dir(folder("art"));
    QSet<QByteArray> tabs;
    QSet<QByteArray> plates;
    for (const char* word :
         {"1-blue", "2-olive", "3-green", "4-grass", "5-yellow", "6-lightred", "7-red", "8-pink"}) {
        const QString name = QString::fromLatin1(word);
        const QString plateName = name.section('-', 0, 0) + "-sub-" + name.section('-', 1);
        const QImage tab(dir.filePath(name + ".png"));
        const QImage plate(dir.filePath(plateName + ".png"));
        tabs.insert(QByteArray(reinterpret_cast<const char*>(tab.constBits()), tab.sizeInBytes()));
        plates.insert(QByteArray(reinterpret_cast<const char*>(plate.constBits()), plate.sizeInBytes()));
    }
    EXPECT_EQ(tabs.size(), 8);
    EXPECT_EQ(plates.size(), 8);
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
