/*
 * Sends the kiosk's HTTP exchanges through a Transport. Each call resolves the host role's base
 * URL through the HostDirectory, fills and checks any path placeholder, builds a form POST or a
 * GET request, and hands it to exchange. exchange turns a transport failure or a 4xx/5xx status
 * into a logged TransportFailure. Text results pass through Utf8::repaired, while Bytes results
 * come back as received. A missing URL or a refused segment is logged too, and then nothing
 * reaches the transport.
 */
#include "ServerConnection.h"

#include "PathSegment.h"
#include "foundation/Loggable.h"
#include "foundation/Utf8.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QUrl>

#include <optional>
#include <string>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcConnection, "hallwise.net.connection")

// Queries can carry guests' data (e-mail addresses) and addresses a user name and password.
void logFailure(std::string_view method, std::string_view url, const TransportFailure& failure) {
    // Method, address and message each pass through Loggable before they are logged; only the
    // error kind's name is written as it is.
    const std::string line = Loggable::text(method) + " " + Loggable::address(url) +
                             " failed: " + std::string(transportErrorKindName(failure.kind)) + " " +
                             Loggable::text(failure.message);
    qCWarning(lcConnection).noquote() << QString::fromStdString(line);
}

// A server that refuses an exchange (4xx) or fails at it (5xx) did not take it: the caller's failure path.
std::optional<TransportFailure> errorStatus(const HttpAnswer& answer) {
    // Any status below 400, 3xx included, counts as success and its body is returned. A 404
    // becomes an HttpError with the message "status 404".
    if (answer.status < 400)
        return std::nullopt;
    return TransportFailure{TransportErrorKind::HttpError, "status " + std::to_string(answer.status)};
}

// The role's URL for the path; a role without a URL is logged and returned as the failure.
NetResult<std::string> resolve(const HostDirectory& hosts, HostRole role, std::string_view path,
                               std::string_view method) {
    NetResult<std::string> url = hosts.urlFor(role, path);
    // With no URL to show, the log line carries the bare path. The failure still goes back to the
    // caller.
    if (!url)
        logFailure(method, path, url.failure());
    return url;
}

// The endpoint's path with its "{}" filled by the segment. A segment that is no plain path segment is
// refused, logged and returned as the failure: nothing is sent, and the caller takes its failure path.
NetResult<std::string> filledPath(const Endpoint& endpoint, std::string_view segment) {
    // The check applies only when the path has a placeholder, so such an endpoint refuses an empty
    // segment. The segment fills the first "{}" and any later "{}" become empty. Endpoints without
    // a placeholder ignore the segment.
    if (endpoint.path.find("{}") != std::string_view::npos && !PathSegment::isPlain(segment)) {
        qCWarning(lcConnection).noquote()
            << QString::fromStdString(Loggable::text(endpoint.path) + " refused: \"" +
                                      Loggable::text(segment) + "\" is no plain path segment");
        return TransportFailure{TransportErrorKind::BadUrl, "no plain path segment"};
    }
    return endpoint.pathWith(segment);
}

} // namespace

ServerConnection::ServerConnection(Transport& transport, HostDirectory hosts)
    : m_transport(transport)
    , m_hosts(std::move(hosts)) {}

NetResult<std::string> ServerConnection::postForm(HostRole role, std::string_view path,
                                                  const std::vector<FormField>& fields,
                                                  const FormPostOptions& options) const {
    NetResult<std::string> url = resolve(m_hosts, role, path, "POST");
    if (!url)
        return url.failure();
    return postFormTo(url.value(), fields, options);
}

NetResult<std::string> ServerConnection::postFormTo(const std::string& url,
                                                    const std::vector<FormField>& fields,
                                                    const FormPostOptions& options) const {
    NetResult<std::string> body = postBytes(url, fields, options);
    if (!body)
        return body;
    // Only a successful body is repaired; a failure is passed on as it came.
    return Utf8::repaired(std::move(body.value()));
}

