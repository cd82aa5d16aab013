#pragma once

#include "net/Transport.h"

#include <chrono>

namespace hallwise {

/// The Transport of the kiosk, over libcurl: http and https only, certificates verified, no redirects
/// followed, answers cut off at the request's size limit. One easy handle per request, so any number of
/// threads may send at once.
class CurlTransport : public Transport {
public:
    /// Connecting may take at most this long (and never longer than the request's own time-out).
    static constexpr std::chrono::seconds defaultConnectTimeout{15};

    explicit CurlTransport(std::chrono::milliseconds connectTimeout = defaultConnectTimeout);

    TransportResult send(const TransportRequest& request) override;

private:
    std::chrono::milliseconds m_connectTimeout;
};

} // namespace hallwise
