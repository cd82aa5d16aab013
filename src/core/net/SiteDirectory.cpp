/*
 * Reads the site directory from the CheckoutHotelName setting and hands it out as plain text, as
 * the dirLocation form field, or as a checked path segment. An absent setting yields empty text
 * or, on request, the value that the text defaults table lists for that key.
 */
#include "SiteDirectory.h"

#include "PathSegment.h"
#include "foundation/Loggable.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QLoggingCategory>
#include <QString>

#include <algorithm>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcSiteDirectory, "hallwise.net.sitedirectory")

std::string settingDefault() {
    const auto& rows = SettingsDefaults::textDefaults;
    // Linear search of the defaults table for the setting's key; a table without that row gives
    // empty text.
    const auto row = std::find_if(rows.begin(), rows.end(), [](const SettingsDefaults::Row& candidate) {
        return candidate.key == SettingsKeys::CheckoutHotelName;
    });
    return row == rows.end() ? std::string() : std::string(row->value);
}

} // namespace

std::string SiteDirectory::text(const SettingsStore& settings, WhenAbsent whenAbsent) {
    std::optional<std::string> stored = settings.readSettingsData(SettingsKeys::CheckoutHotelName);
    if (stored)
        return std::move(*stored);
    // Only an absent setting falls back; a stored empty text is returned as it is.
    return whenAbsent == WhenAbsent::SettingDefault ? settingDefault() : std::string();
}

FormField SiteDirectory::field(const SettingsStore& settings, WhenAbsent whenAbsent) {
    return FormField::text("dirLocation", text(settings, whenAbsent));
}

NetResult<std::string> SiteDirectory::pathSegment(const SettingsStore& settings) {
    std::string directory = text(settings);
    // The call above uses the Empty fallback, so an absent setting reaches this check as empty
    // text.
    if (!PathSegment::isPlain(directory)) {
        qCWarning(lcSiteDirectory).noquote()
            << QString::fromStdString("the site directory \"" + Loggable::text(directory) +
                                      "\" is no plain path segment; nothing sent");
        return TransportFailure{TransportErrorKind::BadUrl, "the site directory is no plain path segment"};
    }
    return directory;
}

} // namespace hallwise
