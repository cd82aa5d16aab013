#pragma once

#include "QtImageCodec.h"
#include "TempDataDir.h"
#include "TestPaths.h"
#include "content/ContentStore.h"
#include "net/HostDirectory.h"
#include "settings/ApplicationBundle.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsStore.h"

namespace hallwise::test {

/// A kiosk's stores on a fresh temporary data folder over the shipped resources; test fixtures derive
/// from it to get the members by these names.
struct KioskStores {
    /// The hosts as the settings name them.
    HostDirectory hosts() const {
        return HostDirectory([this](std::string_view key) { return settings.stringForKey(key); });
    }

    TempDataDir dir;
    SettingsStore settings{dir.path()};
    QtImageCodec codec;
    ContentStore content{dir.documentsPath(), codec};
    ApplicationBundle bundle{sourceDir() + "/resources"};
    ApplicationIdentity identity{settings, dir.path()};
};

} // namespace hallwise::test
