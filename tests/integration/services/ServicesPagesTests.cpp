#include "DemoSite.h"
#include "FormParser.h"
#include "RequestLog.h"
#include "RunningSimulator.h"
#include "forms/FormField.h"
#include "forms/MultipartForm.h"
#include "net/Endpoints.h"
#include "net/ServerConnection.h"
#include "json/JsonConvenience.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace hallwise;
using namespace hallwise::services;

// The simulator's pages, run in this process and reached through the kiosk's own access point and
// CurlTransport; status codes (which the kiosk never examines) are checked with a cpp-httplib client.

namespace {

const std::string site(DemoSite::siteName);
const std::string pngMagic("\x89PNG\r\n\x1a\n", 8);

class ServicesPages : public ::testing::Test {
protected:
    void SetUp() override { startWith(0); }

    void startWith(int benchPictures) {
        ServicesOptions options;
        options.benchPictures = benchPictures;
        const auto error = m_simulator.start(options);
        ASSERT_FALSE(error) << *error;
    }

    const ServerConnection& connection() const { return m_simulator.connection(); }

    std::string post(const std::string& path, const std::vector<FormField>& fields) const {
        const auto answer = connection().postForm(HostRole::CheckOutHost, path, fields);
        EXPECT_TRUE(answer.ok()) << path;
        return answer.ok() ? answer.value() : std::string();
    }

    // A refused form: its status, with the page's "0".
    int refusal(const std::string& path, const std::vector<FormField>& fields) const {
        const EncodedForm form = MultipartForm::encode(fields, FormStyle::Standard);
        const auto answer = m_simulator.sendRaw(HostRole::CheckOutHost, "POST", path, form.contentType,
                                                form.body.value_or(""));
        EXPECT_EQ(answer.body, "0") << path;
        return answer.status;
    }

    std::string check(const std::string& path, const std::string& menuName) const {
        return post(path, {FormField::text("UDID", "device-1"), FormField::text("UpdateTime", "0"),
                           FormField::text("MenuName", menuName)});
    }

    // The update check record of a check page's answer.
    Dictionary record(const std::string& path, const std::string& menuName = site) const {
        const auto answer = JSONValue(check(path, menuName));
        if (!answer || !answer->asArray() || answer->toArray().empty() ||
            !answer->toArray()[0].asDictionary()) {
            ADD_FAILURE() << path << " answered no record";
            return {};
        }
        return answer->toArray()[0].toDictionary();
    }

    Value content(const std::string& path, const std::string& key = "content") const {
        const Dictionary checked = record(path);
        const Value* text = checked.find(key);
        const auto parsed = text && text->isString() ? JSONValue(text->toString()) : std::nullopt;
        EXPECT_TRUE(parsed) << path;
        return parsed.value_or(Value());
    }

    std::string download(const std::string& path, HostRole role = HostRole::CheckOutHost) const {
        const auto bytes = connection().download(role, path);
        EXPECT_TRUE(bytes.ok()) << path;
        return bytes.ok() ? bytes.value().data : std::string();
    }

    int statusOf(HostRole role, const std::string& method, const std::string& path) const {
        return m_simulator.sendRaw(role, method, path, "text/plain", "").status;
    }

    // The service and dining orders and the print uploads as the kiosk and a person read them.
    std::string ordersAndUploads() const {
        const auto orders = connection().post(Endpoints::serviceOrderStatus, {}, {}, FormStyle::Bridge);
        const std::vector<FormField> demoDirectory{FormField::text("dirLocation", "demo")};
        const auto dining = connection().post(Endpoints::diningOrderList, demoDirectory);
        const auto diningItems = connection().post(Endpoints::diningDetailList, demoDirectory);
        const auto uploads = connection().download(HostRole::ServiceHost, "/eventPlanner/uploads");
        const auto printUploads = connection().download(HostRole::PrintServiceHost, "/page2/uploads");
        EXPECT_TRUE(orders.ok() && dining.ok() && diningItems.ok() && uploads.ok() && printUploads.ok());
        return (orders.ok() ? orders.value() : "") + "\n" + (dining.ok() ? dining.value() : "") + "\n" +
               (diningItems.ok() ? diningItems.value() : "") + "\n" +
               (uploads.ok() ? uploads.value().data : "") + "\n" +
               (printUploads.ok() ? printUploads.value().data : "");
    }

