/*
 * Answers requests from a map of canned results keyed by URL, and records each request under a
 * mutex. A route stays in place, so every request to its URL gets the same result until the route
 * is replaced.
 */
#include "RoutingTransport.h"

#include "DeviceFieldCheck.h"

#include <algorithm>

namespace hallwise::test {

TransportResult RoutingTransport::send(const TransportRequest& request) {
    // The check runs outside the lock. The request is recorded even when no route exists.
    expectDeviceFieldAgrees(request);
    std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    // The lookup needs the exact URL string, so a differing query string or trailing slash finds
    // no route.
    const auto route = m_routes.find(request.url);
    if (route == m_routes.end())
        return TransportFailure{TransportErrorKind::NoConnection,
                                "RoutingTransport: no route for " + request.url};
    return route->second;
}

void RoutingTransport::route(const std::string& url, std::string body, int status) {
    std::lock_guard lock(m_mutex);
    // insert_or_assign replaces any earlier route for the URL; the answer carries no headers.
    m_routes.insert_or_assign(url, TransportResult(HttpAnswer{status, {}, std::move(body)}));
}

void RoutingTransport::routeFailure(const std::string& url, TransportErrorKind kind) {
    std::lock_guard lock(m_mutex);
    m_routes.insert_or_assign(url, TransportResult(TransportFailure{kind, "canned failure"}));
}

std::vector<TransportRequest> RoutingTransport::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<std::string> RoutingTransport::requestedUrls() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> urls;
    for (const auto& request : m_requests)
        urls.push_back(request.url);
    return urls;
}

int RoutingTransport::countRequestsTo(const std::string& url) const {
    std::lock_guard lock(m_mutex);
    return int(std::count_if(m_requests.begin(), m_requests.end(),
                             [&](const TransportRequest& request) { return request.url == url; }));
}

} // namespace hallwise::test
