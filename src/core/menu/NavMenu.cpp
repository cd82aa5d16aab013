/*
 * Holds the current main menu. It loads the menu from the settings store as a value archive, or
 * builds a default one from the constant tables below. setupNavMenu is the entry point. It takes a
 * readable stored menu; otherwise it drops the stored value, copies the built-in pictures into the
 * content store, and builds and stores the default menu. On every path it then has the application
 * identity fill its main-menu keys. storeArrayNavMenu writes the current array back to the
 * settings store.
 */
#include "menu/NavMenu.h"

#include "content/ContentStore.h"
#include "content/ImageCodec.h"
#include "foundation/ValueArchive.h"
#include "menu/ContentRecords.h"
#include "menu/MenuLog.h"
#include "settings/ApplicationBundle.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QFile>

#include <cstdio>

namespace hallwise {

namespace {

// Each item in the default menu gets five sub-menu entries, numbered 1 to 5.
constexpr int subEntryCount = 5;
// Price step for the priced row: entry n shows defaultPrice × n, so entry 3 reads "$ 300".
constexpr int defaultPrice = 100;

// One row of the default menu; the patterns take the entry number n (the price takes 100 x n).
struct MenuRow {
    std::string_view simpleTitle;
    std::string_view detailTitle;
    // The entry fields are printf patterns, each filled with one int through formatted.
    const char* entryTitle;
    const char* entryDetailTitle1;
    const char* entryDetailTitle2;
    const char* contentPath;
};

// Seven rows, matching the first seven positions of builtInPictures; defaultMenu then appends an
// eighth item with no sub-menu.
constexpr MenuRow menuRows[] = {
    {"Dining", "Dining Details", "Dining - %d", "Dining - %d", "Details of Dining - %d",
     "/ec/demo/dining-%d.html"},
    {"Guest Services", "Guest Services", "Guest Services - %d", "Guest Services - %d",
     "Details of Guest Services - %d", "/ec/demo/guestsvc-%d.html"},
    {"Local Attractions", "Local Attractions", "Local Attractions - %d", "Local Attractions - %d",
     "Details of Local Attractions - %d", "/ec/demo/local-%d.html"},
    {"Maps & Directions", "Maps & Directions", "Maps & Directions - %d", "Maps & Directions - %d",
     "Details of Maps & Directions - %d", "/ec/demo/maps-%d.html"},
    {"Airlines & Boarding Pass", "Airlines & Boarding Pass", "Airlines & Boarding Pass - %d",
     "Airlines & Boarding Pass - %d", "Details of Airlines & Boarding Pass - %d",
     "/ec/demo/traveler-%d.html"},
    {"Transportation", "Transportation", "Transportation - %d", "Transportation - %d",
     "Details of Transportation - %d", "/ec/demo/transport-%d.html"},
    {"Virtual Tour /Room Upgrade", "Virtual Tour / Room Upgrade", "Room:%d", "Room %d", "$ %d",
     "/ec/demo/tour-%d.html"},
};

// Index in menuRows of the one row whose second detail title shows a price instead of the entry
// number.
constexpr std::size_t roomUpgradeRow = 6;

struct PhoneRow {
    std::string_view title;
    std::string_view image;
    std::string_view tips;
};

// Every item in the default menu gets this same phone list, and each entry dials "*43".
constexpr PhoneRow phoneRows[] = {
    {"English", "flag-US", "Call in progress..."},
    {"Chinese", "flag-CN", "通话中..."},
    {"Japanese", "flag-JAP", "Call in progress..."},
    {"Spanish", "flag-SPAN", "Call in progress..."},
};

std::string formatted(const char* pattern, int number) {
    char buffer[128];
    // Output longer than 127 characters is cut off, and snprintf still ends the buffer with a
    // terminating zero.
    std::snprintf(buffer, sizeof buffer, pattern, number);
    return buffer;
}

QString qtext(std::string_view s) {
    // The size is passed explicitly because a string_view need not end in a zero.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

Array phoneList() {
    Array phones;
    for (const PhoneRow& row : phoneRows)
        phones.push_back(
            Dictionary{{"Title", row.title}, {"Image", row.image}, {"Tips", row.tips}, {"Number", "*43"}});
    return phones;
}

Array subMenu(const MenuRow& row, bool priced, std::string_view contentBase) {
    Array entries;
    // For example, entry 2 of the first row gets the title "Dining - 2" and the page path
    // "/ec/demo/dining-2.html", joined onto contentBase.
    for (int n = 1; n <= subEntryCount; ++n) {
        const std::string title = formatted(row.entryTitle, n);
        entries.push_back(Dictionary{
            {"SimpleTitle", title},
            {"DetailTitle1", formatted(row.entryDetailTitle1, n)},
            {"DetailTitle2", formatted(row.entryDetailTitle2, priced ? defaultPrice * n : n)},
            {"Image", NavMenu::builtInPictures[std::size_t(n - 1)]},
            {"Content", HostDirectory::joinUrl(contentBase, formatted(row.contentPath, n))},
            {"ImageArray", Array{}},
        });
    }
    return entries;
}

} // namespace

NavMenu::NavMenu(SettingsStore& settings, const ContentStore& content, const ApplicationBundle& bundle,
                 const ImageCodec& codec, ApplicationIdentity& identity, HostDirectory hosts)
    : m_settings(settings)
    , m_content(content)
    , m_bundle(bundle)
    , m_codec(codec)
    , m_identity(identity)
    , m_hosts(std::move(hosts)) {}

Array NavMenu::defaultMenu(std::string_view contentBase) {
    Array menu;
    for (std::size_t i = 0; i < std::size(menuRows); ++i) {
        const MenuRow& row = menuRows[i];
        menu.push_back(Dictionary{
            {"SimpleTitle", row.simpleTitle},
            {"DetailTitle", row.detailTitle},
            {"Image", builtInPictures[i]},
            {"SubMenu", subMenu(row, i == roomUpgradeRow, contentBase)},
            {"Phone", phoneList()},
        });
    }
    // The eighth item has a phone list and a picture but no SubMenu key, so MenuRecords::subMenu
    // returns null for it.
    menu.push_back(Dictionary{
        {"SimpleTitle", "Room Service /In Room Dining"},
        {"DetailTitle", "Room Service/In Room Dining"},
        {"Image", builtInPictures[7]},
        {"Phone", phoneList()},
    });
    return menu;
}

Bytes NavMenu::archive(const Array& menu) {
    return Bytes{ValueArchive::encode(Value(menu))};
}

std::optional<Array> NavMenu::unarchive(const Value& stored) {
    // Only a bytes value can hold an archive; anything else is rejected without decoding.
    if (!stored.isBytes())
        return std::nullopt;
    auto menu = ValueArchive::decode(stored.toBytes().data);
    // A decoded value must also pass ContentRecords::isMainMenu; a value that fails this, or fails
    // to decode, gives nothing.
    if (!menu || !ContentRecords::isMainMenu(*menu))
        return std::nullopt;
    return std::move(menu->toArray());
}

void NavMenu::setupNavMenu() {
    if (auto stored = m_settings.objectForKey(SettingsKeys::arrayNavMenu)) {
        if (auto menu = unarchive(*stored)) {
            m_arrayNavMenu = std::move(*menu);
        } else {
            qCWarning(lcMenu) << "the stored main menu is unreadable or not eight items; using the default";
            // Removing the unusable value and synchronizing keeps it from being read again; the
            // default built below takes its place.
            m_settings.removeObject(SettingsKeys::arrayNavMenu);
            m_settings.synchronize();
        }
    }
    // Also taken when nothing was stored at all. A menu set before this call is kept if nothing is
    // stored.
    if (m_arrayNavMenu.empty()) {
        saveMissingBuiltInPictures();
        setupNavMenuDefault();
    }
    // Runs on every path, once the menu is in place.
    m_identity.setupMainMenuKeys(m_bundle);
}

void NavMenu::setupNavMenuDefault() {
    m_arrayNavMenu = defaultMenu(contentBase());
    storeArrayNavMenu();
}

bool NavMenu::storeArrayNavMenu() {
    const bool stored = m_settings.setObject(Value(archive(m_arrayNavMenu)), SettingsKeys::arrayNavMenu);
    // synchronize runs even when setObject failed; the result is true only when both succeed.
    return m_settings.synchronize() && stored;
}

std::string NavMenu::contentBase() const {
    // With no service host the base is an empty string.
    return m_hosts.baseUrl(HostRole::ServiceHost).value_or(std::string());
}

void NavMenu::saveMissingBuiltInPictures() {
    for (std::string_view name : builtInPictures) {
        const QString fileName = qtext(name);
        // Pictures already in the content store are left as they are.
        if (m_content.checkIfFileExists(fileName))
            continue;
        const auto path = m_bundle.resourceFile(name);
        QFile file(path.value_or(QString()));
        const auto image =
            path && file.open(QIODevice::ReadOnly) ? m_codec.decode(file.readAll()) : std::nullopt;
        // A failure is only logged, and the loop goes on to the next picture.
        if (!image || !m_content.saveRequestImage(*image, fileName, ImageEncoding::MainScreenJpeg))
            qCWarning(lcMenu) << "could not save the built-in picture" << fileName;
    }
}

} // namespace hallwise