    // The check-ins, group check-ins, departures, check-out requests and the staff password.
    std::string frontDesk() const {
        std::string state;
        const std::vector<FormField> everything{FormField::text("location", site),
                                                FormField::text("Location", site),
                                                FormField::text("UpdateTime", "0")};
        for (const Endpoint* list :
             {&Endpoints::checkInList, &Endpoints::groupCheckInList, &Endpoints::departureList,
              &Endpoints::staffPasswordCheck, &Endpoints::checkOutList}) {
            const auto answer = connection().post(*list, everything);
            EXPECT_TRUE(answer.ok()) << list->path;
            state += (answer.ok() ? answer.value() : "") + "\n";
        }
        return state + download("/checkout/requests", HostRole::ServiceHost) + "\n" +
               download("/checkout/failures", HostRole::PropertyServer) + "\n" +
               download("/vexo/demo/folios", HostRole::CheckOutHost);
    }

    test::RunningSimulator m_simulator;
};

std::int64_t updateTimeOf(const Dictionary& record) {
    return record["UpdateTime"].integer().value_or(-1);
}

} // namespace

TEST_F(ServicesPages, MainMenuCheckServesEightItemsWithTheRoomUpgradeItemAndContentOnTheServiceHost) {
    const Dictionary checked = record("/menu/menuDLAuto.php");
    EXPECT_EQ(updateTimeOf(checked), DemoSite::seedTime);
    const Value menu = content("/menu/menuDLAuto.php");
    ASSERT_TRUE(menu.isArray());
    ASSERT_EQ(menu.toArray().size(), 8u);
    EXPECT_FALSE(menu.toArray()[7].toDictionary().contains("SubMenu"));
    // The third item is the one the kiosk offers room upgrades from.
    const Array& rooms = menu.toArray()[2]["SubMenu"].toArray();
    ASSERT_FALSE(rooms.empty());
    for (const Value& room : rooms) {
        EXPECT_EQ(room["DetailTitle2"].toString().rfind("$ ", 0), 0u) << room["DetailTitle2"].toString();
    }
    const std::string contentHost = m_simulator.baseUrl(HostRole::ServiceHost) + "/ec/demo/";
    std::vector<std::string> screenAddresses;
    for (std::size_t item = 0; item < 7; ++item) {
        const Value& entries = menu.toArray()[item]["SubMenu"];
        ASSERT_TRUE(entries.isArray()) << item;
        for (const Value& entry : entries.toArray()) {
            for (const char* key : {"SimpleTitle", "DetailTitle1", "DetailTitle2", "Image", "Content"}) {
                EXPECT_TRUE(entry[key].isString()) << key;
            }
            EXPECT_TRUE(entry["ImageArray"].isArray());
            const std::string& address = entry["Content"].toString();
            if (address.rfind("hallwise://", 0) == 0)
                screenAddresses.push_back(address);
            else
                EXPECT_EQ(address.rfind(contentHost, 0), 0u) << address;
        }
    }
    // The demo menu leads guests to the kiosk screens that have no other guest entry point.
    EXPECT_EQ(screenAddresses,
              (std::vector<std::string>{"hallwise://bar", "hallwise://minibar", "hallwise://remoteprint"}));
}

