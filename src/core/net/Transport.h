#pragma once

#include "NetResult.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hallwise {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The platform's default request time-out.
inline constexpr std::chrono::seconds defaultRequestTimeout{60};
/// Answers larger than this are refused unless a request says otherwise.
inline constexpr std::size_t defaultAnswerLimit = 32 * 1024 * 1024;

struct TransportRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    /// Absent: the request carries no content (a transport may still send "Content-Length: 0" on a POST).
    std::optional<std::string> body;
    std::chrono::seconds timeout = defaultRequestTimeout;
    std::size_t answerLimit = defaultAnswerLimit;
};

/// Any HTTP answer, whatever its status.
struct HttpAnswer {
    int status = 0;
    HttpHeaders headers;
    std::string body;
};

using TransportResult = NetResult<HttpAnswer>;

/// Synchronous HTTP exchange: blocks the calling thread until the answer or a failure arrives.
/// Implementations may be called from several threads at once.
class Transport {
public:
    virtual ~Transport() = default;
    virtual TransportResult send(const TransportRequest& request) = 0;
};

} // namespace hallwise
