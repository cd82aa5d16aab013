/*
 * Runs one HTTP server per host role, binding each first and then serving it on its own thread,
 * and turns each request into a PageRequest for the shared PageRouter. A pre-routing hook moves a
 * multipart Content-Type into formTypeHeader so the library leaves the body raw. answerTo then
 * splits that body with FormParser before the router sees it. Every answer is written back and
 * recorded in the RequestLog, with the form fields only when a form was read. start must run
 * before ports, URLs or the site configuration mean anything, and stop, which the destructor also
 * runs, joins every thread.
 */
#include "ServicesServer.h"

#include "FormParser.h"
#include "settings/SettingsKeys.h"
#include "json/JsonConvenience.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

namespace hallwise::services {

namespace {

// Holds the original multipart Content-Type once moveFormTypeAside has replaced it; answerTo reads
// the boundary from here.
constexpr const char* formTypeHeader = "X-Form-Content-Type";

// Case-insensitive prefix test that lowers only the header's characters, so "Multipart/form-data;
// boundary=x" matches and "text/plain" does not.
bool isMultipart(const std::string& contentType) {
    constexpr std::string_view multipart = "multipart/";
    return contentType.size() >= multipart.size() &&
           std::equal(multipart.begin(), multipart.end(), contentType.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The HTTP library reads multipart bodies itself and refuses the kiosk's; the header is moved aside so that
// the body arrives raw and FormParser reads it.
httplib::Server::HandlerResponse moveFormTypeAside(const httplib::Request& constRequest, httplib::Response&) {
    auto& request =
        const_cast<httplib::Request&>(constRequest); // the library hands over its own mutable request
    const auto found = request.headers.find("Content-Type");
    if (found != request.headers.end() && isMultipart(found->second)) {
        const std::string formType = found->second;
        // The original is erased before octet-stream goes in, so the request keeps exactly one
        // Content-Type and the library treats the body as opaque bytes.
        request.headers.erase("Content-Type");
        request.headers.emplace(formTypeHeader, formType);
        request.headers.emplace("Content-Type", "application/octet-stream");
    }
    // Unhandled lets normal routing go on to the catch-all handlers.
    return httplib::Server::HandlerResponse::Unhandled;
}

std::string urlHostFor(const std::string& address) {
    if (address == "0.0.0.0" || address == "::") {
        return "127.0.0.1";
    }
    return address.find(':') == std::string::npos ? address : "[" + address + "]";
}

} // namespace

ServicesServer::ServicesServer(const PageRouter& router, const RequestLog& log)
    : m_router(router)
    , m_log(log) {}

ServicesServer::~ServicesServer() {
    stop();
}

std::unique_ptr<httplib::Server> ServicesServer::makeServer(HostRole role) const {
    auto server = std::make_unique<httplib::Server>();
    // The library refuses bodies above payloadLimit before any handler runs.
    server->set_payload_max_length(payloadLimit);
    server->set_pre_routing_handler(moveFormTypeAside);
    // The handler captures this, so the ServicesServer must outlive its servers; stop, run by the
    // destructor, ends them first.
    const auto handler = [this, role](const httplib::Request& request, httplib::Response& response) {
        serve(role, request, response);
    };
    // Every GET and POST path reaches serve; which page answers is left to the router.
    server->Get(".*", handler);
    server->Post(".*", handler);
    return server;
}

std::optional<std::string> ServicesServer::start(const std::string& address, std::optional<int> basePort) {
    // A second start first shuts down the listeners of the first.
    stop();
    m_urlHost = urlHostFor(address);
    // All ports are bound before any thread starts, so a failure part-way leaves only unstarted
    // servers to discard.
    for (std::size_t index = 0; index < allHostRoles.size(); ++index) {
        Listener listener{allHostRoles[index], makeServer(allHostRoles[index]), -1, {}};
        if (basePort) {
            // Ports follow the role's index: with basePort 8000 the role at index 2 asks for 8002.
            listener.port = *basePort + static_cast<int>(index);
            if (!listener.server->bind_to_port(address.c_str(), listener.port)) {
                listener.port = -1;
            }
        } else {
            listener.port = listener.server->bind_to_any_port(address.c_str());
        }
        // bind_to_any_port reports failure as a negative value, and a failed bind_to_port was set
        // to -1 above, so this one test covers both ways of binding.
        if (listener.port <= 0) {
            const std::string role(hostRoleSettingsKey(listener.role));
            // Drops the listeners bound so far; none has a thread yet, so stop only discards them.
            stop();
            return "cannot listen for " + role + " on " + address +
                   (basePort ? " port " + std::to_string(*basePort + static_cast<int>(index))
                             : std::string());
        }
        m_listeners.push_back(std::move(listener));
    }
    for (Listener& listener : m_listeners) {
        listener.thread = std::thread([server = listener.server.get()] { server->listen_after_bind(); });
    }
    // A server stopped before its loop runs would never end its loop; wait until every loop runs.
    for (const Listener& listener : m_listeners) {
        while (!listener.server->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return std::nullopt;
}

void ServicesServer::stop() {
    // Every server is told to stop before any thread is joined, so no join waits on a server that
    // has not yet been asked to end.
    for (Listener& listener : m_listeners) {
        listener.server->stop();
    }
    for (Listener& listener : m_listeners) {
        if (listener.thread.joinable()) {
            listener.thread.join();
        }
    }
    // Servers are destroyed only here, after their threads have returned.
    m_listeners.clear();
}

int ServicesServer::port(HostRole role) const {
    const auto found = std::find_if(m_listeners.begin(), m_listeners.end(),
                                    [role](const Listener& listener) { return listener.role == role; });
    // Gives -1 for a role with no listener, as before start or after stop.
    return found == m_listeners.end() ? -1 : found->port;
}

std::string ServicesServer::baseUrl(HostRole role) const {
    return "http://" + m_urlHost + ":" + std::to_string(port(role));
}

std::string ServicesServer::siteConfiguration() const {
    Dictionary site;
    for (const HostRole role : allHostRoles) {
        site.insert(std::string(hostRoleSettingsKey(role)), baseUrl(role));
    }
    // The simulator plays no property system: a kiosk pointed at it lets its check-out board answer.
    site.insert(std::string(SettingsKeys::CheckOutAutoAnswer), "1");
    // Gives "{}" when the dictionary cannot be written as JSON.
    return JSONRepresentation(site).value_or("{}");
}

void ServicesServer::serve(HostRole role, const httplib::Request& request,
                           httplib::Response& response) const {
    PageRequest page{role, request.method, request.path, {}, {}, {}};
    // The library has decoded each query value ("%40" and "+" included).
    for (const auto& [name, value] : request.params) {
        page.query.push_back({name, value});
    }
    // answerTo sets this only when a form was parsed, so the log gets fields just for requests
    // that carried them.
    bool fieldsRead = false;
    const PageAnswer answer = answerTo(request, page, fieldsRead);
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType.c_str());
    // page.fields is passed by address, and the log sees it only during this call.
    m_log.record({role, request.method, request.path, fieldsRead ? &page.fields : nullptr, answer.status,
                  answer.body.size()});
}

// Reads the form, if the request carries one, into the page's fields, then asks the page. A form with more
// parts than allowed is refused before any part is read.
PageAnswer ServicesServer::answerTo(const httplib::Request& request, PageRequest& page,
                                    bool& fieldsRead) const {
    if (!request.has_header(formTypeHeader)) {
        return m_router.answer(page);
    }
    const auto boundary = FormParser::boundaryOf(request.get_header_value(formTypeHeader));
    if (!boundary) {
        return PageAnswer::badRequest();
    }
    // Counting parts before parsing keeps an oversized form from costing a full parse.
    if (FormParser::hasMorePartsThan(request.body, *boundary, FormParser::mostParts)) {
        return PageAnswer::refused(Refusal::TooLarge, "form with more parts than allowed");
    }
    // The bridge sends a form without fields as no body at all.
    auto fields = request.body.empty() ? std::optional<std::vector<FormPart>>(std::in_place)
                                       : FormParser::parse(request.body, *boundary);
    // A non-empty body that FormParser cannot split is a bad request; an empty body got an empty
    // list above and passes.
    if (!fields) {
        return PageAnswer::badRequest();
    }
    page.fields = std::move(*fields);
    // An empty body still counts as read, so its empty field list is logged.
    fieldsRead = true;
    return m_router.answer(page);
}

} // namespace hallwise::services
