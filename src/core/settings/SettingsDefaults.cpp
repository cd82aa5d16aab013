/*
 * Fills settings that hold nothing yet with built-in values at start-up. setupSettings collects
 * each missing text key from the table into one dictionary and writes it with a single
 * writeDefaults call. If no background picture is recorded, it then decodes the bundle's built-in
 * picture, saves it through the content store as a JPEG and records the stored name.
 */
#include "settings/SettingsDefaults.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsLog.h"

#include <QFile>

namespace hallwise {

namespace {

constexpr std::string_view makerRecipient = "requests@example.com";
constexpr std::string_view makerPortal = "http://portal.example.com/";

} // namespace

const std::array<SettingsDefaults::Row, 13> SettingsDefaults::textDefaults = {{
    {SettingsKeys::HouseKeepingEmail, makerRecipient},
    {SettingsKeys::BellDeskEmail, makerRecipient},
    {SettingsKeys::CheckoutHotelName, "demo"},
    {SettingsKeys::Portal1, makerPortal},
    {SettingsKeys::Portal2, makerPortal},
    {SettingsKeys::Portal3, "http://cityguide.example.com/"},
    {SettingsKeys::Portal4, "http://golf.example.com/booking"},
    {SettingsKeys::Portal5, "citrixreceiver://"},
    {SettingsKeys::Portal6, "reserve://reservations?partySize=4"},
    {SettingsKeys::ConciergePassword, "7"},
    {SettingsKeys::AdminPassword, "qzv"},
    {SettingsKeys::RevealPassword, "0"},
    {SettingsKeys::EnablrIvodovoziPassword, "1"},
}};

SettingsDefaults::SettingsDefaults(SettingsStore& settings, const ContentStore& content,
                                   const ApplicationBundle& bundle, const ImageCodec& codec)
    : m_settings(settings)
    , m_content(content)
    , m_bundle(bundle)
    , m_codec(codec) {}

void SettingsDefaults::setupSettings() {
    Dictionary missing;
    for (const Row& row : textDefaults) {
        // A key counts as missing when readSettingsData gives nothing for it.
        if (!m_settings.readSettingsData(row.key))
            missing.insert(std::string(row.key), Value(std::string(row.value)));
    }
    // Skipped entirely when every key in the table already has a value.
    if (!missing.empty())
        m_settings.writeDefaults(missing);
    // The name is stored only once the picture is there, so a failed save is tried again next start.
    if (!m_settings.readSettingsData(SettingsKeys::BackgroundImage) && saveDefaultBackground())
        m_settings.writeSettingsData(Value(storedBackground), SettingsKeys::BackgroundImage);
}

bool SettingsDefaults::saveDefaultBackground() {
    auto path = m_bundle.resourceFile(builtInBackground);
    // Built from an empty path when the resource is absent; the check below returns before opening
    // it.
    QFile file(path.value_or(QString()));
    if (!path || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings) << "built-in background picture missing from the application bundle";
        return false;
    }
    auto image = m_codec.decode(file.readAll());
    // The stored name ends in .jpg because the PNG resource is re-encoded as the main-screen JPEG;
    // a decode or save failure gives false.
    return image &&
           m_content.saveRequestImage(
               *image, QString::fromUtf8(storedBackground.data(), qsizetype(storedBackground.size())),
               ImageEncoding::MainScreenJpeg);
}

} // namespace hallwise
