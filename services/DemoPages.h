#pragma once

#include "PageAnswer.h"
#include "PageRequest.h"
#include "SiteDatabase.h"

namespace hallwise::services {

class PageRouter;

/// The content host's pages of the demo menu: one HTML page per Content URL under /ec/demo/, with its
/// picture served from the demo site's menu pictures under /ec/demo/images/.
class DemoPages {
public:
    explicit DemoPages(const SiteDatabase& database);

    void registerOn(PageRouter& router);

    PageAnswer page(const PageRequest& request) const;
    PageAnswer picture(const PageRequest& request) const;

private:
    const SiteDatabase& m_database;
};

} // namespace hallwise::services
