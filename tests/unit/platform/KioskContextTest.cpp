#include "KioskContext.h"

#include "RecordingTransport.h"
#include "TempDataDir.h"
#include "TestPaths.h"
#include "settings/DefaultSecretHashes.h"
#include "settings/SettingsDefaults.h"

#include <gtest/gtest.h>

using namespace hallwise;

// The hashes made while the launch wait passes are the ones the start then registers and writes, so a
// start hashes no password after the wait, not even on a new device.
TEST(KioskContextTest, DefaultPasswordHashesPreparedBeforeTheStartAreTheOnesItUses) {
    test::TempDataDir dir;
    const QString resources = test::sourceDir() + "/resources";
    KioskContext::prepareDefaultHashes(dir.path(), resources);

    test::RecordingTransport transport;
    KioskContext kiosk(dir.path(), resources, transport);
    SettingsDefaults(kiosk.settings(), kiosk.content(), kiosk.bundle(), kiosk.codec()).setupSettings();
    const DefaultSecretHashes kept(dir.path()); // each lookup below finds its kept hash, or makes another
    const struct {
        const char* key;
        const char* password;
    } defaults[] = {{"MasterPassword", "mossgate!"}, {"ConciergePassword", "7"}, {"AdminPassword", "qzv"}};
    for (const auto& d : defaults) {
        EXPECT_EQ(kiosk.settings().stringForKey(d.key), kept.hashFor(d.key, d.password)) << d.key;
        EXPECT_TRUE(kiosk.settings().verifyPassword(d.key, d.password)) << d.key;
    }
}
