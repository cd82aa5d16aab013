/*
 * Brings up the simulator in a fixed order: read the staff password, open each store in the data
 * folder, seed demo data, create the page groups on the shared router, then start the servers.
 * start() returns the first failure as a reason and stops there, leaving later steps undone. The
 * stores are owned here by unique pointers and handed to the pages as references, so they must
 * outlive the server that routes requests to those pages.
 */
#include "ServicesApp.h"

#include "DemoCheckOuts.h"
#include "DemoDepartures.h"
#include "DemoSite.h"
#include "StaffPasswordSource.h"
#include "UnixTime.h"
#include "foundation/OwnerOnly.h"
#include "net/Endpoints.h"

#include <QFile>

#include <utility>

namespace hallwise::services {

// m_server is declared after m_router and m_log, so both exist when it takes them; declared last,
// it is also destroyed first, before the pages and stores its requests reach.
ServicesApp::ServicesApp(ServicesOptions options, RequestLog log)
    : m_options(std::move(options))
    , m_log(std::move(log))
    , m_server(m_router, m_log) {}

std::optional<std::string> ServicesApp::start() {
    std::string reason;
    // Read before any file is opened, so a bad password source fails without touching the data
    // folder.
    const auto staffPassword = StaffPasswordSource::read(m_options.staffPasswordFile, &reason);
    if (!staffPassword) {
        return reason;
    }
    if (auto error = openDatabase()) {
        return error;
    }
    // One timestamp for every seeder, so all stores' demo data agree on the same moment; the ||
    // chain stops at the first seeder that fails.
    const std::int64_t now = UnixTime::now();
    if (!DemoSite::seedIfEmpty(*m_database) || !DemoSite::seedServiceDayIfEmpty(*m_serviceOrders, now) ||
        !DemoSite::seedDiningIfEmpty(*m_diningOrders, now) ||
        !DemoSite::seedPrintJobsIfEmpty(*m_printJobs, now) ||
        !DemoSite::seedCheckInsIfEmpty(*m_checkIns, now) || !DemoDepartures::seedIfStale(*m_frontDesk, now) ||
        !DemoCheckOuts::seedIfEmpty(*m_frontDesk, now) ||
        !m_frontDesk->setStaffPassword(*staffPassword, now)) {
        return "cannot seed the demo site";
    }
    // A bench picture count of 0 skips this seeding.
    if (m_options.benchPictures > 0 && !DemoSite::seedBenchSite(*m_database, m_options.benchPictures)) {
        return "cannot seed the benchmark site";
    }
    // Pages are registered before the server starts listening, so no request reaches an empty
    // router.
    registerPages(*staffPassword);
    return m_server.start(m_options.listenAddress, m_options.basePort);
}

void ServicesApp::stop() {
    m_server.stop();
}

std::optional<std::string> ServicesApp::openDatabase() {
    // The folder is made for its owner only before any SQLite file is created in it; decodeName
    // turns the path's local bytes into a Qt string.
    if (!OwnerOnly::makeFolder(QFile::decodeName(m_options.dataDir.c_str()))) {
        return "cannot create " + m_options.dataDir.string();
    }
    std::string reason;
    m_database = SiteDatabase::open(m_options.dataDir / "services.sqlite3", &reason);
    if (!m_database) {
        return "cannot open the database: " + reason;
    }
    // Each store has its own file; the same quota value goes to every store that takes one.
    m_uploadStore = UploadStore::open(m_options.dataDir / "uploads.sqlite3", m_options.uploadQuota, &reason);
    if (!m_uploadStore) {
        return "cannot open the upload store: " + reason;
    }
    m_serviceOrders = ServiceOrderStore::open(m_options.dataDir / "service-orders.sqlite3", &reason);
    if (!m_serviceOrders) {
        return "cannot open the service orders: " + reason;
    }
    m_diningOrders = DiningOrderStore::open(m_options.dataDir / "dining-orders.sqlite3", &reason);
    if (!m_diningOrders) {
        return "cannot open the dining orders: " + reason;
    }
    m_printServiceUploadStore = UploadStore::open(m_options.dataDir / "print-service-uploads.sqlite3",
                                                  m_options.uploadQuota, &reason);
    if (!m_printServiceUploadStore) {
        return "cannot open the print service's upload store: " + reason;
    }
    m_printJobs = PrintJobStore::open(m_options.dataDir / "print-jobs.sqlite3", &reason);
    if (!m_printJobs) {
        return "cannot open the print jobs: " + reason;
    }
    m_checkIns = CheckInStore::open(m_options.dataDir / "checkins.sqlite3", m_options.uploadQuota, &reason);
    if (!m_checkIns) {
        return "cannot open the check-ins: " + reason;
    }
    m_frontDesk = FrontDeskStore::open(m_options.dataDir / "front-desk.sqlite3", &reason);
    if (!m_frontDesk) {
        return "cannot open the front desk: " + reason;
    }
    m_outbox = MailOutbox::open(m_options.dataDir / "outbox.sqlite3", &reason);
    if (!m_outbox) {
        return "cannot open the outbox: " + reason;
    }
    m_folios = FolioOutbox::open(m_options.dataDir / "folios.sqlite3", m_options.uploadQuota, &reason);
    // The last store's result is the function's: nothing means every store opened.
    return m_folios ? std::nullopt : std::optional<std::string>("cannot open the folio outbox: " + reason);
}

void ServicesApp::registerPages(const std::string& staffPassword) {
    // The guard makes a later call register nothing, so each route is added once.
    if (m_contentPages) {
        return;
    }
    // The base URL is fetched through the lambda at request time, because with system-chosen ports
    // it is known only after m_server.start(), which runs after registration.
    m_contentPages = std::make_unique<ContentPages>(
        *m_database, [this] { return m_server.baseUrl(HostRole::ServiceHost); }, m_options.pictureLatency);
    m_contentPages->registerOn(m_router);
    m_demoPages = std::make_unique<DemoPages>(*m_database);
    m_demoPages->registerOn(m_router);
    m_uploadPages =
        std::make_unique<UploadPages>(*m_uploadStore, m_options.uploadLimit,
                                      std::vector<Endpoint>{Endpoints::printUpload}, "/eventPlanner/uploads");
    m_uploadPages->registerOn(m_router);
    m_printServiceUploadPages = std::make_unique<UploadPages>(
        *m_printServiceUploadStore, m_options.uploadLimit,
        std::vector<Endpoint>{Endpoints::printServiceUpload, Endpoints::receiptPrint}, "/page2/uploads");
    m_printServiceUploadPages->registerOn(m_router);
    m_remotePrintPages = std::make_unique<RemotePrintPages>(*m_printJobs);
    m_remotePrintPages->registerOn(m_router);
    m_diningOrderPages = std::make_unique<DiningOrderPages>(*m_diningOrders);
    m_diningOrderPages->registerOn(m_router);
    m_serviceOrderPages = std::make_unique<ServiceOrderPages>(*m_serviceOrders, m_options.bridgeLatency);
    m_serviceOrderPages->registerOn(m_router);
    m_bellDeskPages = std::make_unique<BellDeskPages>(*m_outbox);
    m_bellDeskPages->registerOn(m_router);
    m_checkInPages = std::make_unique<CheckInPages>(*m_checkIns);
    m_checkInPages->registerOn(m_router);
    // The front desk pages get the password read in start(); ServicesApp passes it on without
    // keeping it.
    m_frontDeskPages = std::make_unique<FrontDeskPages>(*m_frontDesk, staffPassword);
    m_frontDeskPages->registerOn(m_router);
    m_checkOutPages = std::make_unique<CheckOutPages>(*m_frontDesk);
    m_checkOutPages->registerOn(m_router);
    m_folioPages = std::make_unique<FolioPages>(*m_folios, *m_frontDesk, m_options.uploadLimit);
    m_folioPages->registerOn(m_router);
    m_keyEncoderPages = std::make_unique<KeyEncoderPages>(m_options.encoderMode, m_options.encoderLatency);
    m_keyEncoderPages->registerOn(m_router);
}

} // namespace hallwise::services
