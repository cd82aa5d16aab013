/*
 * Sends one HTTP request synchronously through a fresh libcurl easy handle and turns the outcome
 * into either an HttpAnswer or a TransportFailure. send checks the scheme and builds the header
 * list. It then points both callbacks at a Reception on its stack, which gathers the final
 * answer's headers and a body capped at the request's size limit. The handle and header list are
 * freed by their unique_ptr deleters when send returns. libcurl's global setup runs once per
 * process, on the first construction. Curl error codes fold into a few TransportErrorKinds, and
 * each result is logged with its elapsed time.
 */
#include "CurlTransport.h"

#include "foundation/Loggable.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QString>

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcTransport, "hallwise.net.transport")

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

// What the callbacks collect during one transfer.
struct Reception {
    // Most body bytes to accept; with 0, any non-empty chunk counts as too large.
    std::size_t limit = 0;
    // Set by receiveBody when it refuses a chunk, so that kindOf can tell this CURLE_WRITE_ERROR
    // apart as TooLarge.
    bool tooLarge = false;
    HttpAnswer answer;
};

void initialiseCurlOnce() {
    // call_once runs curl_global_init a single time, even when transports are built on several
    // threads at once.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* userData) {
    auto* reception = static_cast<Reception*>(userData);
    const std::size_t length = size * count;
    // The whole chunk is refused, not cut. With a limit of 1000, 900 bytes held and 200 arriving,
    // 1100 > 1000, so nothing is appended and the transfer stops.
    if (reception->answer.body.size() + length > reception->limit) {
        reception->tooLarge = true;
        return 0; // aborts the transfer with CURLE_WRITE_ERROR
    }
    reception->answer.body.append(data, length);
    return length;
}

std::string_view trimmed(std::string_view text) {
    // Strips leading, then trailing whitespace, which includes the CR LF that ends each header
    // line.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Keeps the header lines of the last answer only (an interim "100 Continue" starts a new status line).
std::size_t receiveHeader(char* data, std::size_t size, std::size_t count, void* userData) {
    auto* reception = static_cast<Reception*>(userData);
    const std::string_view line(data, size * count);
    // rfind from position 0 can only match at the start, so this is a prefix test; the status code
    // itself is read from libcurl after the transfer, not parsed here.
    if (line.rfind("HTTP/", 0) == 0) {
        reception->answer.headers.clear();
        return line.size();
    }
    // Lines without a colon, such as the blank line that ends the headers, are skipped. The split
    // is at the first colon, so a value like a time 10:30 keeps its own colons.
    const auto colon = line.find(':');
    if (colon != std::string_view::npos)
        reception->answer.headers.emplace_back(trimmed(line.substr(0, colon)),
                                               trimmed(line.substr(colon + 1)));
    return line.size();
}

bool hasWebScheme(std::string_view url) {
    std::string start(url.substr(0, 8));
    std::transform(start.begin(), start.end(), start.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return start.rfind("http://", 0) == 0 || start.rfind("https://", 0) == 0;
}

// Folds libcurl codes into the transport's error kinds; every code not listed becomes Failed.
TransportErrorKind kindOf(CURLcode code, bool tooLarge) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return TransportErrorKind::BadUrl;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return TransportErrorKind::NoConnection;
    case CURLE_OPERATION_TIMEDOUT:
        return TransportErrorKind::TimedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
        return TransportErrorKind::TlsFailure;
    case CURLE_FILESIZE_EXCEEDED:
        return TransportErrorKind::TooLarge;
    case CURLE_WRITE_ERROR:
        // A write error is TooLarge only when receiveBody set the flag; a write error for any
        // other reason stays Failed.
        return tooLarge ? TransportErrorKind::TooLarge : TransportErrorKind::Failed;
    default:
        return TransportErrorKind::Failed;
    }
}

long milliseconds(std::chrono::milliseconds duration) {
    // For libcurl's time-outs 0 means no limit at all, so a zero or negative duration becomes 1
    // ms. A 0 ms request time-out then ends quickly instead of never.
    return static_cast<long>(std::max<std::chrono::milliseconds::rep>(duration.count(), 1));
}

