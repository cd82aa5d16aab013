/*
 * Serves the content synchronisation pages over a site database. For each content kind there is an
 * update check that returns the latest stored version and an upload that stores a new one; for
 * each picture area there is a download and an upload. registerOn binds every handler to its
 * endpoint with the kind or area captured by value, so one pair of methods serves all kinds.
 * Checks answer "[]" when there is nothing to give, and they rewrite the content-host placeholder
 * with the host's current value on every answer. Uploads answer "1" or a refusal.
 */
#include "ContentPages.h"

#include "DemoMenu.h"
#include "PageRouter.h"
#include "net/Endpoints.h"
#include "json/JsonConvenience.h"

#include <thread>
#include <utility>

namespace hallwise::services {

namespace {

// The body that every successful upload answers with.
constexpr std::string_view accepted = "1";
// The longest site or file name, in bytes, that an upload may use.
constexpr std::size_t longestName = 255;

// Replaces every occurrence of from; the search resumes just past the inserted text, so a
// replacement that itself contains from is not scanned again. Example: "{h}/a {h}/b" with "{h}"
// replaced by "x" gives "x/a x/b".
std::string replacedAll(std::string text, std::string_view from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A name must be non-empty, at most longestName bytes and free of NUL bytes; the same rule covers
// site names and uploaded file names.
bool isUsableName(const std::string& name) {
    return !name.empty() && name.size() <= longestName && name.find('\0') == std::string::npos;
}

} // namespace

ContentPages::ContentPages(SiteDatabase& database, ContentHost contentHost,
                           std::chrono::milliseconds pictureLatency)
    : m_database(database)
    , m_contentHost(std::move(contentHost))
    , m_pictureLatency(pictureLatency) {}

void ContentPages::registerOn(PageRouter& router) {
    const struct {
        ContentKind kind;
        const Endpoint& check;
        const Endpoint& input;
    } kinds[] = {{ContentKind::MainMenu, Endpoints::mainMenuCheck, Endpoints::mainMenuInput},
                 {ContentKind::Settings, Endpoints::settingsCheck, Endpoints::settingsInput},
                 {ContentKind::FoodMenu, Endpoints::foodMenuCheck, Endpoints::foodMenuInput}};
    for (const auto& kind : kinds) {
        // Copied out of the loop's local table so that each lambda owns its kind; capturing the
        // table entry by reference would dangle once registerOn returns.
        const ContentKind contentKind = kind.kind;
        router.add(kind.check,
                   [this, contentKind](const PageRequest& request) { return check(request, contentKind); });
        router.add(kind.input,
                   [this, contentKind](const PageRequest& request) { return input(request, contentKind); });
    }
    // The picture uploads are the hotel's editors' pages; the kiosk only downloads.
    const struct {
        PictureArea area;
        const Endpoint& download;
        const char* uploadPath;
    } areas[] = {{PictureArea::Menu, Endpoints::menuPicture, "/menu/imageInput.php"},
                 {PictureArea::FoodMenu, Endpoints::foodMenuPicture, "/foodMenu/imageInput.php"}};
    for (const auto& area : areas) {
        const PictureArea pictureArea = area.area;
        router.add(area.download,
                   [this, pictureArea](const PageRequest& request) { return picture(request, pictureArea); });
        // The upload reuses the download endpoint's role but registers a literal POST path,
        // because the upload has no endpoint entry of its own here.
        router.add(
            area.download.role, "POST", area.uploadPath,
            [this, pictureArea](const PageRequest& request) { return pictureInput(request, pictureArea); });
    }
}

PageAnswer ContentPages::check(const PageRequest& request, ContentKind kind) const {
    const auto site = request.text("MenuName");
    // A missing MenuName and a site with no stored version of this kind both answer "[]".
    const auto version = site ? m_database.latestContent(*site, kind) : std::nullopt;
    if (!version) {
        return PageAnswer::text("[]");
    }
    // Settings content goes out under its own key; the main and food menus share "content".
    const std::string contentKey = kind == ContentKind::Settings ? "settingsContent" : "content";
    const Value record = Dictionary{
        {"UpdateTime", Value(version->updateTime)},
        {contentKey, replacedAll(version->content, DemoMenu::contentHostPlaceholder, m_contentHost())}};
    // The single record is wrapped in an array, matching the "[]" of the empty case; a failed
    // serialisation also falls back to "[]".
    return PageAnswer::text(JSONRepresentation(Array{record}).value_or("[]"));
}

PageAnswer ContentPages::input(const PageRequest& request, ContentKind kind) const {
    const auto site = request.text("MenuName");
    const auto content = request.text("content");
    // The content only has to parse as JSON; the text as received is what gets stored.
    if (!site || !isUsableName(*site) || !content || !JSONValue(*content)) {
        return PageAnswer::refused(Refusal::BadInput, "content without a usable site name or JSON content");
    }
    // UDID is optional and is stored as empty text when absent.
    const auto stored = m_database.storeContent(*site, kind, *content, request.text("UDID").value_or(""));
    return stored ? PageAnswer::text(std::string(accepted))
                  : PageAnswer::refused(Refusal::StoreFailed, "content not kept");
}

PageAnswer ContentPages::picture(const PageRequest& request, PictureArea area) const {
    // The latency is paid before the lookup, so missing pictures are delayed too.
    std::this_thread::sleep_for(m_pictureLatency);
    // The first two route captures are passed through as given; at() throws std::out_of_range if
    // the route supplies fewer than two.
    auto bytes = m_database.picture(request.captures.at(0), area, request.captures.at(1));
    return bytes ? PageAnswer::picture(std::move(*bytes)) : PageAnswer::notFound(request.path);
}

PageAnswer ContentPages::pictureInput(const PageRequest& request, PictureArea area) const {
    const auto site = request.text("MenuName");
    const FormPart* image = request.field("image");
    // The image must be a file part whose file name passes the same name rule as the site.
    if (!site || !isUsableName(*site) || !image || !image->isFile() || !isUsableName(*image->fileName)) {
        return PageAnswer::refused(Refusal::BadInput, "picture without a usable site or file name");
    }
    const bool stored = m_database.storePicture(*site, area, *image->fileName, image->content);
    return stored ? PageAnswer::text(std::string(accepted))
                  : PageAnswer::refused(Refusal::StoreFailed, "picture not kept");
}

} // namespace hallwise::services