TEST_F(ServicesPages, SettingsCheckServesTheDownloadedSettingsFields) {
    const Value settings = content("/menu/settingsDLAuto.php", "settingsContent");
    ASSERT_TRUE(settings.isDictionary());
    for (const char* field : {"txtHotelName", "txtAdminPassword", "switchRevealPassword", "imgBackground",
                              "imgHotelTitle", "txtCheckoutDelay", "txtMainTopTitle", "txtDiningTopTitle",
                              "txtBarTopTitle", "topMiniBarTopTitle"}) {
        EXPECT_TRUE(settings[field].isString()) << field;
    }
    EXPECT_EQ(settings["txtHotelName"].toString(), "demo");
    EXPECT_EQ(download("/menu/images/" + site + "/" + settings["imgBackground"].toString()).substr(0, 8),
              pngMagic);
}

TEST_F(ServicesPages, FoodCheckServesThreeListsUsingEveryPictureNamingForm) {
    const Value food = content("/foodMenu/menuDLAuto.php");
    ASSERT_TRUE(food.isArray());
    ASSERT_EQ(food.toArray().size(), 3u);
    const char* prefixes[] = {"arrayAllFoods", "arrayBarFoods", "arrayMiniBarFoods"};
    for (std::size_t list = 0; list < 3; ++list) {
        SCOPED_TRACE(prefixes[list]);
        const Array& categories = food.toArray()[list].toArray();
        ASSERT_EQ(categories.size(), 5u);
        EXPECT_TRUE(categories[0]["BackgroundImage"].isString());
        int pngNames = 0, prefixedNames = 0, otherNames = 0;
        for (const std::string& name : DemoSite::pictureNames(food.toArray()[list])) {
            const bool png = name.size() > 4 && name.substr(name.size() - 4) == ".png";
            pngNames += png;
            prefixedNames += !png && name.rfind("array", 0) == 0;
            otherNames += !png && name.rfind("array", 0) != 0;
        }
        EXPECT_GT(pngNames, 0);
        EXPECT_GT(prefixedNames, 0);
        EXPECT_GT(otherNames, 0);
        for (const Value& category : categories) {
            for (const Value& item : category["SubFood"].toArray()) {
                EXPECT_TRUE(item["Title"].isString());
                EXPECT_TRUE(Decimal(item["Price"].toString()).isWellFormed()) << item["Price"].toString();
            }
        }
    }
}

TEST_F(ServicesPages, EveryPictureTheContentNamesIsServedAsPng) {
    const struct {
        const char* checkPath;
        const char* picturePath;
    } areas[] = {{"/menu/menuDLAuto.php", "/menu/images/"},
                 {"/foodMenu/menuDLAuto.php", "/foodMenu/images/"}};
    for (const auto& area : areas) {
        const auto names = DemoSite::pictureNames(content(area.checkPath));
        ASSERT_GT(names.size(), 10u);
        std::set<std::string> distinct;
        for (const std::string& name : names) {
            const std::string bytes = download(area.picturePath + site + "/" + name);
            EXPECT_EQ(bytes.substr(0, 8), pngMagic) << name;
            distinct.insert(bytes);
        }
        EXPECT_EQ(distinct.size(), names.size()) << "every picture is drawn differently";
    }
}

TEST_F(ServicesPages, UnknownSiteGetsAnEmptyArrayFromEveryCheck) {
    for (const char* path :
         {"/menu/menuDLAuto.php", "/menu/settingsDLAuto.php", "/foodMenu/menuDLAuto.php"}) {
        EXPECT_EQ(check(path, "No-Such-Site"), "[]") << path;
        EXPECT_EQ(post(path, {}), "[]") << path << " without fields";
    }
}

TEST_F(ServicesPages, InputStoresANewVersionWithAStrictlyNewerUpdateTime) {
    const struct {
        const char* inputPath;
        const char* checkPath;
        const char* contentKey;
    } kinds[] = {{"/menu/menuInputAuto.php", "/menu/menuDLAuto.php", "content"},
                 {"/menu/settingsInputAuto.php", "/menu/settingsDLAuto.php", "settingsContent"},
                 {"/foodMenu/menuInputAuto.php", "/foodMenu/menuDLAuto.php", "content"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.inputPath);
        std::int64_t previous = updateTimeOf(record(kind.checkPath));
        for (const char* uploaded : {"[\"first\"]", "{\"second\":2}"}) {
            EXPECT_EQ(post(kind.inputPath,
                           {FormField::text("UDID", "device-1"), FormField::text("content", uploaded),
                            FormField::text("MenuName", site)}),
                      "1");
            const Dictionary checked = record(kind.checkPath);
            EXPECT_EQ(checked[kind.contentKey].toString(), uploaded);
            EXPECT_GT(updateTimeOf(checked), previous);
            previous = updateTimeOf(checked);
        }
    }
}

