/*
 * Seeds the simulator's stores with the demo hotel and the benchmark site. seedIfEmpty writes the
 * demo main menu, settings and food menu as JSON at the fixed seedTime, and stores a generated PNG
 * for every picture name found in them. The other seed functions fill the service order, dining,
 * check-in and print job stores from their demo tables. The IfEmpty functions leave a store that
 * already holds data alone and report success; a failed write gives false.
 */
#include "DemoSite.h"

#include "DemoCheckIns.h"
#include "DemoDiningService.h"
#include "DemoFoodMenu.h"
#include "DemoMenu.h"
#include "DemoPrintJobs.h"
#include "DemoServiceDay.h"
#include "PictureMaker.h"
#include "json/JsonConvenience.h"

#include <random>

namespace hallwise::services {

namespace {

constexpr int benchItemCount = 8;

// The password is ten picks from a 32-character alphabet, drawn with std::random_device, giving
// 32^10 = 2^50 possible passwords.
std::string randomPassword() {
    constexpr std::string_view alphabet = "abcdefghijkmnpqrstuvwxyz23456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string password;
    for (int i = 0; i < 10; ++i) {
        password += alphabet[pick(device)];
    }
    return password;
}

// Walks arrays and dictionaries depth first. A string under Image or BackgroundImage is a picture
// name; any other member except Phone is searched further, and any other value ends the walk. The
// set drops duplicates.
void collectPictureNames(const Value& value, std::set<std::string>& names) {
    if (const Array* array = value.asArray()) {
        for (const Value& element : *array) {
            collectPictureNames(element, names);
        }
        return;
    }
    const Dictionary* record = value.asDictionary();
    if (!record) {
        return;
    }
    for (const auto& [key, member] : *record) {
        if ((key == "Image" || key == "BackgroundImage") && member.isString()) {
            names.insert(member.toString());
        } else if (key != "Phone") {
            collectPictureNames(member, names);
        }
    }
}

std::string benchPictureName(int index) {
    std::string number = std::to_string(index + 1);
    // Pads the one-based number to four digits: index 0 gives bench_0001.png, and index 12344
    // gives bench_12345.png with no padding.
    return "bench_" + std::string(number.size() < 4 ? 4 - number.size() : 0, '0') + number + ".png";
}

} // namespace

Value DemoSite::settings() {
    return Dictionary{{"txtHotelName", "demo"},
                      {"txtAdminPassword", randomPassword()},
                      {"switchRevealPassword", "0"},
                      {"imgBackground", "lobby_bg.png"},
                      {"imgHotelTitle", "hotelname_0.png"},
                      {"txtCheckoutDelay", "72"},
                      {"txtMainTopTitle", "Welcome to Zede Dezur"},
                      {"txtDiningTopTitle", "In Room Dining at Zede Dezur"},
                      {"txtBarTopTitle", "The Brass Bar"},
                      {"topMiniBarTopTitle", "Your Mini Bar"}};
}

std::set<std::string> DemoSite::pictureNames(const Value& records) {
    std::set<std::string> names;
    collectPictureNames(records, names);
    return names;
}

bool DemoSite::seedIfEmpty(SiteDatabase& database) {
    // Any existing site counts as seeded. A result of true means nothing failed, not that
    // something was written.
    if (database.hasAnySite()) {
        return true;
    }
    const Value menu = DemoMenu::mainMenu();
    const Value settingsRecord = settings();
    const Value food = DemoFoodMenu::foodMenu();
    std::set<std::string> menuPictures = pictureNames(menu);
    // The settings' background and title pictures are stored in the menu picture area, along with
    // the menu's own pictures.
    menuPictures.insert(
        {settingsRecord["imgBackground"].toString(), settingsRecord["imgHotelTitle"].toString()});
    // All five writes run inside one inTransaction call. The && chain stops at the first write
    // that returns false, and that false is the result.
    return database.inTransaction([&] {
        return storeContent(database, siteName, ContentKind::MainMenu, menu) &&
               storeContent(database, siteName, ContentKind::Settings, settingsRecord) &&
               storeContent(database, siteName, ContentKind::FoodMenu, food) &&
               storePictures(database, siteName, PictureArea::Menu, menuPictures) &&
               storePictures(database, siteName, PictureArea::FoodMenu, pictureNames(food));
    });
}

bool DemoSite::seedServiceDayIfEmpty(ServiceOrderStore& store, std::int64_t now) {
    if (!store.isEmpty()) {
        return true;
    }
    // Guests are checked in first so that guestInRoom can find the name for each order's room; a
    // room with no guest gives an empty name.
    for (const DemoServiceDay::Guest& guest : DemoServiceDay::guests()) {
        if (!store.checkIn(guest.room, guest.name)) {
            return false;
        }
    }
    for (ServiceOrder& order : DemoServiceDay::orders(now)) {
        order.guestName = store.guestInRoom(order.locationId).value_or("");
        if (!store.add(std::move(order))) {
            return false;
        }
    }
    return true;
}

Value DemoSite::benchMainMenu(int pictureCount) {
    std::vector<Array> entries(benchItemCount);
    // Entries are dealt round robin over the eight items: with pictureCount 20, items 1 to 4 get
    // three entries and items 5 to 8 get two. A count of zero or less leaves every SubMenu empty.
    for (int index = 0; index < pictureCount; ++index) {
        const std::string title = "Bench Entry " + std::to_string(index + 1);
        entries[static_cast<std::size_t>(index % benchItemCount)].push_back(
            Dictionary{{"SimpleTitle", title},
                       {"DetailTitle1", title},
                       {"DetailTitle2", "Benchmark picture " + std::to_string(index + 1)},
                       {"Image", benchPictureName(index)},
                       {"Content", DemoMenu::contentUrl("dining-1")},
                       {"ImageArray", Array{}}});
    }
    Array menu;
    for (int item = 0; item < benchItemCount; ++item) {
        const std::string title = "Bench Item " + std::to_string(item + 1);
        menu.push_back(Dictionary{{"SimpleTitle", title},
                                  {"DetailTitle", title},
                                  {"SubMenu", std::move(entries[static_cast<std::size_t>(item)])},
                                  {"Phone", DemoMenu::phoneList()}});
    }
    return menu;
}

bool DemoSite::seedBenchSite(SiteDatabase& database, int pictureCount) {
    const Value menu = benchMainMenu(pictureCount);
    return database.inTransaction([&] {
        return storeContent(database, benchSiteName, ContentKind::MainMenu, menu) &&
               storePictures(database, benchSiteName, PictureArea::Menu, pictureNames(menu));
    });
}

bool DemoSite::storeContent(SiteDatabase& database, std::string_view site, ContentKind kind,
                            const Value& records) {
    // A record that cannot be written as JSON fails the step before anything is stored.
    const auto text = JSONRepresentation(records);
    return text && database.storeContentAt(site, kind, *text, seedTime);
}

bool DemoSite::storePictures(SiteDatabase& database, std::string_view site, PictureArea area,
                             const std::set<std::string>& names) {
    for (const std::string& name : names) {
        // Pictures already in the area are kept, so a second bench seed only generates the missing
        // ones.
        if (!database.hasPicture(site, area, name) &&
            !database.storePicture(site, area, name, PictureMaker::png(name))) {
            return false;
        }
    }
    return true;
}

bool DemoSite::seedDiningIfEmpty(DiningOrderStore& store, std::int64_t now) {
    // A store that already holds data is left alone and counts as success.
    return !store.isEmpty() || DemoDiningService::seed(store, now);
}

bool DemoSite::seedCheckInsIfEmpty(CheckInStore& store, std::int64_t now) {
    return !store.isEmpty() || DemoCheckIns::seed(store, now);
}

bool DemoSite::seedPrintJobsIfEmpty(PrintJobStore& store, std::int64_t now) {
    if (!store.isEmpty()) {
        return true;
    }
    for (const PrintJob& job : DemoPrintJobs::jobs(now)) {
        if (!store.add(job)) {
            return false;
        }
    }
    return true;
}

} // namespace hallwise::services
