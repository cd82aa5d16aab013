/*
 * Checks the endpoint table. pathWith substitutes its arguments into a page's path template one
 * placeholder after another and drops an argument the template has no place for. A second test
 * checks that no two entries of Endpoints::all share the same role, method and path.
 */
#include "net/Endpoint.h"
#include "net/Endpoints.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

using namespace hallwise;

// The last case shows that filling is one pass over the template: the first argument "{}" goes in
// as text, and "a.png" still lands in the template's second placeholder, not in the braces just
// inserted.
TEST(EndpointTest, PathWithFillsEachPlaceholderInTurn) {
    const struct {
        const char* name;
        std::string filled;
        std::string expected;
    } cases[] = {
        {"no placeholder", Endpoints::mainMenuCheck.pathWith("Site"), "/menu/menuDLAuto.php"},
        {"site directory", Endpoints::serviceInProgress.pathWith("hotel"), "/hotel/ipad_inprogress.php"},
        {"site and picture", Endpoints::menuPicture.pathWith("Site%201", "spa.png"),
         "/menu/images/Site%201/spa.png"},
        {"a placeholder without a segment", Endpoints::foodMenuPicture.pathWith("Site"),
         "/foodMenu/images/Site/"},
        {"a segment that looks like a placeholder", Endpoints::menuPicture.pathWith("{}", "a.png"),
         "/menu/images/{}/a.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.filled, c.expected);
    }
}

// Each exchange is declared once: two entries for one page would let the kiosk and the simulator drift apart.
TEST(EndpointTest, EveryEndpointOfTheTableIsADifferentPage) {
    std::set<std::tuple<HostRole, std::string_view, std::string_view>> pages;
    for (const Endpoint& endpoint : Endpoints::all) {
        SCOPED_TRACE(endpoint.path);
        // emplace returns false as its second member when an equal (role, method, path) tuple is
        // already in the set, so a duplicate fails at its second occurrence and the trace names
        // its path.
        EXPECT_TRUE(pages.emplace(endpoint.role, endpoint.method, endpoint.path).second);
    }
}
