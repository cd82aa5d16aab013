#pragma once

#include "content/ContentStore.h"
#include "content/ImageCodec.h"
#include "settings/ApplicationBundle.h"
#include "settings/SettingsStore.h"

#include <array>
#include <string_view>

namespace hallwise {

/// The defaults the main screen writes at every start for keys that hold nothing yet; a value already
/// present (typed in or downloaded) is never overwritten.
class SettingsDefaults {
public:
    struct Row {
        std::string_view key;
        std::string_view value;
    };
    /// The text defaults, in the order they are written; the background picture comes last.
    static const std::array<Row, 13> textDefaults;
    static constexpr std::string_view builtInBackground = "main_bg.png";
    static constexpr std::string_view storedBackground = "main_bg.jpg";

    SettingsDefaults(SettingsStore& settings, const ContentStore& content, const ApplicationBundle& bundle,
                     const ImageCodec& codec);

    void setupSettings();

private:
    bool saveDefaultBackground();

    SettingsStore& m_settings;
    const ContentStore& m_content;
    const ApplicationBundle& m_bundle;
    const ImageCodec& m_codec;
};

} // namespace hallwise
