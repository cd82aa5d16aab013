/*
 * Loads the package's information dictionary once at construction and answers text lookups from
 * it. It resolves resource names to paths only for plain names of files that exist.
 */
#include "settings/ApplicationBundle.h"

#include "settings/PlistReader.h"
#include "settings/SettingsLog.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace hallwise {

namespace {

// Rejects an empty name, "." and "..", any slash or backslash, and control characters including
// DEL; so "logo.png" passes, but "../x" and "a/b" do not.
bool isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

} // namespace

ApplicationBundle::ApplicationBundle(QString resourcesPath)
    : m_resourcesPath(std::move(resourcesPath)) {
    const QString infoPath = QDir(m_resourcesPath).filePath(QStringLiteral("Info.plist"));
    auto info = PlistReader::readFile(infoPath);
    // A file that reads but holds no dictionary is treated like a missing one: m_info stays empty
    // and every lookup gives nothing.
    if (info && info->isDictionary())
        m_info = std::move(info->toDictionary());
    else
        qCWarning(lcSettings) << "no readable information dictionary at" << infoPath;
}

std::optional<std::string> ApplicationBundle::infoText(std::string_view key) const {
    const std::string* text = m_info[key].asString();
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::string> ApplicationBundle::hotelName() const {
    return infoText(HotelName);
}

std::optional<std::string> ApplicationBundle::logoName() const {
    return infoText(LogoName);
}

QString ApplicationBundle::settingsBundlePath() const {
    return QDir(m_resourcesPath).filePath(QStringLiteral("Settings.bundle"));
}

std::optional<QString> ApplicationBundle::resourceFile(std::string_view name) const {
    if (!isPlainName(name))
        return std::nullopt;
    const QString path =
        QDir(m_resourcesPath).filePath(QString::fromUtf8(name.data(), qsizetype(name.size())));
    // Folders are refused too; only a path that QFileInfo sees as a file is returned.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

} // namespace hallwise
