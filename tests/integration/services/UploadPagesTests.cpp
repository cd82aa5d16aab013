/*
 * Runs ServicesApp inside the test process and drives its print upload pages through
 * CurlTransport: posting multipart forms, reading the JSON upload listings, downloading stored
 * bytes, and checking the size limit, quota, malformed forms and the request log. UploadPagesTest
 * starts the app in SetUp with a temporary data directory and a log callback that collects lines
 * under a mutex, and builds URLs from the server's base URL for the current page's role.
 * EveryUploadPage repeats the shared tests for each UploadPage, while the TEST_F cases choose a
 * page or role themselves. Kiosk wires a PopViewController to the simulator so the viewer's print
 * path is tested end to end.
 */
#include "CurlTransport.h"
#include "KioskStores.h"
#include "ManualScheduler.h"
#include "QtPdfPageWriter.h"
#include "RecordingAlerts.h"
#include "ServicesApp.h"
#include "UploadStore.h"
#include "forms/FormField.h"
#include "forms/MultipartForm.h"
#include "menu/PopViewController.h"
#include "net/Endpoints.h"
#include "net/ServerConnection.h"
#include "json/JsonConvenience.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

using namespace hallwise;
using namespace hallwise::services;

// The print upload pages (the service host's for the content viewer, the print service host's for the item
// pop-up) and their upload listings, run in this process and reached through the kiosk's access point and
// CurlTransport.

namespace {

// The test name, the endpoint whose role and path receive the form, and the listing path on that
// same role's host.
struct UploadPage {
    const char* name;
    const Endpoint* upload;
    std::string listPath;
};

const UploadPage viewerPrinting{"ServiceHost", &Endpoints::printUpload, "/eventPlanner/uploads"};
const UploadPage itemPrinting{"PrintServiceHost", &Endpoints::printServiceUpload, "/page2/uploads"};
// Shares its listing path with itemPrinting; pageUrl prefixes each path with the base URL of this
// endpoint's own role.
const UploadPage receiptPrinting{"ReceiptPrint", &Endpoints::receiptPrint, "/page2/uploads"};

class UploadPagesTest : public ::testing::Test {
protected:
    void SetUp() override { start(ServicesOptions()); }
    // Can be called again after stop with other options; the data directory is always the
    // fixture's temporary one.
    void start(ServicesOptions options) {
        ASSERT_TRUE(m_dir.isValid());
        options.dataDir = m_dir.path().toStdString();
        // Lines are appended under m_logMutex, the same lock logLines takes to copy them.
        m_app = std::make_unique<ServicesApp>(options, RequestLog([this](const std::string& line) {
                                                  std::lock_guard lock(m_logMutex);
                                                  m_logLines.push_back(line);
                                              }));
        const auto error = m_app->start();
        // A gtest ASSERT here only returns from start; the fatal failure is still recorded for the
        // test.
        ASSERT_FALSE(error) << *error;
    }
    void TearDown() override {
        if (m_app)
            m_app->stop();
    }

    std::string pageUrl(const std::string& path) const {
        return m_app->server().baseUrl(m_page.upload->role) + path;
    }
    // Returns the answer body, or an empty string after recording a non-fatal failure when the
    // transport fails.
    std::string post(const std::vector<FormField>& fields) const {
        const auto answer = m_connection.postFormTo(pageUrl(std::string(m_page.upload->path)), fields);
        EXPECT_TRUE(answer.ok());
        return answer.ok() ? answer.value() : std::string();
    }
    // The whole HTTP answer of an upload, status included (the kiosk's access point reads only the body).
    HttpAnswer postForStatus(const std::vector<FormField>& fields) {
        EncodedForm form = MultipartForm::encode(fields, FormStyle::Standard);
        TransportRequest request;
        request.method = "POST";
        request.url = pageUrl(std::string(m_page.upload->path));
        request.headers = {{"Content-Type", form.contentType}};
        request.body = std::move(form.body);
        TransportResult result = m_transport.send(request);
        EXPECT_TRUE(result.ok());
        return result.ok() ? result.value() : HttpAnswer{};
    }
    std::string get(const std::string& path) const {
        const auto answer = m_connection.downloadFrom(pageUrl(path));
        EXPECT_TRUE(answer.ok()) << path;
        return answer.ok() ? answer.value().data : std::string();
    }
    // On a body that is not a JSON array the test fails and an empty array comes back, so size
    // checks after it fail too.
    Array listing() const {
        const auto list = JSONValue(get(m_page.listPath));
        if (!list || !list->asArray()) {
            ADD_FAILURE() << "the listing is no JSON array";
            return {};
        }
        return list->toArray();
    }
    std::vector<std::string> logLines() const {
        std::lock_guard lock(m_logMutex);
        return m_logLines;
    }

