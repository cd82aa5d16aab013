#pragma once

#include "PageAnswer.h"
#include "PageRequest.h"
#include "SiteDatabase.h"

#include <chrono>
#include <functional>
#include <string>

namespace hallwise::services {

class PageRouter;

/// The content synchronisation pages of the check-out host: the update checks and the uploads of the
/// main menu, the settings and the food menu, the picture downloads and the picture upload.
class ContentPages {
public:
    /// The content host's base URL replaces the placeholder in the content served by the checks.
    using ContentHost = std::function<std::string()>;

    ContentPages(SiteDatabase& database, ContentHost contentHost, std::chrono::milliseconds pictureLatency);

    void registerOn(PageRouter& router);

    PageAnswer check(const PageRequest& request, ContentKind kind) const;
    PageAnswer input(const PageRequest& request, ContentKind kind) const;
    PageAnswer picture(const PageRequest& request, PictureArea area) const;
    PageAnswer pictureInput(const PageRequest& request, PictureArea area) const;

private:
    SiteDatabase& m_database;
    ContentHost m_contentHost;
    std::chrono::milliseconds m_pictureLatency;
};

} // namespace hallwise::services
