/*
 * Reads JSON text with a non-fatal failure, and switches the process time zone.
 */
#include "TestValues.h"

#include "json/JsonConvenience.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <ctime>

namespace hallwise::test {

Value json(std::string_view text) {
    std::optional<Value> value = JSONValue(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(Value());
}

void setDeviceTimeZone(const char* rule) {
    qputenv("TZ", QByteArray(rule));
    // tzset makes the C library reread TZ at once.
    tzset();
}

} // namespace hallwise::test