    UploadPage m_page = viewerPrinting;
    QTemporaryDir m_dir;
    std::unique_ptr<ServicesApp> m_app;
    CurlTransport m_transport;
    // Resolves no role: every request here goes through a full URL with postFormTo or
    // downloadFrom.
    ServerConnection m_connection{m_transport, HostDirectory([](std::string_view) { return std::nullopt; })};
    // mutable so the const logLines can lock it.
    mutable std::mutex m_logMutex;
    std::vector<std::string> m_logLines;
};

class EveryUploadPage : public UploadPagesTest, public ::testing::WithParamInterface<UploadPage> {
protected:
    void SetUp() override {
        m_page = GetParam();
        UploadPagesTest::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(Hosts, EveryUploadPage,
                         ::testing::Values(viewerPrinting, itemPrinting, receiptPrinting),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EveryUploadPage, KeepsTheUploadedBytesAndListsThem) {
    // The body holds every byte value and a line shaped like a multipart boundary, so any change
    // in how the form is split or stored would alter the downloaded bytes.
    std::string pdf = "%PDF-1.4\n";
    for (int i = 0; i < 256; ++i)
        pdf += static_cast<char>(i); // every byte value, including NUL and CR LF
    pdf += "\r\n--0xSbGiHwHaDfJwS\r\n%%EOF";
    EXPECT_EQ(post({FormField::text("UID", "device-7"), FormField::file("myFile", "printOut.pdf", pdf)}),
              "1");
    EXPECT_EQ(post({FormField::text("UID", "device-8"), FormField::file("myFile", "printOut.pdf", "%PDF-2")}),
              "1");

    const Array uploads = listing();
    // The listing keeps upload order: device-7 first, device-8 second.
    ASSERT_EQ(uploads.size(), 2u);
    const Dictionary& first = uploads[0].toDictionary();
    EXPECT_EQ(first.find("name")->toString(), "printOut.pdf");
    EXPECT_EQ(first.find("UID")->toString(), "device-7");
    EXPECT_EQ(first.find("size")->description().value_or(""), std::to_string(pdf.size()));
    // time is a Unix time in seconds, checked only to be above 1,700,000,000.
    EXPECT_GT(std::stoll(first.find("time")->description().value_or("")), 1'700'000'000);
    EXPECT_EQ(uploads[1].toDictionary().find("UID")->toString(), "device-8");

    // The listing's id appended to the listing path downloads the exact stored bytes.
    EXPECT_EQ(get(m_page.listPath + "/" + first.find("id")->description().value_or("")), pdf);
}

TEST_P(EveryUploadPage, UploadsAboveTheirLimitOrPastTheQuotaAreRefusedWithAnHttpError) {
    m_app->stop();
    ServicesOptions options;
    // Limit is per upload, quota is the total across uploads.
    options.uploadLimit = 1000;
    options.uploadQuota = 2500;
    start(options);
    // Trace: 1000 stored (1000 used), 1001 refused with 413, 1000 stored (2000 used), 501 is more
    // than the 500 left so 507, 500 stored (2500 used), then 1 byte gets 507; three uploads end up
    // listed.
    const struct {
        const char* name;
        std::size_t size;
        int status;
        const char* answer;
    } cases[] = {
        {"at the upload limit", 1000, 200, "1"},    {"one byte above it", 1001, 413, "0"},
        {"again at the limit", 1000, 200, "1"},     {"more than the quota has left", 501, 507, "0"},
        {"what the quota has left", 500, 200, "1"}, {"anything once it is used up", 1, 507, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpAnswer answer =
            postForStatus({FormField::text("UID", "device-7"),
                           FormField::file("myFile", "printOut.pdf", std::string(c.size, 'p'))});
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.answer);
    }
    EXPECT_EQ(listing().size(), 3u);
}

TEST_P(EveryUploadPage, RefusesAFormWithoutTheFile) {
    struct Case {
        const char* name;
        std::vector<FormField> fields;
    };
    // Each form either lacks a file field named myFile or gives a file name that is not UTF-8 or
    // is 256 bytes long; all must get 400 with body "0" and store nothing.
    const Case cases[] = {
        {"no fields", {}},
        {"only the device", {FormField::text("UID", "device-7")}},
        {"file under another name", {FormField::file("upload", "printOut.pdf", "%PDF")}},
        {"myFile as text", {FormField::text("myFile", "%PDF")}},
        {"a file name that is not UTF-8", {FormField::file("myFile", "print\xff\xfeOut.pdf", "%PDF")}},
        {"a file name of a lone continuation byte", {FormField::file("myFile", "\x80.pdf", "%PDF")}},
        {"a file name too long", {FormField::file("myFile", std::string(256, 'n'), "%PDF")}},
    };
    for (const Case& c : cases) {
        const HttpAnswer answer = postForStatus(c.fields);
        EXPECT_EQ(answer.status, 400) << c.name;
        EXPECT_EQ(answer.body, "0") << c.name;
    }
    EXPECT_TRUE(listing().empty());
}

TEST_F(UploadPagesTest, AStoredNameThatIsNotUtf8IsLeftOutOfTheListNotTheOthers) {
    // Posts to the login page on the service host; the listing under /eventPlanner/uploads then
    // shows these uploads, so this path stores them too.
    const auto post = [&](const std::string& name) {
        return m_connection.postFormTo(m_app->server().baseUrl(HostRole::ServiceHost) +
                                           "/eventPlanner/login.php",
                                       {FormField::file("myFile", name, "%PDF-1.4")});
    };
    ASSERT_TRUE(post("before.pdf").ok());
    {
        // A record an earlier version kept, written beside the running simulator.
        std::string error;
        // Opens the same database file as the running app with a 1 MiB (1 << 20) quota; the
        // enclosing scope closes it before the next post.
        auto store = UploadStore::open(std::filesystem::path(m_dir.path().toStdString()) / "uploads.sqlite3",
                                       1 << 20, &error);
        ASSERT_TRUE(store) << error;
        ASSERT_EQ(store->store("device-7", "bad\xff.pdf", "%PDF").outcome,
                  UploadStore::Stored::Outcome::Stored);
    }
    ASSERT_TRUE(post("after.pdf").ok());
    const auto list =
        m_connection.downloadFrom(m_app->server().baseUrl(HostRole::ServiceHost) + "/eventPlanner/uploads");
    ASSERT_TRUE(list.ok());
    const auto uploads = JSONValue(list.value().data);
    ASSERT_TRUE(uploads && uploads->isArray()) << list.value().data;
    // Three records are stored but only two are listed: the one with a non-UTF-8 name is dropped
    // while order is kept.
    ASSERT_EQ(uploads->toArray().size(), 2u);
    EXPECT_EQ(uploads->toArray()[0]["name"], Value("before.pdf"));
    EXPECT_EQ(uploads->toArray()[1]["name"], Value("after.pdf"));
}

TEST_P(EveryUploadPage, UnknownUploadsAreNotFound) {
    // Nothing was uploaded, so "1" is unknown; non-numeric, negative and overflowing ids must all
    // give an HTTP error rather than another transport failure.
    for (const char* id : {"1", "x", "-1", "99999999999999999999"}) {
        const auto answer = m_connection.downloadFrom(pageUrl(m_page.listPath + "/" + id));
        ASSERT_FALSE(answer.ok()) << id;
        EXPECT_EQ(answer.failure().kind, TransportErrorKind::HttpError);
    }
}

TEST_P(EveryUploadPage, LogNamesTheUploadWithoutItsValues) {
    post(
        {FormField::text("UID", "secret-device-id"), FormField::file("myFile", "printOut.pdf", "%PDF-body")});
    bool logged = false;
    for (const std::string& line : logLines()) {
        EXPECT_EQ(line.find("secret-device-id"), std::string::npos) << line;
        EXPECT_EQ(line.find("%PDF-body"), std::string::npos) << line;
        // At least one log line must name the endpoint path, while no line may carry a field value
        // or the file contents.
        logged = logged || line.find(m_page.upload->path) != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(UploadPagesTest, EachHostListsOnlyItsOwnUploads) {
    // m_page changes after SetUp; pageUrl and listing read it on each call.
    m_page = itemPrinting;
    EXPECT_EQ(post({FormField::text("UID", "device-7"), FormField::file("myFile", "printOut.pdf", "%PDF-1")}),
              "1");
    EXPECT_EQ(listing().size(), 1u);
    m_page = viewerPrinting;
    EXPECT_TRUE(listing().empty());
}

/// A kiosk's content page viewer whose service host is the simulator.
struct Kiosk {
    // The settings hold the simulator's base URL under ServiceHost, so the viewer's connection
    // sends prints there.
    Kiosk(Transport& kioskTransport, const std::string& serviceHost)
        : transport(kioskTransport) {
        stores.settings.setObject(serviceHost, "ServiceHost");
    }

    Transport& transport;
    test::KioskStores stores;
    test::ManualScheduler scheduler;
    QtPdfPageWriter pdfWriter;
    test::RecordingAlerts alerts;
    // Members are built in declaration order, so connection and viewer only use members declared
    // above them.
    ServerConnection connection{transport, stores.hosts()};
    ContentStore webpages = stores.content.webpagesStore();
    PopViewController viewer{{scheduler, stores.settings, webpages, stores.bundle, stores.identity,
                              connection, pdfWriter, stores.dir.temporaryPath(), &alerts}};
};

TEST_F(UploadPagesTest, ContentPageViewerPrintsToTheServiceHost) {
    Kiosk kiosk(m_transport, m_app->server().baseUrl(HostRole::ServiceHost));
    // The alert is checked right after these calls, so the print job must finish within them here.
    kiosk.viewer.printBtnClick();
    kiosk.viewer.pageRendered(QVariant::fromValue(Image::filled(1000, 1700, 0xff808080)));

    // listing uses m_page, which is still viewerPrinting, the service host's page.
    ASSERT_EQ(kiosk.alerts.alerts().size(), 1u);
    EXPECT_EQ(kiosk.alerts.alerts()[0].message, "Thank You, Print job submitted");
    const Array uploads = listing();
    ASSERT_EQ(uploads.size(), 1u);
    const Dictionary& upload = uploads[0].toDictionary();
    EXPECT_EQ(upload.find("name")->toString(), "printOut.pdf");
    EXPECT_EQ(upload.find("UID")->toString(), kiosk.stores.identity.getDeviceID());
    const std::string pdf = get(m_page.listPath + "/" + upload.find("id")->description().value_or(""));
    EXPECT_TRUE(pdf.starts_with("%PDF"));
    // The listed size must equal the length of the downloaded PDF.
    EXPECT_EQ(upload.find("size")->description(), std::to_string(pdf.size()));
}

TEST_F(UploadPagesTest, ViewerReportsANetworkErrorWhenTheServiceHostIsDown) {
    Kiosk kiosk(m_transport, m_app->server().baseUrl(HostRole::ServiceHost));
    // The app is stopped after the kiosk learned its URL, so the print request fails at the
    // network.
    m_app->stop();
    kiosk.viewer.printRenderedPage(Image::filled(200, 100, 0xff808080));
    ASSERT_EQ(kiosk.alerts.alerts().size(), 1u);
    EXPECT_EQ(kiosk.alerts.alerts()[0].message, "There was a network error\n\nPlease try again");
    // Even on failure the viewer removes its temporary print file.
    EXPECT_EQ(QDir(kiosk.stores.dir.temporaryPath()).entryList(QDir::Files).size(), 0)
        << "a print file never outlives its job";
}

} // namespace
