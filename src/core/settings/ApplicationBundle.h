#pragma once

#include "foundation/Value.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

/// The application package: its resources folder, the information dictionary ("Info.plist" in it), the
/// settings bundle and the lookup of resource files by name.
class ApplicationBundle {
public:
    static constexpr std::string_view HotelName{"HotelName"};
    static constexpr std::string_view LogoName{"LogoName"};

    /// Reads the information dictionary once; a missing or malformed one reads as empty.
    explicit ApplicationBundle(QString resourcesPath);

    const QString& resourcesPath() const { return m_resourcesPath; }
    const Dictionary& infoDictionary() const { return m_info; }
    /// The site identifier of the package ("HotelName"); nothing when absent or not text.
    std::optional<std::string> hotelName() const;
    /// The file name of the maker's logo picture ("LogoName"); nothing when absent or not text.
    std::optional<std::string> logoName() const;

    /// The folder "Settings.bundle" inside the resources.
    QString settingsBundlePath() const;
    /// The path of an existing resource file given by its plain name; nothing when it is missing or the
    /// name could leave the resources folder (slashes, "..", control characters).
    std::optional<QString> resourceFile(std::string_view name) const;

private:
    std::optional<std::string> infoText(std::string_view key) const;

    QString m_resourcesPath;
    Dictionary m_info;
};

} // namespace hallwise
