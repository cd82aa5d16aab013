#include "menu/OutsideAddress.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

// The main screen's entries and the portal's bookmarks: which open another application, which are web
// pages (shown in the portal), and which may be handed to the device at all.
TEST(OutsideAddressTest, DecidedOnTheParsedSchemeAndHost) {
    const struct {
        const char* text;
        bool outside;
        bool webPage;
        bool handOver;
    } cases[] = {
        {"http://maps.example.com/maps?q=Harbour+Pier", true, true, true},
        {"HTTP://MAPS.EXAMPLE.COM/Place", true, true, true},
        {"CitrixReceiver://launch", true, false, true},
        {"citrixreceiver://", true, false, true},
        {"RESERVE://Book?Party=4", true, false, true},
        {"http://content.example.com/ec/demo/Reserve-4.html", false, true, true},
        {"https://maps.example.com/x", false, false, true},
        {"HTTP://Intranet.Example/Desk", false, true, true},
        // The application's name inside another address does not make it that application's.
        {"file:///x#reserve://", false, false, false},
        {"file:///opt/reserve://x", false, false, false},
        {"http://evil.example/?next=http://maps.example.com/", false, true, true},
        {"http://maps.example.com.evil.example/", false, true, true},
        {"http://maps.example.com:8080/", false, true, true},
        {"javascript:alert('citrixreceiver://')", false, false, false},
        {"data:text/html,http://maps.example.com/", false, false, false},
        {"ftp://files.example/?http://x", false, false, true},
        {"reserve:table", false, false, true},
        {"roomservice://menu", false, false, true},
        {"room service://menu", false, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(OutsideAddress::opensOutside(text), c.outside);
        EXPECT_EQ(OutsideAddress::isWebPage(text), c.webPage);
        EXPECT_EQ(OutsideAddress::mayHandOver(OutsideAddress::parse(text)), c.handOver);
    }
}

} // namespace
} // namespace hallwise