TEST_F(ServicesPages, InputRefusesWhatItCannotStore) {
    const Dictionary before = record("/menu/menuDLAuto.php");
    const std::vector<std::vector<FormField>> refused{
        {FormField::text("UDID", "d"), FormField::text("content", "not json"),
         FormField::text("MenuName", site)},
        {FormField::text("UDID", "d"), FormField::text("content", "[1"), FormField::text("MenuName", site)},
        {FormField::text("UDID", "d"), FormField::text("content", "[1]")},
        {FormField::text("UDID", "d"), FormField::text("content", "[1]"), FormField::text("MenuName", "")},
        {}};
    for (const auto& fields : refused) {
        EXPECT_EQ(refusal("/menu/menuInputAuto.php", fields), 400);
    }
    EXPECT_EQ(record("/menu/menuDLAuto.php"), before);
}

TEST_F(ServicesPages, PicturesArePutAndFetchedByNameIncludingPercentEncodedOnes) {
    const std::string bytes = pngMagic + std::string("\0\r\n--0xSbGiHwHaDfJwS", 20);
    const std::string name = "tea time é.png";
    for (const char* area : {"/menu/", "/foodMenu/"}) {
        SCOPED_TRACE(area);
        EXPECT_EQ(post(std::string(area) + "imageInput.php",
                       {FormField::text("MenuName", site), FormField::file("image", name, bytes)}),
                  "1");
        EXPECT_EQ(download(std::string(area) + "images/" + site + "/tea%20time%20%C3%A9.png"), bytes);
        EXPECT_EQ(refusal(std::string(area) + "imageInput.php", {FormField::text("MenuName", site)}), 400);
    }
}

TEST_F(ServicesPages, UnknownPicturesGetA404Page) {
    for (const std::string& path :
         {"/menu/images/" + site + "/missing.png", std::string("/menu/images/No-Site/spa.png"),
          "/foodMenu/images/" + site + "/spa.png", "/menu/images/" + site}) {
        SCOPED_TRACE(path);
        const auto answer = m_simulator.sendRaw(HostRole::CheckOutHost, "GET", path, "", "");
        EXPECT_EQ(answer.status, 404);
        EXPECT_NE(answer.body.find("404 Not Found"), std::string::npos);
        const auto kiosk = connection().download(HostRole::CheckOutHost, path);
        ASSERT_FALSE(kiosk.ok()) << "the kiosk takes an error status as a failed download";
        EXPECT_EQ(kiosk.failure().kind, TransportErrorKind::HttpError);
    }
}

TEST_F(ServicesPages, EveryRoleAnswersUnknownPathsWith404) {
    for (const HostRole role : allHostRoles) {
        EXPECT_EQ(statusOf(role, "GET", "/no/such/page.php"), 404) << hostRoleSettingsKey(role);
        EXPECT_EQ(statusOf(role, "POST", "/no/such/page.php"), 404) << hostRoleSettingsKey(role);
    }
    // The content pages belong to the check-out host only.
    EXPECT_EQ(statusOf(HostRole::ServiceHost, "POST", "/menu/menuDLAuto.php"), 404);
}

TEST_F(ServicesPages, MalformedFormsAreRefusedAndTheServerCarriesOn) {
    const auto answer =
        m_simulator.sendRaw(HostRole::CheckOutHost, "POST", "/menu/menuDLAuto.php",
                            "multipart/form-data; boundary=0xSbGiHwHaDfJwS", "--0xSbGiHwHaDfJwS\r\ngarbage");
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(updateTimeOf(record("/menu/menuDLAuto.php")), DemoSite::seedTime);
}

