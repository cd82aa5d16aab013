#pragma once

#include "Endpoint.h"
#include "HostDirectory.h"
#include "HostRole.h"
#include "NetResult.h"
#include "Transport.h"
#include "forms/FormField.h"
#include "forms/MultipartForm.h"
#include "foundation/Value.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise {

struct FormPostOptions {
    std::chrono::seconds timeout = defaultRequestTimeout;
    std::size_t answerLimit = defaultAnswerLimit;
    FormStyle style = FormStyle::Standard;
};

/// The one way the kiosk talks to its servers. A form post is a synchronous POST of a multipart form whose
/// only header is its Content-Type; the answer comes back as UTF-8 text, or as the failure that prevented
/// it: a transport failure, or an HTTP error status (4xx, 5xx), for which the server did not take the
/// exchange. Other statuses are not examined. Downloads are plain GETs that return the bytes; an endpoint's
/// GET returns its answer as text.
/// Safe to use from several threads when the transport and the host lookup are.
class ServerConnection {
public:
    ServerConnection(Transport& transport, HostDirectory hosts);

    NetResult<std::string> postForm(HostRole role, std::string_view path,
                                    const std::vector<FormField>& fields,
                                    const FormPostOptions& options = {}) const;
    /// The same exchange to a full URL (tools and tests that are not tied to a host role).
    NetResult<std::string> postFormTo(const std::string& url, const std::vector<FormField>& fields,
                                      const FormPostOptions& options = {}) const;

    /// The endpoint's exchange: its host role, its path (a "{}" in it filled with `segment`) and its answer
    /// limit. A segment that is no plain path segment (`PathSegment`) fails the exchange as a bad address
    /// without sending anything; the same holds for the exchange below.
    NetResult<std::string> post(const Endpoint& endpoint, const std::vector<FormField>& fields,
                                std::string_view segment = {}, FormStyle style = FormStyle::Standard) const;
    /// The endpoint's exchange whose answer is bytes (a picture), handed back as they came.
    NetResult<Bytes> postForBytes(const Endpoint& endpoint, const std::vector<FormField>& fields,
                                  std::string_view segment = {}) const;
    /// A GET whose answer may be at most `answerLimit` bytes (larger ones fail as too large).
    NetResult<Bytes> download(HostRole role, std::string_view path,
                              std::size_t answerLimit = defaultAnswerLimit) const;
    NetResult<Bytes> downloadFrom(const std::string& url, std::size_t answerLimit = defaultAnswerLimit) const;
    /// The endpoint's GET: each "{}" of its path filled, in order, with a value percent-encoded (so that no
    /// typed text can add or change a query field), the answer within the endpoint's limit, as UTF-8 text.
    NetResult<std::string> get(const Endpoint& endpoint, const std::vector<std::string>& values) const;

    const HostDirectory& hosts() const { return m_hosts; }

private:
    /// Posts the form; the answer's bytes as they came.
    NetResult<std::string> postBytes(const std::string& url, const std::vector<FormField>& fields,
                                     const FormPostOptions& options) const;
    /// Sends the request; the answer's body, or the transport failure or error status (both logged).
    NetResult<std::string> exchange(const TransportRequest& request) const;

    Transport& m_transport;
    HostDirectory m_hosts;
};

} // namespace hallwise
