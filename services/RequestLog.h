#pragma once

#include "FormParser.h"
#include "net/HostRole.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace hallwise::services {

/// One line per exchange: role, method, path (an absolute address without user name, password and
/// query), the form's field names with their sizes, status and answer size, control characters escaped.
/// Field values are never written, so no password or other secret can reach the log. A line stays short
/// whatever arrives: each quoted text is cut at `longestQuote` bytes and at most `mostFieldsListed` fields
/// are named.
class RequestLog {
public:
    static constexpr std::size_t longestQuote = 200;
    static constexpr std::size_t mostFieldsListed = 40;

    struct Exchange {
        HostRole role;
        std::string method;
        std::string path;
        const std::vector<FormPart>* fields = nullptr;
        int status = 0;
        std::size_t answerSize = 0;
    };
    using Sink = std::function<void(const std::string& line)>;

    /// Writes through the logging category hallwise.services.requests.
    RequestLog();
    explicit RequestLog(Sink sink);

    void record(const Exchange& exchange) const;
    static std::string lineFor(const Exchange& exchange);

private:
    Sink m_sink;
};

} // namespace hallwise::services
