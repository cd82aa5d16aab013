#pragma once

#include "BellDeskPages.h"
#include "CheckInPages.h"
#include "CheckInStore.h"
#include "CheckOutPages.h"
#include "ContentPages.h"
#include "DemoPages.h"
#include "DiningOrderPages.h"
#include "DiningOrderStore.h"
#include "FolioOutbox.h"
#include "FolioPages.h"
#include "FrontDeskPages.h"
#include "FrontDeskStore.h"
#include "KeyEncoderPages.h"
#include "MailOutbox.h"
#include "PageRouter.h"
#include "PrintJobStore.h"
#include "RemotePrintPages.h"
#include "RequestLog.h"
#include "ServiceOrderPages.h"
#include "ServiceOrderStore.h"
#include "ServicesOptions.h"
#include "ServicesServer.h"
#include "SiteDatabase.h"
#include "UploadPages.h"
#include "UploadStore.h"

#include <memory>
#include <optional>
#include <string>

namespace hallwise::services {

/// The whole simulator: opens and seeds the database in a data folder that is its owner's alone, registers
/// every group of pages on the router and runs the servers. Used by the executable and by tests that run the
/// simulator in their own process.
class ServicesApp {
public:
    explicit ServicesApp(ServicesOptions options, RequestLog log = RequestLog());

    /// Everything up to serving; the reason when something fails.
    std::optional<std::string> start();
    void stop();

    const ServicesServer& server() const { return m_server; }
    SiteDatabase& database() { return *m_database; }
    ServiceOrderStore& serviceOrders() { return *m_serviceOrders; }
    DiningOrderStore& diningOrders() { return *m_diningOrders; }
    CheckInStore& checkIns() { return *m_checkIns; }
    FrontDeskStore& frontDesk() { return *m_frontDesk; }
    /// The key card encoder's pages, whose mode a test may change (after start()).
    KeyEncoderPages& keyEncoder() { return *m_keyEncoderPages; }

private:
    std::optional<std::string> openDatabase();
    void registerPages(const std::string& staffPassword);

    ServicesOptions m_options;
    RequestLog m_log;
    std::unique_ptr<SiteDatabase> m_database;
    PageRouter m_router;
    std::unique_ptr<ContentPages> m_contentPages;
    std::unique_ptr<DemoPages> m_demoPages;
    std::unique_ptr<UploadStore> m_uploadStore;
    std::unique_ptr<UploadPages> m_uploadPages;
    std::unique_ptr<ServiceOrderStore> m_serviceOrders;
    std::unique_ptr<ServiceOrderPages> m_serviceOrderPages;
    std::unique_ptr<DiningOrderStore> m_diningOrders;
    std::unique_ptr<DiningOrderPages> m_diningOrderPages;
    std::unique_ptr<UploadStore> m_printServiceUploadStore;
    std::unique_ptr<UploadPages> m_printServiceUploadPages;
    std::unique_ptr<PrintJobStore> m_printJobs;
    std::unique_ptr<RemotePrintPages> m_remotePrintPages;
    std::unique_ptr<MailOutbox> m_outbox;
    std::unique_ptr<BellDeskPages> m_bellDeskPages;
    std::unique_ptr<CheckInStore> m_checkIns;
    std::unique_ptr<CheckInPages> m_checkInPages;
    std::unique_ptr<FrontDeskStore> m_frontDesk;
    std::unique_ptr<FrontDeskPages> m_frontDeskPages;
    std::unique_ptr<CheckOutPages> m_checkOutPages;
    std::unique_ptr<FolioOutbox> m_folios;
    std::unique_ptr<FolioPages> m_folioPages;
    std::unique_ptr<KeyEncoderPages> m_keyEncoderPages;
    ServicesServer m_server;
};

} // namespace hallwise::services
