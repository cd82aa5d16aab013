/*
 * Checks ContentStore, which reads and writes files and pictures by bare name inside one folder
 * and encodes pictures through an image codec. Pictures are encoded by the ImageEncoding passed in
 * rather than by the name's extension. Reading a picture decodes whatever the file holds, and
 * gives nothing when it holds no picture. Names with a separator, "..", or a control character are
 * refused by every operation and leave every file as it was. Sub-stores keep the same rules in
 * their own sub-folders, and writes create a missing folder.
 */
#include "content/ContentStore.h"
#include "QtImageCodec.h"
#include "TempDataDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

using namespace hallwise;
using hallwise::test::TempDataDir;

namespace {

// These are the leading bytes of a PNG and a JPEG file, used to tell which encoding was written.
const QByteArray pngMagic("\x89PNG\r\n\x1a\n", 8);
const QByteArray jpegMagic("\xff\xd8\xff", 3);

// An opaque picture of smooth gradients in every channel.
Image testPicture(int width = 64, int height = 48) {
    QList<quint32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each channel spans 0 to 255 across its axis; for example, r = 63 × 255 / 63 = 255 at
            // the right edge of a 64-wide picture. A width or height of 1 would divide by zero.
            const quint32 r = x * 255 / (width - 1);
            const quint32 g = y * 255 / (height - 1);
            const quint32 b = (x + y) * 255 / (width + height - 2);
            // Alpha is always 0xff, so the picture is opaque and a JPEG round trip has no
            // transparency to lose.
            pixels.append(0xff000000u | r << 16 | g << 8 | b);
        }
    }
    return Image(width, height, pixels);
}

// The mean difference of the colour channels of two pictures of the same size.
double meanChannelDifference(const Image& a, const Image& b) {
    double sum = 0;
    // Assumes both pictures have the same pixel count. Alpha (bits 24–31) is left out of the mean.
    for (qsizetype i = 0; i < a.pixels().size(); ++i) {
        for (int shift : {0, 8, 16})
            sum += std::abs(int(a.pixels()[i] >> shift & 0xff) - int(b.pixels()[i] >> shift & 0xff));
    }
    return sum / (a.pixels().size() * 3);
}

QStringList filesBelow(const QString& folder) {
    QStringList files;
    // Hidden and system files are listed too, and the paths are relative and sorted. A stray
    // temporary file or a write outside the folder therefore shows up as a difference.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

class ContentStoreTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so `data` and `codec` exist before `store` uses
    // them. Moving `store` above them would break that.
    TempDataDir data;
    QtImageCodec codec;
    ContentStore store{data.documentsPath(), codec};
};

} // namespace

TEST_F(ContentStoreTest, NameNeverSavedReadsNothing) {
    // An unknown name gives false or empty from every reader and from removal.
    EXPECT_FALSE(store.checkIfFileExists("never.png"));
    EXPECT_FALSE(store.returnRequestedImage("never.png").has_value());
    EXPECT_FALSE(store.readFile("never.png").has_value());
    EXPECT_FALSE(store.removeFile("never.png"));
}

TEST_F(ContentStoreTest, EncodingDoesNotFollowTheFileName) {
    const Image picture = testPicture();
    // "tile.jpg" is saved as PNG and "menu.png" as JPEG, because the encoding argument decides.
    ASSERT_TRUE(store.saveRequestImage(picture, "tile.jpg", ImageEncoding::PreferencePng));
    ASSERT_TRUE(store.saveRequestImage(picture, "menu.png", ImageEncoding::MainScreenJpeg));

    EXPECT_TRUE(data.readFile("Documents/tile.jpg").startsWith(pngMagic));
    EXPECT_TRUE(data.readFile("Documents/menu.png").startsWith(jpegMagic));
    // Readers load whatever the file holds; PNG keeps every pixel.
    EXPECT_EQ(store.returnRequestedImage("tile.jpg"), picture);
    // JPEG is lossy, so only the size is compared.
    const auto jpeg = store.returnRequestedImage("menu.png");
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(jpeg->width(), picture.width());
    EXPECT_EQ(jpeg->height(), picture.height());
}

TEST_F(ContentStoreTest, SavingReplacesTheEarlierFile) {
    ASSERT_TRUE(store.saveRequestImage(testPicture(), "main_bg.jpg", ImageEncoding::PreferencePng));
    const Image other = Image::filled(5, 7, 0xff336699);
    ASSERT_TRUE(store.saveRequestImage(other, "main_bg.jpg", ImageEncoding::PreferencePng));
    EXPECT_EQ(store.returnRequestedImage("main_bg.jpg"), other);
    // Only one file remains after two saves under the same name.
    EXPECT_EQ(filesBelow(data.documentsPath()), QStringList{"main_bg.jpg"});
}