TEST_F(ServicesPages, DemoContentPagesShowTheirEntryWithPictureAndPrintButton) {
    const Value menu = content("/menu/menuDLAuto.php");
    int pages = 0;
    for (const Value& item : menu.toArray()) {
        if (!item["SubMenu"].isArray()) {
            continue;
        }
        for (const Value& entry : item["SubMenu"].toArray()) {
            if (entry["Content"].toString().rfind("hallwise://", 0) == 0)
                continue; // a kiosk screen, not a page
            const auto page = connection().downloadFrom(entry["Content"].toString());
            ASSERT_TRUE(page.ok());
            const std::string& html = page.value().data;
            EXPECT_NE(html.find("window.print()"), std::string::npos);
            EXPECT_NE(html.find("src=\"images/" + entry["Image"].toString() + "\""), std::string::npos);
            const std::string pictureUrl =
                m_simulator.baseUrl(HostRole::ServiceHost) + "/ec/demo/images/" + entry["Image"].toString();
            const auto picture = connection().downloadFrom(pictureUrl);
            ASSERT_TRUE(picture.ok());
            EXPECT_EQ(picture.value().data.substr(0, 8), pngMagic);
            ++pages;
        }
    }
    EXPECT_GT(pages, 20);
    EXPECT_EQ(statusOf(HostRole::ServiceHost, "GET", "/ec/demo/no-such-page.html"), 404);
}

TEST_F(ServicesPages, ConcurrentChecksAndDownloadsAllGetTheirAnswers) {
    const std::string expectedMenu = check("/menu/menuDLAuto.php", site);
    const std::string expectedPicture = download("/menu/images/" + site + "/spa.png");
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 15; ++round) {
                const bool same = (t + round) % 2
                                      ? check("/menu/menuDLAuto.php", site) == expectedMenu
                                      : download("/menu/images/" + site + "/spa.png") == expectedPicture;
                wrong += !same;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ServicesPages, RequestLogNamesFieldsButNeverPrintsAPasswordValue) {
    const std::string secret = "S3cret-Value-4711";
    post("/menu/settingsInputAuto.php",
         {FormField::text("UDID", "d"),
          FormField::text("content", "{\"txtAdminPassword\":\"" + secret + "\"}"),
          FormField::text("MenuName", site), FormField::text("txtAdminPassword", secret),
          FormField::text("password", secret)});
    const auto lines = m_simulator.logLines();
    bool named = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        named |= line.find("/menu/settingsInputAuto.php") != std::string::npos &&
                 line.find("txtAdminPassword=" + std::to_string(secret.size()) + "B") != std::string::npos;
    }
    EXPECT_TRUE(named) << "the exchange is logged with its field names and sizes";
}

TEST_F(ServicesPages, BenchSiteNamesTheRequestedNumberOfDistinctPngPicturesAllPresent) {
    startWith(23);
    const auto answer = JSONValue(check("/menu/menuDLAuto.php", std::string(DemoSite::benchSiteName)));
    ASSERT_TRUE(answer && answer->asArray() && !answer->toArray().empty());
    const auto menu = JSONValue(answer->toArray()[0]["content"].toString());
    ASSERT_TRUE(menu && menu->isArray());
    EXPECT_EQ(menu->toArray().size(), 8u);
    const auto names = DemoSite::pictureNames(*menu);
    EXPECT_EQ(names.size(), 23u);
    for (const std::string& name : names) {
        EXPECT_EQ(name.substr(name.size() - 4), ".png");
        EXPECT_EQ(download("/menu/images/" + std::string(DemoSite::benchSiteName) + "/" + name).substr(0, 8),
                  pngMagic)
            << name;
    }
}