// Method and body. Only a GET goes out without content; any other request without a body sends an empty
// one with "Content-Length: 0", as HTTP asks of a client, so that no server waits for content.
void setMethodAndBody(CURL* handle, const TransportRequest& request) {
    // A GET that has a body takes the path below: it is sent with the body, under the name GET set
    // through CURLOPT_CUSTOMREQUEST.
    if (!request.body && request.method == "GET") {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
        return;
    }
    // libcurl keeps this pointer rather than a copy, so the body must stay alive through
    // curl_easy_perform, as the request does for all of send. The explicit size spares libcurl a
    // strlen, so a body may hold zero bytes.
    const char* data = request.body ? request.body->data() : "";
    const std::size_t size = request.body ? request.body->size() : 0;
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, data);
    // POSTFIELDS alone makes a POST; for any other method such as PUT, the body stays and only the
    // method name is replaced.
    if (request.method != "POST")
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

HeaderList headerList(const HttpHeaders& headers) {
    curl_slist* list = nullptr;
    // Each header goes out as "name: value"; curl_slist_append copies the string, so the temporary
    // may go.
    for (const auto& [name, value] : headers)
        list = curl_slist_append(list, (name + ": " + value).c_str());
    // The servers expect the body right away, not after a "100 Continue" round trip.
    list = curl_slist_append(list, "Expect:");
    return HeaderList(list);
}

} // namespace

CurlTransport::CurlTransport(std::chrono::milliseconds connectTimeout)
    : m_connectTimeout(connectTimeout) {
    initialiseCurlOnce();
}

TransportResult CurlTransport::send(const TransportRequest& request) {
    // Checked before libcurl is touched, so other schemes fail with BadUrl at once;
    // CURLOPT_PROTOCOLS_STR below holds libcurl to the same two schemes.
    if (!hasWebScheme(request.url))
        return TransportFailure{TransportErrorKind::BadUrl, "not an http or https URL"};
    EasyHandle handle(curl_easy_init());
    if (!handle)
        return TransportFailure{TransportErrorKind::Failed, "curl_easy_init failed"};
    CURL* h = handle.get();

    Reception reception;
    reception.limit = request.answerLimit;
    // libcurl writes its detailed message here on failure; the zero fill lets the check below see
    // whether it wrote one.
    char errorText[CURL_ERROR_SIZE] = {};
    // libcurl keeps the list pointer, so the list must outlive curl_easy_perform; as a local it
    // lives to the end of send.
    const HeaderList headers = headerList(request.headers);
    const std::chrono::milliseconds total = request.timeout;

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed, so a 3xx answer reaches the caller with its own status and
    // headers.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Time-outs then work without signals, which matters when several threads transfer at once.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, milliseconds(total));
    // Connecting gets the smaller of the request time-out and the connect limit: a 5 s request
    // with a 15 s limit gives 5000 ms.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(std::min(total, m_connectTimeout)));
    // Lets libcurl refuse an answer whose announced size is over the limit
    // (CURLE_FILESIZE_EXCEEDED); receiveBody still guards bodies that announce no size.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.answerLimit));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, receiveBody);
    // Both callbacks share the one Reception on the stack, which outlives the blocking perform
    // call.
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &reception);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &reception);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    setMethodAndBody(h, request);

    QElapsedTimer clock;
    clock.start();
    // Blocks the calling thread until the transfer ends, fails or times out.
    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        const TransportFailure failure{kindOf(code, reception.tooLarge),
                                       errorText[0] != '\0' ? errorText : curl_easy_strerror(code)};
        qCWarning(lcTransport).noquote()
            << Loggable::text(request.method).c_str() << Loggable::address(request.url).c_str()
            << "failed after" << clock.elapsed() << "ms:" << Loggable::text(failure.message).c_str();
        return failure;
    }
    long status = 0;
    // The final answer's HTTP status; any status, 4xx and 5xx included, counts as a completed
    // transfer here.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    reception.answer.status = static_cast<int>(status);
    qCDebug(lcTransport).noquote() << Loggable::text(request.method).c_str()
                                   << Loggable::address(request.url).c_str() << "->" << status
                                   << reception.answer.body.size() << "bytes in" << clock.elapsed() << "ms";
    // Moves the collected headers and body out instead of copying them.
    return std::move(reception.answer);
}

} // namespace hallwise
