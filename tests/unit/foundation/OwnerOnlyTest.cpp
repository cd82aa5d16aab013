#include "foundation/OwnerOnly.h"

#include "QtImageCodec.h"
#include "TempDataDir.h"
#include "content/ContentStore.h"
#include "settings/ApplicationIdentity.h"
#include "settings/DefaultSecretHashes.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace hallwise;
using hallwise::test::accessMode;
using hallwise::test::TempDataDir;

// Everything a kiosk writes into a new data folder is its owner's alone.
TEST(OwnerOnlyTest, NewDataFolderAndEverythingInItAreTheOwnersAlone) {
    TempDataDir root;
    const QDir kiosk(root.filePath("devices/lobby"));
    {
        SettingsStore settings(kiosk.path());
        settings.registerDefaults(Dictionary{{"MasterPassword", "mossgate!"}});
        ASSERT_TRUE(settings.setObject("grand", "CheckoutHotelName"));
        ApplicationIdentity(settings, kiosk.path()).getDeviceID();
        QtImageCodec codec;
        const ContentStore documents(kiosk.filePath("Documents"), codec);
        ASSERT_TRUE(documents.foodMenuStore().writeFile("dish.png", "picture"));
        ASSERT_TRUE(documents.writeFile("tile.png", "picture"));
    }
    const struct {
        const char* name;
        QString path;
        int mode;
    } cases[] = {
        {"a folder made on the way", root.filePath("devices"), 0700},
        {"the data folder", kiosk.path(), 0700},
        {"the settings file", kiosk.filePath(SettingsFile::fileName), 0600},
        {"its lock file", kiosk.filePath(SettingsFile::lockFileName), 0600},
        {"the registered password hashes", kiosk.filePath(DefaultSecretHashes::fileName), 0600},
        {"the device identifier", kiosk.filePath(ApplicationIdentity::deviceIdFileName), 0600},
        {"Documents", kiosk.filePath("Documents"), 0700},
        {"its foodMenu folder", kiosk.filePath("Documents/foodMenu"), 0700},
        {"a picture", kiosk.filePath("Documents/tile.png"), 0600},
        {"a food picture", kiosk.filePath("Documents/foodMenu/dish.png"), 0600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accessMode(c.path), c.mode)
            << c.name << " (octal " << std::oct << accessMode(c.path) << ")";
}

// A data folder and a file left readable by all (as earlier versions wrote them) become private at
// their next use.
TEST(OwnerOnlyTest, LooseModesOfEarlierFilesAreTightened) {
    TempDataDir root;
    const QString kiosk = root.filePath("kiosk");
    ASSERT_TRUE(QDir().mkpath(kiosk));
    const QString settingsFile = QDir(kiosk).filePath(SettingsFile::fileName);
    const QString lockFile = QDir(kiosk).filePath(SettingsFile::lockFileName);
    const auto readableByAll =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto createLoose = [&](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
               file.setPermissions(readableByAll);
    };
    ASSERT_TRUE(createLoose(settingsFile, QByteArray::fromStdString(SettingsFile::serialize({}))));
    ASSERT_TRUE(createLoose(lockFile, {}));
    ASSERT_TRUE(QFile::setPermissions(kiosk, readableByAll | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                 QFileDevice::ExeOther));

    SettingsStore settings(kiosk);
    ASSERT_TRUE(settings.setObject("grand", "CheckoutHotelName"));
    EXPECT_EQ(accessMode(kiosk), 0700);
    EXPECT_EQ(accessMode(settingsFile), 0600);
    EXPECT_EQ(accessMode(lockFile), 0600);
}
