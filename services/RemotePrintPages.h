#pragma once

#include "PageAnswer.h"
#include "PageRequest.h"
#include "PrintJobStore.h"

#include <string_view>

namespace hallwise::services {

class PageRouter;

/// The remote print service's two GET pages; their query values arrive percent-encoded and are read
/// decoded. The lookup (`ID`, `EMAIL`) answers a found job as "e-mail,document,file name,pages,submitted
/// (yyyy-MM-dd HH:mm),prints left" and anything else as `notFound`. The move (`ID`, `EMAIL`,
/// `LOCATIONID`) answers "good" when the job goes to that printer, and otherwise one of the refusals below.
class RemotePrintPages {
public:
    static constexpr std::string_view notFound = "not found";
    static constexpr std::string_view moved = "good";
    static constexpr std::string_view limitReached = "reprint limit reached";
    static constexpr std::string_view noLocation = "no location";
    static constexpr std::string_view failed = "error";

    explicit RemotePrintPages(PrintJobStore& store);

    void registerOn(PageRouter& router);

    PageAnswer lookup(const PageRequest& request) const;
    PageAnswer move(const PageRequest& request) const;

private:
    PrintJobStore& m_store;
};

} // namespace hallwise::services
