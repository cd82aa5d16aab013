/*
 * Serves the demo hotel's web pages on the service host: content pages for the demo menu, their
 * pictures from the site database, and three fixed tab pages for the item pop-up. registerOn adds
 * the routes. Its handlers capture this, so the object must outlive the router that holds them. A
 * requested page name is turned back into a demo menu lookup by stripping ".html". Pictures are
 * read under the demo site name on each request.
 */
#include "DemoPages.h"

#include "DemoMenu.h"
#include "DemoSite.h"
#include "HtmlText.h"
#include "PageRouter.h"
#include "net/Endpoints.h"

#include <string_view>

namespace hallwise::services {

namespace {

// Must match the ".html" that DemoMenu::contentUrl appends to page names.
constexpr std::string_view pageSuffix = ".html";

// The @media print rule hides the Print button on paper.
constexpr std::string_view style = R"css(
body { margin: 0; background: #f5f0e2; color: #12203a; font-family: Georgia, 'Times New Roman', serif; }
header { background: linear-gradient(135deg, #12203a, #4a586c); color: #f5f0e2; padding: 28px 40px;
         border-bottom: 4px solid #b59452; }
header h1 { margin: 0; font-weight: normal; letter-spacing: 0.04em; }
header p { margin: 6px 0 0; color: #b59452; font-style: italic; }
main { padding: 28px 40px; max-width: 860px; }
img { width: 100%; max-width: 400px; border: 3px solid #b59452; float: right; margin: 0 0 20px 28px; }
p { font-size: 1.15em; line-height: 1.6; }
button { background: #12203a; color: #f5f0e2; border: 2px solid #b59452; padding: 10px 28px;
         font-size: 1em; font-family: inherit; border-radius: 4px; }
@media print { button { display: none; } }
)css";

// Every field is escaped before it is inserted. The image path is relative, "images/<name>", so a
// page at /ec/demo/x.html loads it from /ec/demo/images/<name>, the route that picture serves.
std::string htmlPage(const DemoPage& page) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           escapedHtml(page.title) +
           "</title>\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<style>" +
           std::string(style) + "</style>\n</head>\n<body>\n<header><h1>" + escapedHtml(page.title) +
           "</h1><p>" + escapedHtml(page.subtitle) + "</p></header>\n<main>\n<img src=\"images/" +
           escapedHtml(page.image) + "\" alt=\"" + escapedHtml(page.title) + "\">\n<p>" +
           escapedHtml(page.text) + "</p>\n<p>" + escapedHtml(page.sectionText) +
           "</p>\n<button type=\"button\" "
           "onclick=\"window.print()\">Print</button>\n</main>\n</body>\n</html>\n";
}

// The item pop-up's default tab pages: short pages of the hotel's own, so that the tabs show something on
// a kiosk without a way out to the internet.
struct TabPage {
    const Endpoint& endpoint;
    std::string_view title;
    std::string_view subtitle;
    // Raw HTML inserted into the page unescaped, unlike title and subtitle.
    std::string_view body;
};

const TabPage tabPages[] = {
    {Endpoints::itemTabWineHistory, "A Short History of Wine", "From the first vineyards to our cellar",
     "<p>Wine has been made for some eight thousand years, from the hills of the Caucasus to the valleys of "
     "the Mediterranean, where monasteries kept the craft alive and named the great vineyards we still "
     "know.</p><p>Our sommelier chooses each bottle on this list for its place in that long story: a house "
     "wine from a family estate, regional wines from the coast, and a few vintages laid down for a "
     "special evening.</p>"},
    {Endpoints::itemTabWineHealth, "Wine and Well-being", "Enjoyed slowly, shared with friends",
     "<p>A glass of wine is best enjoyed with a meal, slowly and in good company. Red wines carry the "
     "grape's skins and their polyphenols; white wines are lighter and fresher.</p><p>Please drink "
     "responsibly: our staff are glad to suggest a half glass, a sparkling water or one of our "
     "alcohol-free drinks instead.</p>"},
    {Endpoints::itemTabVideo, "From Vine to Glass", "A film from our cellar",
     "<div class=\"film\"><div class=\"play\">&#9654;</div></div><p>In this short film our sommelier walks "
     "through the harvest, the pressing and the long rest in oak, and pours the first glass of the "
     "season. Ask at the bar to see it on the lounge screen.</p>"},
};

constexpr std::string_view tabStyle = R"css(
body { margin: 0; background: #f5f0e2; color: #3c2a21; font-family: Georgia, 'Times New Roman', serif; }
header { background: #3c2a21; color: #f5f0e2; padding: 22px 32px; border-bottom: 4px solid #b59452; }
header h1 { margin: 0; font-weight: normal; }
header p { margin: 6px 0 0; color: #d9bf80; font-style: italic; }
main { padding: 20px 32px; }
p { font-size: 1.1em; line-height: 1.55; }
.film { background: #1e140f; height: 220px; border: 3px solid #b59452; border-radius: 8px; position: relative; }
.play { color: #d9bf80; font-size: 64px; position: absolute; left: 50%; top: 50%;
        transform: translate(-50%, -50%); }
)css";

std::string tabPageHtml(const TabPage& page) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
           escapedHtml(page.title) + "</title>\n<style>" + std::string(tabStyle) +
           "</style>\n</head>\n<body>\n" + "<header><h1>" + escapedHtml(page.title) + "</h1><p>" +
           escapedHtml(page.subtitle) + "</p></header>\n<main>" + std::string(page.body) +
           "</main>\n</body>\n</html>\n";
}

} // namespace

DemoPages::DemoPages(const SiteDatabase& database)
    : m_database(database) {}

void DemoPages::registerOn(PageRouter& router) {
    router.add(HostRole::ServiceHost, "GET", "/ec/demo/{}",
               [this](const PageRequest& request) { return page(request); });
    router.add(HostRole::ServiceHost, "GET", "/ec/demo/images/{*}",
               [this](const PageRequest& request) { return picture(request); });
    // Each tab handler holds a reference to its entry in the static tabPages array, which lives
    // for the whole program. The page is rebuilt on every request.
    for (const TabPage& page : tabPages)
        router.add(page.endpoint,
                   [&page](const PageRequest&) { return PageAnswer::html(tabPageHtml(page)); });
}

PageAnswer DemoPages::page(const PageRequest& request) const {
    std::string_view name = request.captures.at(0);
    // A name must end in ".html" and be longer than it. "dining-1.html" becomes "dining-1", while
    // ".html" alone or "dining-1" answer notFound. A screen entry's name such as "dining-5.html"
    // has no page, so it also answers notFound.
    if (name.size() <= pageSuffix.size() || name.substr(name.size() - pageSuffix.size()) != pageSuffix) {
        return PageAnswer::notFound(request.path);
    }
    name.remove_suffix(pageSuffix.size());
    const auto demoPage = DemoMenu::page(name);
    return demoPage ? PageAnswer::html(htmlPage(*demoPage)) : PageAnswer::notFound(request.path);
}

PageAnswer DemoPages::picture(const PageRequest& request) const {
    // The first capture is the picture name, looked up in the menu area of the demo site. Missing
    // bytes answer notFound.
    auto bytes = m_database.picture(DemoSite::siteName, PictureArea::Menu, request.captures.at(0));
    return bytes ? PageAnswer::picture(std::move(*bytes)) : PageAnswer::notFound(request.path);
}

} // namespace hallwise::services
