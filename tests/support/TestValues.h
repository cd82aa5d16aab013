#pragma once

#include "foundation/Value.h"

#include <string_view>

namespace hallwise::test {

/// The value of a JSON text written in a test; a text that does not read fails the test.
Value json(std::string_view text);

/// Sets the device's time zone for the whole test program (a TZ rule such as "NPT-5:45").
void setDeviceTimeZone(const char* rule);

} // namespace hallwise::test
