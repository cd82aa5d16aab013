#include "DemoPages.h"

#include "DemoMenu.h"
#include "DemoSite.h"
#include "HtmlText.h"
#include "PageRouter.h"

#include <string_view>

namespace hallwise::services {

namespace {

constexpr std::string_view pageSuffix = ".html";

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

} // namespace

DemoPages::DemoPages(const SiteDatabase& database)
    : m_database(database) {}

void DemoPages::registerOn(PageRouter& router) {
    router.add(HostRole::ServiceHost, "GET", "/ec/demo/{}",
               [this](const PageRequest& request) { return page(request); });
    router.add(HostRole::ServiceHost, "GET", "/ec/demo/images/{*}",
               [this](const PageRequest& request) { return picture(request); });
}

PageAnswer DemoPages::page(const PageRequest& request) const {
    std::string_view name = request.captures.at(0);
    if (name.size() <= pageSuffix.size() || name.substr(name.size() - pageSuffix.size()) != pageSuffix) {
        return PageAnswer::notFound(request.path);
    }
    name.remove_suffix(pageSuffix.size());
    const auto demoPage = DemoMenu::page(name);
    return demoPage ? PageAnswer::html(htmlPage(*demoPage)) : PageAnswer::notFound(request.path);
}

PageAnswer DemoPages::picture(const PageRequest& request) const {
    auto bytes = m_database.picture(DemoSite::siteName, PictureArea::Menu, request.captures.at(0));
    return bytes ? PageAnswer::picture(std::move(*bytes)) : PageAnswer::notFound(request.path);
}

} // namespace hallwise::services