TEST_F(ContentStoreTest, SavingANullImageWritesNothing) {
    ASSERT_TRUE(store.writeFile("kept.png", "earlier"));
    // A null image fails without touching an existing file or creating a new one.
    EXPECT_FALSE(store.saveRequestImage(Image(), "kept.png", ImageEncoding::PreferencePng));
    EXPECT_FALSE(store.saveRequestImage(Image(), "new.png", ImageEncoding::MainScreenJpeg));
    EXPECT_EQ(store.readFile("kept.png"), QByteArray("earlier"));
    EXPECT_FALSE(store.checkIfFileExists("new.png"));
}

TEST_F(ContentStoreTest, FileThatHoldsNoPictureReadsAsNothing) {
    const QByteArray errorPage = "<html><body>404 Not Found</body></html>";
    ASSERT_TRUE(store.writeFile("spa.png", errorPage));
    EXPECT_TRUE(store.checkIfFileExists("spa.png"));
    // The raw bytes still read back; only decoding them as a picture fails, and decoding an empty
    // file fails too.
    EXPECT_EQ(store.readFile("spa.png"), errorPage);
    EXPECT_FALSE(store.returnRequestedImage("spa.png").has_value());
    ASSERT_TRUE(store.writeFile("empty.png", QByteArray()));
    EXPECT_FALSE(store.returnRequestedImage("empty.png").has_value());
}

TEST_F(ContentStoreTest, ConvertPNGfileLeavesTheSamePictureAsJpegAtQuality30) {
    const Image picture = testPicture();
    ASSERT_TRUE(store.saveRequestImage(picture, "spa.png", ImageEncoding::PreferencePng));

    ASSERT_TRUE(store.convertPNGfile("spa.png", "spa.jpg"));

    EXPECT_FALSE(store.checkIfFileExists("spa.png"));
    const QByteArray jpegBytes = data.readFile("Documents/spa.jpg");
    EXPECT_TRUE(jpegBytes.startsWith(jpegMagic));
    // The converted file is byte for byte what the codec writes at quality 0.3, and it is smaller
    // than at 0.9. Its pixels differ by under 5 of 255 on average.
    EXPECT_EQ(jpegBytes, codec.encodeJpeg(picture, 0.3));
    EXPECT_LT(jpegBytes.size(), codec.encodeJpeg(picture, 0.9)->size());
    const auto converted = store.returnRequestedImage("spa.jpg");
    ASSERT_TRUE(converted.has_value());
    ASSERT_EQ(converted->width(), picture.width());
    ASSERT_EQ(converted->height(), picture.height());
    EXPECT_LT(meanChannelDifference(*converted, picture), 5.0);
}

TEST_F(ContentStoreTest, ConvertPNGfileWithoutAPictureKeepsEverything) {
    // With a missing source, or one that holds no picture, conversion fails, keeps the source and
    // writes no target.
    EXPECT_FALSE(store.convertPNGfile("missing.png", "missing.jpg"));
    EXPECT_FALSE(store.checkIfFileExists("missing.jpg"));

    ASSERT_TRUE(store.writeFile("page.png", "<html></html>"));
    EXPECT_FALSE(store.convertPNGfile("page.png", "page.jpg"));
    EXPECT_TRUE(store.checkIfFileExists("page.png"));
    EXPECT_FALSE(store.checkIfFileExists("page.jpg"));
}

TEST_F(ContentStoreTest, ConvertPNGfileUnderTheSameNameKeepsThePicture) {
    ASSERT_TRUE(store.saveRequestImage(testPicture(), "same.png", ImageEncoding::PreferencePng));
    // Converting under the same name leaves the file in place, now holding JPEG bytes.
    ASSERT_TRUE(store.convertPNGfile("same.png", "same.png"));
    EXPECT_TRUE(data.readFile("Documents/same.png").startsWith(jpegMagic));
}

TEST_F(ContentStoreTest, RefusesNamesThatLeaveTheFolderOrCarryControlCharacters) {
    // A file beside the documents folder that an escaping name would reach.
    ASSERT_TRUE(data.writeFile("secret.png", *codec.encodePng(testPicture())));
    ASSERT_TRUE(store.writeFile("b", "inside"));
    ASSERT_TRUE(store.saveRequestImage(testPicture(), "real.png", ImageEncoding::PreferencePng));
    // Covers empty, "." and "..", either separator, an absolute path, and ".." anywhere in a name,
    // as in "x..png". C0, DEL and C1 control characters are covered too.
    const QString badNames[] = {
        QString(),
        "..",
        ".",
        "../secret.png",
        "a/../b",
        "/etc/passwd",
        "a/b",
        "a\\b",
        "..\\b",
        "x..png",
        QString::fromLatin1("a\0b", 3),
        "a\nb",
        "line\r",
        "tab\tname",
        "esc\x1b",
        "del\x7f",
        QString::fromUtf16(u"c1\u0085"),
    };
    const QStringList before = filesBelow(data.path());
    const Image picture = testPicture(4, 4);
    for (const QString& name : badNames) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(ContentStore::isValidFileName(name));
        EXPECT_FALSE(store.filePath(name).has_value());
        EXPECT_FALSE(store.checkIfFileExists(name));
        EXPECT_FALSE(store.returnRequestedImage(name).has_value());
        EXPECT_FALSE(store.readFile(name).has_value());
        EXPECT_FALSE(store.saveRequestImage(picture, name, ImageEncoding::PreferencePng));
        EXPECT_FALSE(store.saveRequestImage(picture, name, ImageEncoding::MainScreenJpeg));
        EXPECT_FALSE(store.writeFile(name, "written"));
        EXPECT_FALSE(store.removeFile(name));
        EXPECT_FALSE(store.convertPNGfile(name, "converted.jpg"));
        // A bad name is refused both as the source and as the target of a conversion.
        EXPECT_FALSE(store.convertPNGfile("real.png", name));
    }
    // Nothing anywhere under the data folder changed, and "b" was not reached through "a/../b".
    EXPECT_EQ(filesBelow(data.path()), before);
    EXPECT_EQ(store.readFile("b"), QByteArray("inside"));
    EXPECT_TRUE(store.checkIfFileExists("real.png"));
}

