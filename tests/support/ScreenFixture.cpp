#include "ScreenFixture.h"

#include "net/HostRole.h"

namespace hallwise::test {

ScreenFixture::ScreenFixture() {
    for (const HostRole role : allHostRoles) {
        std::string name(hostRoleSettingsKey(role));
        for (char& c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        settings.setObject(Value("https://" + name + ".example/site"), hostRoleSettingsKey(role));
    }
}

} // namespace hallwise::test
