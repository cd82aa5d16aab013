#pragma once

#include "foundation/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise::services {

/// One content page of the demo menu, served by the content host under /ec/demo/<page>.html.
struct DemoPage {
    std::string page;
    std::string title;
    std::string subtitle;
    std::string image;
    std::string text;
    std::string sectionText;
};

/// The demo hotel's main menu: eight items with their sub-entries and content pages. Item 7 (index 6) is
/// the room upgrade item whose entries carry rooms and prices; item 8 has no sub-menu. Content URLs start
/// with the content host placeholder, replaced by the real address when the menu is served.
class DemoMenu {
public:
    static constexpr std::string_view contentHostPlaceholder = "{content-host}";

    static Value mainMenu();
    static std::vector<DemoPage> pages();
    static std::optional<DemoPage> page(std::string_view name);
    /// The URL of a demo page, with the placeholder for the content host.
    static std::string contentUrl(std::string_view page);
    /// The phone list every item carries.
    static Array phoneList();
};

} // namespace hallwise::services
