#include "ServicesApp.h"

#include "DemoSite.h"
#include "UnixTime.h"

#include <system_error>
#include <utility>

namespace hallwise::services {

ServicesApp::ServicesApp(ServicesOptions options, RequestLog log)
    : m_options(std::move(options))
    , m_log(std::move(log))
    , m_server(m_router, m_log) {}

std::optional<std::string> ServicesApp::start() {
    if (auto error = openDatabase()) {
        return error;
    }
    if (!DemoSite::seedIfEmpty(*m_database) ||
        !DemoSite::seedServiceDayIfEmpty(*m_serviceOrders, UnixTime::now())) {
        return "cannot seed the demo site";
    }
    if (m_options.benchPictures > 0 && !DemoSite::seedBenchSite(*m_database, m_options.benchPictures)) {
        return "cannot seed the benchmark site";
    }
    registerPages();
    return m_server.start(m_options.listenAddress, m_options.basePort);
}

void ServicesApp::stop() {
    m_server.stop();
}

std::optional<std::string> ServicesApp::openDatabase() {
    std::error_code error;
    std::filesystem::create_directories(m_options.dataDir, error);
    if (error) {
        return "cannot create " + m_options.dataDir.string() + ": " + error.message();
    }
    std::string reason;
    m_database = SiteDatabase::open(m_options.dataDir / "services.sqlite3", &reason);
    if (!m_database) {
        return "cannot open the database: " + reason;
    }
    m_uploadStore = UploadStore::open(m_options.dataDir / "uploads.sqlite3", m_options.uploadQuota, &reason);
    if (!m_uploadStore) {
        return "cannot open the upload store: " + reason;
    }
    m_serviceOrders = ServiceOrderStore::open(m_options.dataDir / "service-orders.sqlite3", &reason);
    if (!m_serviceOrders) {
        return "cannot open the service orders: " + reason;
    }
    m_outbox = MailOutbox::open(m_options.dataDir / "outbox.sqlite3", &reason);
    return m_outbox ? std::nullopt : std::optional<std::string>("cannot open the outbox: " + reason);
}

void ServicesApp::registerPages() {
    if (m_contentPages) {
        return;
    }
    m_contentPages = std::make_unique<ContentPages>(
        *m_database, [this] { return m_server.baseUrl(HostRole::ServiceHost); }, m_options.pictureLatency);
    m_contentPages->registerOn(m_router);
    m_demoPages = std::make_unique<DemoPages>(*m_database);
    m_demoPages->registerOn(m_router);
    m_uploadPages = std::make_unique<UploadPages>(*m_uploadStore, m_options.uploadLimit);
    m_uploadPages->registerOn(m_router);
    m_serviceOrderPages = std::make_unique<ServiceOrderPages>(*m_serviceOrders, m_options.bridgeLatency);
    m_serviceOrderPages->registerOn(m_router);
    m_bellDeskPages = std::make_unique<BellDeskPages>(*m_outbox);
    m_bellDeskPages->registerOn(m_router);
}

} // namespace hallwise::services
