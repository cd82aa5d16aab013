#pragma once

#include "foundation/Value.h"
#include "net/HostDirectory.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

class ApplicationBundle;
class ApplicationIdentity;
class ContentStore;
class ImageCodec;
class SettingsStore;

/// The main menu: eight item records with their sub-menu entries, kept as `arrayNavMenu` and stored as a
/// value archive under the settings key of that name; the built-in default menu of a new installation.
/// Main thread only.
class NavMenu {
public:
    /// The pictures shipped with the application that the default menu names, by position.
    static constexpr std::array<std::string_view, 8> builtInPictures = {
        "img-plumora.png",        "img-show.png", "img-sport.png",       "img-house.png",
        "img-transportation.png", "img-golf.png", "img-roomupgrade.png", "img-restaurant.png"};

    /// The content pages of the default menu live on the service host (HostRole::ServiceHost).
    NavMenu(SettingsStore& settings, const ContentStore& content, const ApplicationBundle& bundle,
            const ImageCodec& codec, ApplicationIdentity& identity, HostDirectory hosts);

    /// Loads the stored menu, or builds the default one (saving missing built-in pictures first) when none
    /// is stored or the stored one is no menu of eight items; then fills the per-site keys.
    void setupNavMenu();
    /// Builds the default menu, makes it current and stores it.
    void setupNavMenuDefault();

    const Array& arrayNavMenu() const { return m_arrayNavMenu; }
    void setArrayNavMenu(Array menu) { m_arrayNavMenu = std::move(menu); }
    /// Stores the current menu's archive under `arrayNavMenu` and synchronizes; false when not written.
    bool storeArrayNavMenu();

    /// The default menu with its content pages under the given base URL (may be empty: bare paths).
    static Array defaultMenu(std::string_view contentBase);
    /// The archive stored under `arrayNavMenu`.
    static Bytes archive(const Array& menu);
    /// The menu a stored value holds: an archive of exactly eight item records; nothing otherwise.
    static std::optional<Array> unarchive(const Value& stored);

private:
    void saveMissingBuiltInPictures();
    std::string contentBase() const;

    SettingsStore& m_settings;
    const ContentStore& m_content;
    const ApplicationBundle& m_bundle;
    const ImageCodec& m_codec;
    ApplicationIdentity& m_identity;
    HostDirectory m_hosts;
    Array m_arrayNavMenu;
};

} // namespace hallwise