// A request line may carry an absolute address with a user name and password (as sent to a proxy), and
// every part of it comes from the network.
TEST(ServicesRequestLog, LinesCarryNoCredentialsQueryOrControlCharacters) {
    const std::vector<FormPart> fields{{"Room\r\nNumber", std::nullopt, "512"}};
    const std::string line =
        RequestLog::lineFor({HostRole::ServiceHost, "POST",
                             "http://desk:Pier-7@127.0.0.1:8100/form.php?Email=guest", &fields, 200, 1});
    EXPECT_EQ(line, "ServiceHost POST http://127.0.0.1:8100/form.php [Room\\r\\nNumber=3B] -> 200 1B");
}

namespace {

// Bodies no kiosk sends, each under a multipart Content-Type that names the boundary.
std::vector<std::pair<std::string, std::string>> corruptedBodies() {
    const std::string boundary = "0xSbGiHwHaDfJwS";
    const std::string part =
        "--" + boundary + "\r\nContent-Disposition: form-data; name=\"issueId\"\r\n\r\n1\r\n";
    std::mt19937 random(4711);
    std::string noise(4096, '\0');
    for (char& byte : noise) {
        byte = static_cast<char>(random());
    }
    return {
        {"garbage after the delimiter", "--" + boundary + "\r\ngarbage"},
        {"a part cut short", part.substr(0, part.size() - 8)},
        {"no closing delimiter", part},
        {"another boundary in the body",
         "--other\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--other--"},
        {"a part without a name",
         "--" + boundary + "\r\nContent-Disposition: form-data\r\n\r\n1\r\n--" + boundary + "--"},
        {"a header line without a colon", "--" + boundary + "\r\nbroken\r\n\r\n1\r\n--" + boundary + "--"},
        {"headers that never end", "--" + boundary + "\r\nContent-Disposition: form-data; name=\"a\"\r\n1"},
        {"NUL bytes", std::string(64, '\0')},
        {"binary noise", noise},
    };
}

// Field values no kiosk sends, put into every field any page reads.
const std::vector<std::string> badValues{"",
                                         "-1",
                                         "abc",
                                         "99999999999999999999",
                                         "1e3",
                                         " 7",
                                         "7 ",
                                         "0x10",
                                         std::string("\xff\xfe\0\x01", 4),
                                         "'; DROP TABLE service_orders; --",
                                         std::string(5000, '9')};
const std::vector<std::string> readFieldNames{
    "A888",       "UDID",         "UID",          "MenuName",    "UpdateTime", "content",     "issueId",
    "locationId", "comment",      "priority",     "status",      "actionTime", "assignedID",  "assignedLogin",
    "trade",      "login",        "password",     "id",          "email",      "from",        "subject",
    "message",    "serviceType",  "roomNumber",   "guestName",   "request",    "location",    "dirLocation",
    "strType",    "restaurantID", "retaurantID",  "destination", "orderID",    "description", "qty",
    "amount",     "amountTotal",  "itemID",       "myFile",      "LastName",   "RoomNumber",  "AutoEmail",
    "Location",   "B888",         "groupDisplay", "firstname",   "lastname",   "room",        "notes",
    "type",       "whatToDo",     "theFile",      "theFileCC",   "theFileID",  "nameFirst1",  "smoking"};
// The fields of the check-out board's pages.
const std::vector<std::string> checkOutFieldNames{
    "ID",           "RequestType", "CheckoutStatus",  "RoomBillStatus", "XI",
    "XB",           "Subject",     "toAddress",       "ipademail",      "vip",
    "checkoutOnly", "emailOnFile", "ReservtionNumber"};

// The endpoint's path on the demo site; the picture pages name one of the site's pictures.
std::string demoSitePath(const Endpoint& endpoint) {
    if (endpoint.path == Endpoints::menuPicture.path) {
        return endpoint.pathWith(site, "spa.png");
    }
    if (endpoint.path == Endpoints::foodMenuPicture.path) {
        return endpoint.pathWith(site, "soup.png");
    }
    return endpoint.pathWith(site);
}

} // namespace

