/*
 * Gives the application's identity values: a device identifier kept in a file of the data folder,
 * plus the site name and three update times read from the settings store. getDeviceID loads the
 * identifier once per object under a mutex. On first use it reads or makes the file while holding
 * the folder's lock file, so processes starting together settle on one value. The other getters
 * read the store directly, and setupMainMenuKeys fills the site name and update times only where
 * the store holds nothing, then synchronizes.
 */
#include "settings/ApplicationIdentity.h"

#include "foundation/AtomicFile.h"
#include "foundation/FileLock.h"
#include "foundation/OwnerOnly.h"
#include "settings/ApplicationBundle.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsLog.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace hallwise {

namespace {

// The three update-time keys that setupMainMenuKeys starts at 0 when they are absent.
constexpr std::string_view updateTimeKeys[] = {
    SettingsKeys::MainMenuUpdateTime, SettingsKeys::SettingsUpdateTime, SettingsKeys::FoodMenuUpdateTime};

// A device identifier as we write it: an upper-case UUID without braces.
std::optional<std::string> parseDeviceID(const QByteArray& text) {
    const QByteArray trimmed = text.trimmed();
    const QUuid uuid = QUuid::fromString(QLatin1StringView(trimmed));
    // The length check keeps only the bare 36-character form and refuses the braced forms QUuid
    // also parses; isNull catches text it could not parse.
    if (uuid.isNull() || trimmed.size() != 36)
        return std::nullopt;
    // Normalised to upper case, so an identifier stored in lower case reads back in the same form
    // a new one is written in.
    return trimmed.toUpper().toStdString();
}

} // namespace

ApplicationIdentity::ApplicationIdentity(SettingsStore& store, QString dataFolder)
    : m_store(store)
    , m_dataFolder(std::move(dataFolder)) {}

std::string ApplicationIdentity::getDeviceID() const {
    std::lock_guard lock(m_mutex);
    // An empty cache means not loaded yet; a loaded identifier is never empty, so the file is
    // consulted at most once per object.
    if (m_deviceId.empty())
        m_deviceId = loadOrCreateDeviceID();
    return m_deviceId;
}

// Under the data folder's lock, so that processes starting together agree on one identifier.
std::string ApplicationIdentity::loadOrCreateDeviceID() const {
    OwnerOnly::makeFolder(m_dataFolder);
    const QDir folder(m_dataFolder);
    FileLock folderLock(folder.filePath(SettingsFile::lockFileName));
    const QString path = folder.filePath(deviceIdFileName);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        if (auto id = parseDeviceID(file.read(64)))
            return *id;
        qCWarning(lcSettings) << "the device identifier file" << path
                              << "holds no identifier; making a new one";
    }
    const std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString();
    // The trailing newline is removed again by the trim in parseDeviceID.
    if (!AtomicFile::write(path, QByteArray::fromStdString(id + '\n')))
        qCWarning(lcSettings) << "cannot store the device identifier in" << path
                              << "; it will change at the next start";
    return id;
}

std::int64_t ApplicationIdentity::getMainMenuUpdateTime() const {
    return m_store.integerForKey(SettingsKeys::MainMenuUpdateTime);
}

std::int64_t ApplicationIdentity::getSettingsUpdateTime() const {
    return m_store.integerForKey(SettingsKeys::SettingsUpdateTime);
}

std::int64_t ApplicationIdentity::getFoodMenuUpdateTime() const {
    return m_store.integerForKey(SettingsKeys::FoodMenuUpdateTime);
}

std::string ApplicationIdentity::updateTimeText(std::string_view key) const {
    // Falls back to the text "0", matching the 0 that setupMainMenuKeys stores for absent keys.
    return m_store.stringForKey(key).value_or("0");
}

std::string ApplicationIdentity::getMainMenuUpdateTimeString() const {
    return updateTimeText(SettingsKeys::MainMenuUpdateTime);
}

std::string ApplicationIdentity::getSettingsUpdateTimeString() const {
    return updateTimeText(SettingsKeys::SettingsUpdateTime);
}

std::string ApplicationIdentity::getFoodMenuUpdateTimeString() const {
    return updateTimeText(SettingsKeys::FoodMenuUpdateTime);
}

std::optional<std::string> ApplicationIdentity::getMenuName() const {
    return m_store.stringForKey(SettingsKeys::MenuName);
}

void ApplicationIdentity::setupMainMenuKeys(const ApplicationBundle& bundle) {
    if (!m_store.objectForKey(SettingsKeys::MenuName)) {
        if (auto hotelName = bundle.hotelName())
            m_store.setObject(*hotelName, SettingsKeys::MenuName);
    }
    for (std::string_view key : updateTimeKeys) {
        if (!m_store.objectForKey(key))
            m_store.setObject(0, key);
    }
    m_store.synchronize();
}

} // namespace hallwise
