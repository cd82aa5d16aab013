/*
 * Serves the remote print lookup and move pages over a PrintJobStore. Each handler reads the
 * route's captures and turns the store's result into a short plain-text answer: either one of the
 * class's fixed texts or the lookup's comma-separated line.
 */
#include "RemotePrintPages.h"

#include "PageRouter.h"
#include "UnixTime.h"
#include "net/Endpoints.h"

namespace hallwise::services {

namespace {

// The answers are short plain texts.
PageAnswer answer(std::string_view text) {
    return PageAnswer::text(std::string(text), "text/plain; charset=UTF-8");
}

} // namespace

RemotePrintPages::RemotePrintPages(PrintJobStore& store)
    : m_store(store) {}

void RemotePrintPages::registerOn(PageRouter& router) {
    router.add(Endpoints::remotePrintLookup, [this](const PageRequest& request) { return lookup(request); });
    router.add(Endpoints::remotePrintMove, [this](const PageRequest& request) { return move(request); });
}

// The route's captures are the query values ID, EMAIL (and LOCATIONID).
PageAnswer RemotePrintPages::lookup(const PageRequest& request) const {
    const auto job = m_store.find(request.captures.at(0), request.captures.at(1));
    if (!job) {
        return answer(notFound);
    }
    return answer(job->email + "," + job->documentId + "," + job->fileName + "," +
                  std::to_string(job->pages) + "," + UnixTime::localMinute(job->submittedAt) + "," +
                  std::to_string(job->printLimit - job->prints));
}

PageAnswer RemotePrintPages::move(const PageRequest& request) const {
    const std::string& location = request.captures.at(2);
    // An absent LOCATIONID arrives from the router as an empty capture, and it is refused before
    // the store is touched.
    if (location.empty()) {
        return answer(noLocation);
    }
    switch (m_store.move(request.captures.at(0), request.captures.at(1), location)) {
    case PrintJobStore::Move::Moved:
        return answer(moved);
    case PrintJobStore::Move::LimitReached:
        return answer(limitReached);
    case PrintJobStore::Move::Unknown:
        return answer(notFound);
    case PrintJobStore::Move::Failed:
        // Failed falls through to the "error" answer below, as does any value the switch does not
        // name.
        break;
    }
    return answer(failed);
}

} // namespace hallwise::services
