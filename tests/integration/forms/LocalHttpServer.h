#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace hallwise::test {

/// A cpp-httplib server on 127.0.0.1 with an ephemeral port, run on its own thread. Register handlers on
/// server(), then start(). Handlers may hold a request with holdUntilReleased(); the destructor releases
/// them and stops the server.
class LocalHttpServer {
public:
    enum class Scheme { Http, HttpsSelfSigned };

    explicit LocalHttpServer(Scheme scheme = Scheme::Http);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return *m_server; }
    void start();
    int port() const { return m_port; }
    /// "http://127.0.0.1:<port>" followed by the path (https for the self-signed scheme).
    std::string url(std::string_view path) const;

    /// Blocks the calling handler until the server shuts down or the time has passed.
    void holdUntilReleased(std::chrono::milliseconds longest);

private:
    Scheme m_scheme;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = -1;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_isReleased = false;
};

} // namespace hallwise::test
