/*
 * Runs the services app on loopback over a private temporary folder and points the kiosk's
 * ServerConnection at it. The HostDirectory lambda resolves a settings key by searching m_baseUrls
 * for the role with that key, and start() fills m_baseUrls after each launch. Log lines arrive
 * through the RequestLog callback and are stored under m_logMutex. sendRaw and postRaw open a new
 * httplib client on a role's port for each request.
 */
#include "RunningSimulator.h"

#include <httplib.h>

namespace hallwise::test {

RunningSimulator::RunningSimulator()
    : m_connection(m_transport, HostDirectory([this](std::string_view key) {
                       for (const auto& [role, url] : m_baseUrls) {
                           if (hostRoleSettingsKey(role) == key) {
                               return std::optional(url);
                           }
                       }
                       // A key that matches no recorded role gives an empty optional.
                       return std::optional<std::string>();
                   })) {}

RunningSimulator::~RunningSimulator() {
    stop();
}

std::optional<std::string> RunningSimulator::start(services::ServicesOptions options) {
    // Stopping first shuts down a running app before make_unique replaces and destroys it over the
    // same folder, which is what lets orders outlive a restart.
    stop();
    if (!m_dir.isValid()) {
        return "no temporary folder";
    }
    options.dataDir = m_dir.path().toStdString();
    m_app = std::make_unique<services::ServicesApp>(options,
                                                    services::RequestLog([this](const std::string& line) {
                                                        // The mutex pairs with the copy in logLines(), so a
                                                        // line is never appended while the test is reading.
                                                        std::lock_guard lock(m_logMutex);
                                                        m_logLines.push_back(line);
                                                    }));
    auto error = m_app->start();
    // Base URLs are recorded even when start() returned an error.
    for (const HostRole role : allHostRoles) {
        m_baseUrls[role] = m_app->server().baseUrl(role);
    }
    return error;
}

void RunningSimulator::stop() {
    // stop() keeps m_app, the base URLs and the log, so all of them can still be read after it.
    if (m_app) {
        m_app->stop();
    }
}

std::string RunningSimulator::baseUrl(HostRole role) const {
    const auto found = m_baseUrls.find(role);
    return found == m_baseUrls.end() ? std::string() : found->second;
}

std::vector<std::string> RunningSimulator::logLines() const {
    std::lock_guard lock(m_logMutex);
    return m_logLines;
}

RunningSimulator::RawAnswer RunningSimulator::sendRaw(HostRole role, const std::string& method,
                                                      const std::string& path, const std::string& contentType,
                                                      const std::string& body) const {
    httplib::Client client("127.0.0.1", m_app->server().port(role));
    // Any method other than "GET" is sent as a POST with the given body and content type.
    const auto result = method == "GET" ? client.Get(path) : client.Post(path, body, contentType.c_str());
    // A request that got no result at all, such as a refused connection, gives the default status
    // -1 and an empty body.
    return result ? RawAnswer{result->status, result->body} : RawAnswer{};
}

RunningSimulator::RawAnswer RunningSimulator::postRaw(const Endpoint& endpoint,
                                                      const std::vector<FormField>& fields,
                                                      std::string_view segment, FormStyle style) const {
    const EncodedForm form = MultipartForm::encode(fields, style);
    // A form that encodes to no body is sent as an empty body.
    return sendRaw(endpoint.role, "POST", endpoint.pathWith(segment), form.contentType,
                   form.body.value_or(""));
}

} // namespace hallwise::test