NetResult<std::string> ServerConnection::postBytes(const std::string& url,
                                                   const std::vector<FormField>& fields,
                                                   const FormPostOptions& options) const {
    // The encoder's content type is the only header set. The timeout and the answer limit come
    // from the caller's options.
    EncodedForm form = MultipartForm::encode(fields, options.style);
    TransportRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = {{"Content-Type", std::move(form.contentType)}};
    request.body = std::move(form.body);
    request.timeout = options.timeout;
    request.answerLimit = options.answerLimit;
    return exchange(request);
}

NetResult<std::string> ServerConnection::post(const Endpoint& endpoint, const std::vector<FormField>& fields,
                                              std::string_view segment, FormStyle style) const {
    // Only the answer limit and the form style are taken from the endpoint and the caller; the
    // timeout keeps FormPostOptions' default. The endpoint's method is not consulted, so post
    // always sends POST.
    FormPostOptions options;
    options.answerLimit = endpoint.answerLimit;
    options.style = style;
    NetResult<std::string> path = filledPath(endpoint, segment);
    if (!path)
        return path;
    return postForm(endpoint.role, path.value(), fields, options);
}

NetResult<Bytes> ServerConnection::postForBytes(const Endpoint& endpoint,
                                                const std::vector<FormField>& fields,
                                                std::string_view segment) const {
    // Follows the same steps as post, but the body comes back as Bytes without the UTF-8 repair.
    // The resolve log uses the endpoint's method even though the request is a POST.
    NetResult<std::string> path = filledPath(endpoint, segment);
    if (!path)
        return path.failure();
    NetResult<std::string> url = resolve(m_hosts, endpoint.role, path.value(), endpoint.method);
    if (!url)
        return url.failure();
    FormPostOptions options;
    options.answerLimit = endpoint.answerLimit;
    // The form style and timeout keep their defaults; only the answer limit comes from the
    // endpoint.
    NetResult<std::string> body = postBytes(url.value(), fields, options);
    if (!body)
        return body.failure();
    return Bytes{std::move(body.value())};
}

NetResult<Bytes> ServerConnection::download(HostRole role, std::string_view path,
                                            std::size_t answerLimit) const {
    NetResult<std::string> url = resolve(m_hosts, role, path, "GET");
    if (!url)
        return url.failure();
    return downloadFrom(url.value(), answerLimit);
}

NetResult<Bytes> ServerConnection::downloadFrom(const std::string& url, std::size_t answerLimit) const {
    TransportRequest request;
    request.method = "GET";
    request.url = url;
    request.answerLimit = answerLimit;
    NetResult<std::string> body = exchange(request);
    if (!body)
        return body.failure();
    return Bytes{std::move(body.value())};
}

NetResult<std::string> ServerConnection::get(const Endpoint& endpoint,
                                             const std::vector<std::string>& values) const {
    std::vector<std::string> encoded;
    encoded.reserve(values.size());
    // Each value is percent-encoded before it fills a "{}", so a value like "a&b@x" cannot add a
    // query field: '&' becomes %26 and '@' becomes %40. No PathSegment check is made on these
    // values.
    for (const std::string& value : values)
        encoded.push_back(QUrl::toPercentEncoding(QByteArray::fromStdString(value)).toStdString());
    // The views point into encoded, which stays alive until pathWithSegments has copied them.
    const std::vector<std::string_view> segments(encoded.begin(), encoded.end());
    NetResult<std::string> url =
        resolve(m_hosts, endpoint.role, endpoint.pathWithSegments(segments), endpoint.method);
    if (!url)
        return url;
    TransportRequest request;
    request.method = "GET";
    request.url = std::move(url.value());
    request.answerLimit = endpoint.answerLimit;
    NetResult<std::string> body = exchange(request);
    if (!body)
        return body;
    return Utf8::repaired(std::move(body.value()));
}

NetResult<std::string> ServerConnection::exchange(const TransportRequest& request) const {
    // A transport failure or an HTTP error status is logged here with the full URL, and only then
    // returned to the caller.
    TransportResult result = m_transport.send(request);
    if (!result) {
        logFailure(request.method, request.url, result.failure());
        return result.failure();
    }
    if (auto refused = errorStatus(result.value())) {
        logFailure(request.method, request.url, *refused);
        return *refused;
    }
    // The body is moved out unchanged; each caller decides whether to repair it as text.
    return std::move(result.value().body);
}

} // namespace hallwise
