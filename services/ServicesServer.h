#pragma once

#include "PageRouter.h"
#include "RequestLog.h"
#include "net/HostRole.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace hallwise::services {

/// One HTTP server per host role, each on its own port and threads, all answering through one page
/// router. Multipart forms are parsed here (the kiosk's bodies end without CR LF after the closing
/// delimiter, which the HTTP library would refuse), so pages get their fields ready; a multipart post with
/// no body at all (the bridge's form without fields) has no fields.
class ServicesServer {
public:
    /// The largest request body accepted.
    static constexpr std::size_t payloadLimit = 64 * 1024 * 1024;

    ServicesServer(const PageRouter& router, const RequestLog& log);
    ~ServicesServer();
    ServicesServer(const ServicesServer&) = delete;
    ServicesServer& operator=(const ServicesServer&) = delete;

    /// Binds every role on the address (role i of allHostRoles on basePort + i, or on ephemeral ports)
    /// and starts serving; the reason when a port cannot be bound (nothing is left running then).
    std::optional<std::string> start(const std::string& address, std::optional<int> basePort);
    /// Stops every server and waits for their threads.
    void stop();

    int port(HostRole role) const;
    /// "http://ADDRESS:PORT" of the role.
    std::string baseUrl(HostRole role) const;
    /// One line of compact JSON: each role's settings key with its base URL.
    std::string siteConfiguration() const;

private:
    struct Listener {
        HostRole role;
        std::unique_ptr<httplib::Server> server;
        int port = -1;
        std::thread thread;
    };

    std::unique_ptr<httplib::Server> makeServer(HostRole role) const;
    void serve(HostRole role, const httplib::Request& request, httplib::Response& response) const;
    PageAnswer answerTo(const httplib::Request& request, PageRequest& page, bool& fieldsRead) const;

    const PageRouter& m_router;
    const RequestLog& m_log;
    std::string m_urlHost;
    std::vector<Listener> m_listeners;
};

} // namespace hallwise::services