TEST_F(ServicesPages, EveryEndpointOfTheKioskIsServedAndSurvivesCorruptedBodiesAndBadValues) {
    const auto keptState = [this] {
        std::string state = ordersAndUploads();
        for (const Endpoint* checkPage :
             {&Endpoints::mainMenuCheck, &Endpoints::settingsCheck, &Endpoints::foodMenuCheck}) {
            state += "\n" + check(std::string(checkPage->path), site);
        }
        return state + "\n" + frontDesk();
    };
    const std::string before = keptState();
    for (const Endpoint& endpoint : Endpoints::all) {
        SCOPED_TRACE(endpoint.path);
        const std::string path = demoSitePath(endpoint);
        const auto empty =
            m_simulator.sendRaw(endpoint.role, std::string(endpoint.method), path, "text/plain", "");
        EXPECT_EQ(empty.body.find("Not Found"), std::string::npos)
            << "every endpoint of the kiosk has its page";
        EXPECT_LT(empty.status, 500);
        if (endpoint.method != "POST") {
            continue;
        }
        for (const auto& [name, body] : corruptedBodies()) {
            SCOPED_TRACE(name);
            EXPECT_EQ(m_simulator
                          .sendRaw(endpoint.role, "POST", path,
                                   "multipart/form-data; boundary=0xSbGiHwHaDfJwS", body)
                          .status,
                      400);
        }
        EXPECT_EQ(m_simulator.sendRaw(endpoint.role, "POST", path, "multipart/form-data", "--x--").status,
                  400)
            << "no boundary in the header";
        for (const std::string& value : badValues) {
            SCOPED_TRACE(testing::PrintToString(value.substr(0, 40)));
            std::vector<FormField> fields;
            for (const auto* names : {&readFieldNames, &checkOutFieldNames}) {
                for (const std::string& name : *names) {
                    fields.push_back(FormField::text(name, value));
                }
            }
            for (const FormStyle style : {FormStyle::Standard, FormStyle::Bridge}) {
                const EncodedForm form = MultipartForm::encode(fields, style);
                const auto answer = m_simulator.sendRaw(endpoint.role, "POST", path, form.contentType,
                                                        form.body.value_or(""));
                // Taken, or refused as a request the page does not take; never a failure of the simulator.
                EXPECT_TRUE(answer.status == 200 || (answer.status >= 400 && answer.status < 500))
                    << answer.status;
                EXPECT_LE(answer.body.size(), endpoint.answerLimit) << "an answer within the kiosk's limit";
            }
        }
    }
    // The bell-desk form keeps a mail for any recipient and the content uploads keep the values that are JSON
    // as content of the sites those values name; the orders, the uploads, the demo site's content, its
    // check-ins, departures, check-out requests with their answers, failure reports and folios stay.
    EXPECT_EQ(keptState(), before);
}

TEST_F(ServicesPages, AFormOfTooManyPartsIsRefusedBeforeItIsReadAndItsLogLineStaysShort) {
    const auto formOf = [](std::size_t parts) {
        std::vector<FormField> fields;
        for (std::size_t index = 0; index < parts; ++index) {
            fields.push_back(FormField::text(std::string(300, 'n') + std::to_string(index), ""));
        }
        return MultipartForm::encode(fields, FormStyle::Standard);
    };
    const struct {
        std::size_t parts;
        int status;
    } cases[] = {{FormParser::mostParts, 400}, {FormParser::mostParts + 1, 413}, {100'000, 413}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts);
        const EncodedForm form = formOf(c.parts);
        // The content input refuses a form without its fields as bad input; one of too many parts is too
        // large.
        EXPECT_EQ(m_simulator
                      .sendRaw(HostRole::CheckOutHost, "POST", "/menu/menuInputAuto.php", form.contentType,
                               form.body.value_or(""))
                      .status,
                  c.status);
        const auto lines = m_simulator.logLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_LT(lines.back().size(), 2 * RequestLog::mostFieldsListed * RequestLog::longestQuote)
            << lines.back().substr(0, 200);
    }
}
