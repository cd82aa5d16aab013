/*
 * Tests which URLs WebNavigationRule lets load. From a page, only http and https in any letter
 * case are allowed; from the view itself, data URLs are allowed as well. Any other scheme, a
 * relative URL or an empty URL is refused either way, even a file URL whose fragment holds another
 * scheme.
 */
#include "menu/WebNavigationRule.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

TEST(WebNavigationRuleTest, PagesGoToWebAddressesOnlyAndViewsAlsoLoadTheirOwnHtml) {
    const struct {
        const char* url;
        bool byPage;
        bool byView;
    } cases[] = {
        {"http://hotel.example/spa.html", true, true},
        {"HTTPS://Hotel.Example/Spa", true, true},
        {"https://127.0.0.1:8443/x?y#z", true, true},
        {"data:text/html;charset=UTF-8,%3Cp%3Ex%3C%2Fp%3E", false, true},
        {"mailto:desk@example.com", false, false},
        {"ssh://host.example", false, false},
        {"tel:+15550100", false, false},
        {"custom://x", false, false},
        {"printprint://", false, false},
        {"file:///etc/passwd", false, false},
        {"file:///x#reserve://", false, false},
        {"javascript:alert(1)", false, false},
        {"about:blank", false, false},
        {"blob:https://hotel.example/1", false, false},
        {"ftp://files.example/", false, false},
        {"relative/page.html", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(WebNavigationRule::allows(url, WebNavigationRule::Origin::Page), c.byPage);
        EXPECT_EQ(WebNavigationRule::allows(url, WebNavigationRule::Origin::View), c.byView);
    }
}

} // namespace
} // namespace hallwise