TEST_F(ContentStoreTest, AcceptsPlainNamesWithSpacesDotsAndAccents) {
    // Spaces, several dots, hyphens, underscores, accented letters and a leading dot are all
    // accepted.
    const QString names[] = {"Starter.png", "flow_food-In Room Dining-0-3.png", "photo.v2.jpg",
                             QString::fromUtf16(u"Caf\u00e9.jpg"), ".hidden"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(store.writeFile(name, name.toUtf8()));
        EXPECT_TRUE(store.checkIfFileExists(name));
        EXPECT_EQ(store.readFile(name), name.toUtf8());
        // The path is the folder and the unchanged name joined by "/".
        EXPECT_EQ(store.filePath(name), data.documentsPath() + "/" + name);
    }
}

TEST_F(ContentStoreTest, SubFoldersAreStoresOfTheirOwn) {
    const ContentStore foodMenu = store.foodMenuStore();
    // A sub-store's folder is the parent folder plus "/foodMenu".
    EXPECT_EQ(foodMenu.folderPath(), data.documentsPath() + "/foodMenu");
    ASSERT_TRUE(foodMenu.createFolder());
    EXPECT_TRUE(QFileInfo(data.filePath("Documents/foodMenu")).isDir());
    // A folder is not reported as an existing file.
    EXPECT_FALSE(store.checkIfFileExists("foodMenu"));

    const Image picture = testPicture(8, 8);
    ASSERT_TRUE(foodMenu.saveRequestImage(picture, "arrayBarFoods_beer.jpg", ImageEncoding::PreferencePng));
    EXPECT_EQ(foodMenu.returnRequestedImage("arrayBarFoods_beer.jpg"), picture);
    // A picture saved in the sub-store is not visible from the parent store.
    EXPECT_FALSE(store.checkIfFileExists("arrayBarFoods_beer.jpg"));

    ASSERT_TRUE(data.writeFile("Documents/webpages/spa.html", "<html>spa</html>"));
    EXPECT_EQ(store.webpagesStore().readFile("spa.html"), QByteArray("<html>spa</html>"));
}

TEST_F(ContentStoreTest, WritesCreateAMissingFolder) {
    const ContentStore foodMenu = store.foodMenuStore();
    // writeFile succeeds even though createFolder was never called.
    ASSERT_TRUE(foodMenu.writeFile("a.png", "bytes"));
    EXPECT_EQ(data.readFile("Documents/foodMenu/a.png"), QByteArray("bytes"));
}

TEST_F(ContentStoreTest, SeveralThreadsWriteDifferentFiles) {
    constexpr int threads = 6;
    constexpr int filesPerThread = 10;
    const Image picture = testPicture(16, 16);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // Each thread uses its own names, so this checks only that concurrent writes to different
        // files do not disturb each other. Results are checked after the joins, by reading back.
        workers.emplace_back([&, t] {
            for (int i = 0; i < filesPerThread; ++i) {
                const QString name = QString("t%1-%2").arg(t).arg(i);
                store.writeFile(name + ".bin", name.toUtf8());
                store.saveRequestImage(picture, name + ".png", ImageEncoding::PreferencePng);
            }
        });
    }
    for (auto& worker : workers)
        worker.join();

    QStringList expected;
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < filesPerThread; ++i) {
            const QString name = QString("t%1-%2").arg(t).arg(i);
            EXPECT_EQ(store.readFile(name + ".bin"), name.toUtf8());
            EXPECT_EQ(store.returnRequestedImage(name + ".png"), picture) << name.toStdString();
            expected << name + ".bin" << name + ".png";
        }
    }
    // Sorted to compare with filesBelow's sorted list.
    expected.sort();
    // No temporary file is left behind.
    EXPECT_EQ(filesBelow(data.documentsPath()), expected);
}
