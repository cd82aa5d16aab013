#pragma once

#include "net/Transport.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace hallwise::test {

/// A Transport that answers by URL, whatever order requests come in (parallel downloads), and records
/// every request. A URL without a route gets a NoConnection failure. A form whose device field disagrees
/// with its endpoint's fails the test (`DeviceFieldCheck`). Thread-safe.
class RoutingTransport : public Transport {
public:
    TransportResult send(const TransportRequest& request) override;

    /// Answers every request for the URL with this status and body.
    void route(const std::string& url, std::string body, int status = 200);
    void routeFailure(const std::string& url, TransportErrorKind kind);

    std::vector<TransportRequest> requests() const;
    /// The URLs requested, in order.
    std::vector<std::string> requestedUrls() const;
    int countRequestsTo(const std::string& url) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, TransportResult> m_routes;
    std::vector<TransportRequest> m_requests;
};

} // namespace hallwise::test
