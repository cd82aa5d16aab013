#include "CurlTransport.h"
#include "DemoSite.h"
#include "ServicesApp.h"
#include "foundation/FormField.h"
#include "foundation/JsonConvenience.h"
#include "net/ServerConnection.h"

#include <httplib.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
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
        ASSERT_TRUE(m_dir.isValid());
        ServicesOptions options;
        options.dataDir = m_dir.path().toStdString();
        options.benchPictures = benchPictures;
        m_app = std::make_unique<ServicesApp>(options, RequestLog([this](const std::string& line) {
                                                  std::lock_guard lock(m_logMutex);
                                                  m_logLines.push_back(line);
                                              }));
        const auto error = m_app->start();
        ASSERT_FALSE(error) << *error;
        m_connection = std::make_unique<ServerConnection>(
            m_transport, HostDirectory([this](std::string_view key) {
                for (const HostRole role : allHostRoles) {
                    if (hostRoleSettingsKey(role) == key) {
                        return std::optional(m_app->server().baseUrl(role));
                    }
                }
                return std::optional<std::string>();
            }));
    }

    std::string post(const std::string& path, const std::vector<FormField>& fields) const {
        const auto answer = m_connection->postForm(HostRole::CheckOutHost, path, fields);
        EXPECT_TRUE(answer.ok()) << path;
        return answer.ok() ? answer.value() : std::string();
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

    std::string download(const std::string& path) const {
        const auto bytes = m_connection->download(HostRole::CheckOutHost, path);
        EXPECT_TRUE(bytes.ok()) << path;
        return bytes.ok() ? bytes.value().data : std::string();
    }

    int statusOf(HostRole role, const std::string& method, const std::string& path) const {
        httplib::Client client("127.0.0.1", m_app->server().port(role));
        const auto result = method == "GET" ? client.Get(path) : client.Post(path, "", "text/plain");
        return result ? result->status : -1;
    }

    std::vector<std::string> logLines() {
        std::lock_guard lock(m_logMutex);
        return m_logLines;
    }

    QTemporaryDir m_dir;
    CurlTransport m_transport;
    std::unique_ptr<ServicesApp> m_app;
    std::unique_ptr<ServerConnection> m_connection;
    std::mutex m_logMutex;
    std::vector<std::string> m_logLines;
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
    const Array& rooms = menu.toArray()[6]["SubMenu"].toArray();
    ASSERT_FALSE(rooms.empty());
    for (const Value& room : rooms) {
        EXPECT_EQ(room["DetailTitle2"].toString().rfind("$ ", 0), 0u) << room["DetailTitle2"].toString();
    }
    const std::string contentHost = m_app->server().baseUrl(HostRole::ServiceHost) + "/ec/demo/";
    for (std::size_t item = 0; item < 7; ++item) {
        const Value& entries = menu.toArray()[item]["SubMenu"];
        ASSERT_TRUE(entries.isArray()) << item;
        for (const Value& entry : entries.toArray()) {
            for (const char* key : {"SimpleTitle", "DetailTitle1", "DetailTitle2", "Image", "Content"}) {
                EXPECT_TRUE(entry[key].isString()) << key;
            }
            EXPECT_TRUE(entry["ImageArray"].isArray());
            EXPECT_EQ(entry["Content"].toString().rfind(contentHost, 0), 0u) << entry["Content"].toString();
        }
    }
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
        EXPECT_EQ(post("/menu/menuInputAuto.php", fields), "0");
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
        EXPECT_EQ(post(std::string(area) + "imageInput.php", {FormField::text("MenuName", site)}), "0");
    }
}

TEST_F(ServicesPages, UnknownPicturesGetA404Page) {
    for (const std::string& path :
         {"/menu/images/" + site + "/missing.png", std::string("/menu/images/No-Site/spa.png"),
          "/foodMenu/images/" + site + "/spa.png", "/menu/images/" + site}) {
        EXPECT_EQ(statusOf(HostRole::CheckOutHost, "GET", path), 404) << path;
        httplib::Client client("127.0.0.1", m_app->server().port(HostRole::CheckOutHost));
        const auto page = client.Get(path);
        ASSERT_TRUE(page) << path;
        EXPECT_NE(page->body.find("404 Not Found"), std::string::npos) << path;
        EXPECT_FALSE(m_connection->download(HostRole::CheckOutHost, path).ok()) << "a 404 is a failed download";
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
    httplib::Client client("127.0.0.1", m_app->server().port(HostRole::CheckOutHost));
    const auto result = client.Post("/menu/menuDLAuto.php", "--0xSbGiHwHaDfJwS\r\ngarbage",
                                    "multipart/form-data; boundary=0xSbGiHwHaDfJwS");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400);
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
            const auto page = m_connection->downloadFrom(entry["Content"].toString());
            ASSERT_TRUE(page.ok());
            const std::string& html = page.value().data;
            EXPECT_NE(html.find("window.print()"), std::string::npos);
            EXPECT_NE(html.find("src=\"images/" + entry["Image"].toString() + "\""), std::string::npos);
            const std::string pictureUrl = m_app->server().baseUrl(HostRole::ServiceHost) +
                                           "/ec/demo/images/" + entry["Image"].toString();
            const auto picture = m_connection->downloadFrom(pictureUrl);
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
    const auto lines = logLines();
    bool named = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        named |= line.find("/menu/settingsInputAuto.php") != std::string::npos &&
                 line.find("txtAdminPassword=" + std::to_string(secret.size()) + "B") != std::string::npos;
    }
    EXPECT_TRUE(named) << "the exchange is logged with its field names and sizes";
}

TEST_F(ServicesPages, BenchSiteNamesTheRequestedNumberOfDistinctPngPicturesAllPresent) {
    m_app->stop();
    m_app.reset();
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
