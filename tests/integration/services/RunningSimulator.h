#pragma once

#include "CurlTransport.h"
#include "ServicesApp.h"
#include "net/ServerConnection.h"

#include <QTemporaryDir>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hallwise::test {

/// The simulator run in the test's own process on loopback, over a data folder of its own, with the lines
/// of its request log kept; and the kiosk's access point over CurlTransport, with every host role pointed
/// at it. Status codes, which the kiosk never examines, are read with sendRaw().
class RunningSimulator {
public:
    RunningSimulator();
    ~RunningSimulator();

    /// Starts (or starts again, on the same data folder); the reason when it cannot.
    std::optional<std::string> start(services::ServicesOptions options = {});
    void stop();

    services::ServicesApp& app() { return *m_app; }
    const ServerConnection& connection() const { return m_connection; }
    Transport& transport() { return m_transport; }
    /// The role's base URL of the last start (still pointing at its port once stopped).
    std::string baseUrl(HostRole role) const;
    QString dataDir() const { return m_dir.path(); }
    std::vector<std::string> logLines() const;

    struct RawAnswer {
        int status = -1;
        std::string body;
    };
    /// One request as given, outside the kiosk's access point (no body for a GET).
    RawAnswer sendRaw(HostRole role, const std::string& method, const std::string& path,
                      const std::string& contentType, const std::string& body) const;
    /// The endpoint's form as the kiosk sends it (its path's "{}" filled with `segment`), with the status.
    RawAnswer postRaw(const Endpoint& endpoint, const std::vector<FormField>& fields,
                      std::string_view segment = {}, FormStyle style = FormStyle::Standard) const;

private:
    QTemporaryDir m_dir;
    CurlTransport m_transport;
    std::unique_ptr<services::ServicesApp> m_app;
    std::map<HostRole, std::string> m_baseUrls;
    ServerConnection m_connection;
    mutable std::mutex m_logMutex;
    std::vector<std::string> m_logLines;
};

} // namespace hallwise::test
