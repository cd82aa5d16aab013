/*
 * Drives the kiosk's main screen controller through its opening schedule, menu navigation,
 * carousel, content viewer, staff passwords, feature screens, idle count-down and phone button,
 * all on a manual clock. The fixture builds a MainViewController from an Environment of kiosk
 * stores and recording fakes. build() may run again within one test, replacing the controller, and
 * startAsGuest() and run() script common sequences of taps. FakeScreen produces FeatureScreen
 * registrations whose factories record what they make, receive and lose in a shared record. Time
 * moves only when a test calls scheduler.advance, so each fade and delay is checked to the
 * millisecond, and the flags helpers turn boolean model roles into strings such as "10010000".
 */
#include "menu/MainViewController.h"

#include "FakeBoard.h"
#include "FakeTileMaker.h"
#include "KioskStores.h"
#include "ManualDispatcher.h"
#include "ManualScheduler.h"
#include "QtPdfPageWriter.h"
#include "RecordingAlerts.h"
#include "RecordingBusyView.h"
#include "RecordingTransport.h"
#include "RecordingUrlOpener.h"
#include "RoutingTransport.h"
#include "frontdesk/FrontDeskModes.h"
#include "menu/ContentUpdater.h"
#include "menu/NavMenu.h"
#include "menu/PopViewController.h"
#include "net/ServerConnection.h"
#include "settings/SettingsBundle.h"
#include "settings/SettingsKeys.h"
#include "staff/HallwiseViewController.h"
#include "json/JsonConvenience.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>

#include <string>
#include <vector>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

// The fixture stores this title before each start, so a test can tell whether the controller
// rewrote it.
const QString lobbyTitle = QStringLiteral("Welcome to the Lobby");
// This is the title viewDidLoad writes, and the one the tests below expect after a logout and at
// the administrator level.
const QString defaultTitle = QStringLiteral("Welcome to Hallwise");

// "10010000": one character per flag.
QString flags(const QVariantList& list) {
    // Each value goes through QVariant::toBool, so [true, false, true] gives "101" and an empty
    // list gives an empty string.
    QString text;
    for (const QVariant& flag : list)
        text += flag.toBool() ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// The role's flag of every row of the model, as above.
QString flags(const QAbstractItemModel& model, int role) {
    // Reads the role from column 0 of every row; a model with 8 rows yields an 8-character string.
    QVariantList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.data(model.index(row, 0), role);
    return flags(list);
}

// A front desk that records the modes its mode buttons chose.
class FakeFrontDesk : public QObject, public FrontDeskModes {
    Q_OBJECT
    Q_INTERFACES(hallwise::FrontDeskModes)

public:
    // The vector belongs to a FakeScreen's shared Counts, so the chosen modes stay readable after
    // the controller is deleted.
    explicit FakeFrontDesk(std::vector<Mode>& modes)
        : m_modes(modes) {}
    // Called when a front desk mode button is pressed; ReplacingAndLogoutCloseTheCurrentScreen
    // expects a single CheckIn entry after the check-in button.
    void selectMode(Mode mode) override { m_modes.push_back(mode); }

private:
    std::vector<Mode>& m_modes;
};

// title1 fills both SimpleTitle and DetailTitle1. The tests read it back as the viewer's first
// label line and in the room-upgrade argument.
Value entry(const std::string& title1, const std::string& title2, const std::string& image,
            const std::string& content, Array images = {}) {
    Dictionary record;
    record.insert("SimpleTitle", Value(title1));
    record.insert("DetailTitle1", Value(title1));
    record.insert("DetailTitle2", Value(title2));
    record.insert("Image", Value(image));
    record.insert("Content", Value(content));
    record.insert("ImageArray", Value(std::move(images)));
    return Value(std::move(record));
}

// DetailTitle is the title plus " Details", which the carousel tile shows in top-menu mode ("First
// Details"). With std::nullopt no SubMenu key is written, giving an item with no sub-entries.
Value item(const std::string& title, const std::string& image, std::optional<Array> subMenu) {
    Dictionary record;
    record.insert("SimpleTitle", Value(title));
    record.insert("DetailTitle", Value(title + " Details"));
    record.insert("Image", Value(image));
    if (subMenu)
        record.insert("SubMenu", Value(std::move(*subMenu)));
    return Value(std::move(record));
}

// A menu whose first item carries the entries given, whose second has no sub-menu, and whose other
// items have one entry each.
Array menuWithFirstEntries(Array firstEntries) {
    Array menu;
    menu.push_back(item("First", "img-plumora.png", std::move(firstEntries)));
    menu.push_back(item("Second", "img-show.png", std::nullopt));
    // Indices 2 to 7 add six more items, eight in all, matching the eight menu rows the navigation
    // flags expect.
    for (int index = 2; index < 8; ++index) {
        const std::string name = "Item " + std::to_string(index);
        menu.push_back(
            item(name, "missing.png", Array{entry(name + " entry", "", "missing.png", "http://x/")}));
    }
    return menu;
}

// A feature screen whose controllers are counted. The counts outlive the test's locals, since the main
// screen (and the last controller) goes away after them.
struct FakeScreen {
    // Every factory lambda copies the shared_ptr that holds these counts. They therefore stay
    // valid after the FakeScreen, and after the main screen that owns the controllers, are gone.
    struct Counts {
        int made = 0;
        int destroyed = 0;
        int stops = 0; // a board's polls stopped
        // Holds the argument each makeController call received, in call order.
        std::vector<Value> arguments;
        std::vector<FrontDeskModes::Mode> modes; // what a front desk's mode buttons chose
    };

    // A registration with the entry points the kiosk gives the screen of that name.
    FeatureScreen screen(const char* name, const char* interfaceFile) const {
        // Gives each listed screen name its staff icon and swipe option; names not in the map keep
        // the FeatureScreen defaults for both. For example houseClean gets Housekeeping and option
        // 1001, the option the swipe-menu tests open.
        static const std::map<std::string_view, std::pair<std::optional<StaffAction>, int>> entryPoints{
            {FeatureScreen::Names::checkInOut, {StaffAction::CheckInOut, 1000}},
            {FeatureScreen::Names::houseClean, {StaffAction::Housekeeping, 1001}},
            {FeatureScreen::Names::bellDesk, {StaffAction::BellDesk, 1002}},
            {FeatureScreen::Names::dining, {std::nullopt, 1003}},
            {FeatureScreen::Names::managerStatus, {StaffAction::EventPlanner, 0}},
        };
        // Names listed here are restricted to staff or to the administrator; any other name keeps
        // FeatureScreen's default access.
        static const std::map<std::string_view, FeatureScreen::Access> staffScreens{
            {FeatureScreen::Names::managerStatus, FeatureScreen::Access::Staff},
            {FeatureScreen::Names::serviceStatus, FeatureScreen::Access::Staff},
            {FeatureScreen::Names::serviceEmail, FeatureScreen::Access::Administrator},
        };
        FeatureScreen screen;
        screen.name = QLatin1String(name);
        screen.interfaceFile = QLatin1String(interfaceFile);
        if (const auto entry = entryPoints.find(name); entry != entryPoints.end()) {
            screen.staffIcon = entry->second.first;
            screen.swipeOption = entry->second.second;
        }
        if (const auto access = staffScreens.find(name); access != staffScreens.end())
            screen.access = access->second;
        // Only the check-in/out screen gets a FakeFrontDesk that takes mode selections. Only the
        // service-status board gets a FakeBoard that counts stopped polls. All other screens get a
        // plain QObject.
        const bool frontDesk = screen.name == QLatin1String(FeatureScreen::Names::checkInOut);
        const bool board = screen.name == QLatin1String(FeatureScreen::Names::serviceStatus);
        // counts is captured by value, a copy of the shared_ptr, so the factory keeps working even
        // when it is called after this FakeScreen is gone.
        screen.makeController = [counts = counts, frontDesk, board](const Value& argument) {
            ++counts->made;
            counts->arguments.push_back(argument);
            std::unique_ptr<QObject> controller =
                frontDesk ? std::unique_ptr<QObject>(std::make_unique<FakeFrontDesk>(counts->modes))
                : board   ? std::make_unique<test::FakeBoard>(counts->stops)
                          : std::make_unique<QObject>();
            // Each controller made reports its destruction into the shared counts; the connection
            // is per controller, so two made and one deleted reads 2 and 1.
            QObject::connect(controller.get(), &QObject::destroyed, [counts] { ++counts->destroyed; });
            return controller;
        };
        return screen;
    }
    int made() const { return counts->made; }
    int stops() const { return counts->stops; }
    // Released controllers go after the events of the turn.
    int destroyed() const {
        // Controllers are released by deferred deletion. Flushing DeferredDelete events here lets
        // a test read the count without running an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return counts->destroyed;
    }
    const std::vector<Value>& arguments() const { return counts->arguments; }
    const std::vector<FrontDeskModes::Mode>& modes() const { return counts->modes; }

    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
};

// A main screen over a kiosk's stores on a temporary folder, with a manual clock and recording fakes.
class MainViewControllerTest : public ::testing::Test, protected test::KioskStores {
protected:
    // Loads the defaults of the bundled Settings.bundle, points ServiceHost at a local address and
    // replaces the top title with lobbyTitle, all before any controller is built.
    MainViewControllerTest() {
        SettingsBundle(test::sourceDir() + "/resources/Settings.bundle").initUserDefaults(settings);
        settings.setObject(Value("http://127.0.0.1:9/site"), "ServiceHost");
        settings.setObject(Value(lobbyTitle.toStdString()), SettingsKeys::MainTopTitle);
    }

    // Each call builds a new controller over the same stores and fakes. withPortal false leaves
    // makeInternalPortal empty, which the portal test uses to check that its icon then becomes
    // unavailable. The pop view factory builds a real PopViewController over the fixture's
    // connection, PDF writer and temporary folder.
    MainViewController& build(bool withPortal = true, ContentUpdater* updater = nullptr) {
        // The trailing nullptr and empty braces stand for the updater and the three factories,
        // which are filled in below.
        MainViewController::Environment environment{settings,  content, bundle,   identity,  navMenu,
                                                    scheduler, alerts,  busyView, urlOpener, tileMaker,
                                                    codec,     nullptr, {},       {},        {}};
        environment.updater = updater;
        environment.makePopView = [this] {
            return std::make_unique<PopViewController>(
                PopViewController::Environment{scheduler, settings, webpages, bundle, identity, connection,
                                               pdfWriter, dir.temporaryPath(), &alerts});
        };
        if (withPortal)
            environment.makeInternalPortal = [] { return std::make_unique<QObject>(); };
        environment.makeHallwiseScreen = [this] {
            return std::make_unique<HallwiseViewController>(scheduler);
        };
        // Assigning replaces any previous controller; the new one is constructed before the old
        // one is deleted.
        controller = std::make_unique<MainViewController>(std::move(environment));
        return *controller;
    }

    // Builds, starts and lets the opening schedule run out (3 s); the staff member then logs out.
    MainViewController& startAsGuest() {
        // The opening schedule has run out at 3 s, when the left bar is shown.
        build().viewDidLoad();
        scheduler.advance(3s);
        // viewDidLoad wrote the default title, so lobbyTitle is written back before the logout.
        settings.setObject(Value(lobbyTitle.toStdString()), SettingsKeys::MainTopTitle);
        // At the concierge level the logo button asks whether to exit; answer 1 accepts, which
        // leaves the controller at the guest level.
        alerts.queueAnswer(1);
        controller->vantorelBtnClick();
        return *controller;
    }

    void typePassword(const QString& typed) {
        // At the guest level the logo button asks for a password; the queued answer presses button
        // 1 with the typed text.
        alerts.queueAnswer(1, typed);
        controller->vantorelBtnClick();
    }

    // Long enough for every fade, delayed reload and carousel move.
    void settle() { scheduler.advance(2s); }

    // Steps: "L<n>" left bar button n, "T<n>" top menu entry n, "N<tag>" any tag, "H" home, "X" sliding
    // menu, "S<n>" the carousel's tile n is tapped, "R<n>" sub-menu row n.
    void run(const std::vector<std::string>& steps) {
        // Each step's letter picks the call and the rest is a number. For example "L3" presses tag
        // 103, "T4" tag 204 and "N300" tag 300; steps of one letter get 0. After every step
        // settle() lets fades and delayed reloads finish.
        for (const std::string& step : steps) {
            const int number = step.size() > 1 ? std::stoi(step.substr(1)) : 0;
            switch (step[0]) {
            case 'L':
                controller->navBtnClick(100 + number);
                break;
            case 'T':
                controller->navBtnClick(200 + number);
                break;
            case 'N':
                controller->navBtnClick(number);
                break;
            case 'H':
                controller->homeBtnClick();
                break;
            case 'X':
                controller->slideBtnClick();
                break;
            case 'S':
                controller->flowCoverDidSelect(controller->carousel()->view(), number);
                break;
            case 'R':
                controller->tableViewSubMenuDidSelectRow(number);
                break;
            default:
                // FAIL returns from run at once, skipping the remaining steps.
                FAIL() << "unknown step " << step;
            }
            settle();
        }
    }

    test::ManualScheduler scheduler;
    test::RecordingAlerts alerts;
    test::RecordingBusyView busyView;
    test::RecordingUrlOpener urlOpener;
    test::FakeTileMaker tileMaker;
    test::RecordingTransport transport;
    // A server connection over the recording transport, handed to every pop view that is built.
    ServerConnection connection{transport, hosts()};
    QtPdfPageWriter pdfWriter;
    ContentStore webpages = content.webpagesStore();
    // The navigation menu reads the same settings and content as the controller, so
    // setArrayNavMenu in a test changes what the controller shows.
    NavMenu navMenu{settings, content, bundle, codec, identity, hosts()};
    // Declared last so it is destroyed before the fakes and stores its Environment refers to.
    std::unique_ptr<MainViewController> controller;
};

// Right after viewDidLoad, with no time passed, the default title is written to settings and the
// bar, and the idle timer is disabled. The level is Concierge with all nine staff icons hidden,
// nothing is shown in the menu or carousel, and the bundled menu gives eight rows starting with
// Dining.
TEST_F(MainViewControllerTest, StartWritesTheTitleAndOpensTheConciergeLevelWithoutIcons) {
    MainViewController& main = build();
    main.viewDidLoad();

    EXPECT_EQ(settings.stringForKey(SettingsKeys::MainTopTitle), defaultTitle.toStdString());
    EXPECT_EQ(main.bars()->lblTopBar(), defaultTitle);
    EXPECT_TRUE(main.idleTimerDisabled());
    EXPECT_EQ(main.staffLevel(), int(StaffLevel::Concierge));
    EXPECT_EQ(flags(*main.staffIcons(), StaffIconsModel::ShownRole), "000000000");
    EXPECT_EQ(main.showIndex(), -1);
    EXPECT_EQ(main.flowShowIndex(), -1);
    EXPECT_EQ(main.menuEntries()->rowCount(), 8);
    EXPECT_EQ(main.menuEntries()->title(0), "Dining");
    EXPECT_EQ(settings.stringForKey(SettingsKeys::CheckoutHotelName), "demo");
    EXPECT_TRUE(main.userInteractionEnabled());
}

TEST_F(MainViewControllerTest, OpeningScheduleShowsEachPieceOnTime) {
    struct Row {
        int atMs;
        bool welcome, hotelName, productTitle;
        int showIndex;
        bool bottomBar, hallwise, leftBar;
    };
    // Each milestone is checked at its time and one millisecond before. Welcome appears at 100 ms,
    // the hotel name at 500, the product title with item 0 shown at 1500, the bottom bar at 2000,
    // the swipe menu at 2500 and the left bar at 3000. The top bar stays hidden and the opening
    // graphics shown throughout.
    const Row rows[] = {
        {0, false, false, false, -1, false, false, false},
        {99, false, false, false, -1, false, false, false},
        {100, true, false, false, -1, false, false, false},
        {499, true, false, false, -1, false, false, false},
        {500, true, true, false, -1, false, false, false},
        {1499, true, true, false, -1, false, false, false},
        {1500, true, true, true, 0, false, false, false},
        {1999, true, true, true, 0, false, false, false},
        {2000, true, true, true, 0, true, false, false},
        {2499, true, true, true, 0, true, false, false},
        {2500, true, true, true, 0, true, true, false},
        {2999, true, true, true, 0, true, true, false},
        {3000, true, true, true, 0, true, true, true},
    };
    MainViewController& main = build();
    const FakeScreen bellDesk;
    // This registration gives the swipe menu an option, so it appears at 2500 ms; the swipe-menu
    // test further down shows it stays hidden without one.
    main.registerFeatureScreen(bellDesk.screen(FeatureScreen::Names::bellDesk, "BellDeskView"));
    main.viewDidLoad();
    int now = 0;
    for (const Row& row : rows) {
        // Advances only the difference, e.g. from 99 to 100 ms by 1 ms, so the clock lands on each
        // row's time.
        scheduler.advance(std::chrono::milliseconds(row.atMs - now));
        now = row.atMs;
        SCOPED_TRACE(row.atMs);
        EXPECT_EQ(main.bars()->welcomeShown(), row.welcome);
        EXPECT_EQ(main.bars()->hotelNameShown(), row.hotelName);
        EXPECT_EQ(main.bars()->productTitleShown(), row.productTitle);
        EXPECT_EQ(main.showIndex(), row.showIndex);
        EXPECT_EQ(main.bars()->bottomBarShown(), row.bottomBar);
        EXPECT_EQ(main.swipeMenu()->shown(), row.hallwise);
        EXPECT_EQ(main.bars()->leftBarShown(), row.leftBar);
        EXPECT_FALSE(main.bars()->topBarShown());
        EXPECT_TRUE(main.bars()->openingGraphicsShown());
    }
    // The swipe menu's controller exists once the opening has run.
    EXPECT_NE(main.swipeMenu()->controller(), nullptr);
}

TEST_F(MainViewControllerTest, NavigationFollowsTheTaps) {
    struct Row {
        std::vector<std::string> steps;
        int showIndex;
        bool topMenuBar;
        const char* entryOpen;
        int flowShowIndex;
        const char* blackLabels;
    };
    // Each row starts after the 3 s opening. For "L0", "T4": L0 opens the top menu bar with every
    // entry open, the carousel at 0 and label 0 black. T4 then shows item 4, closes the bar,
    // leaves only entry 4 open and colours labels 0 and 4 black. "T3" alone changes nothing while
    // the top menu bar is closed, and tags 99, 108, 208 and 300 change nothing.
    const Row rows[] = {
        // After the opening the product title has set the shown item to 0.
        {{}, 0, false, "00000000", -1, "00000000"},
        {{"L0"}, -1, true, "11111111", 0, "10000000"},
        {{"L3"}, 3, false, "00010000", 0, "00000000"},
        {{"L7"}, -1, true, "11111111", 0, "10000000"},
        {{"L0", "L5"}, -1, true, "11111111", 0, "00000000"},
        {{"L0", "T4"}, 4, false, "00001000", 0, "10001000"},
        {{"L0", "T7"}, -1, true, "11111111", 7, "00000001"},
        {{"L0", "T4", "L4"}, -1, true, "11111111", 0, "10001000"},
        {{"L0", "T4", "L1"}, 1, false, "01000000", 0, "10001000"},
        {{"L0", "T4", "L7"}, -1, true, "11111111", 0, "10001000"},
        {{"T3"}, 0, false, "00000000", -1, "00000000"},
        {{"N99", "N108", "N208", "N300"}, 0, false, "00000000", -1, "00000000"},
        {{"L0", "S3"}, 3, false, "00010000", 0, "10000000"},
        {{"L0", "S7"}, -1, true, "11111111", 0, "10000000"},
        {{"L3", "R2"}, 3, false, "00010000", 2, "00000000"},
        {{"L3", "H"}, -1, true, "11111111", 0, "10000000"},
        {{"L0", "X"}, -1, true, "11111111", 0, "10000000"},
        {{"L3", "X"}, -1, true, "11111111", 0, "10000000"},
    };
    for (const Row& row : rows) {
        std::string name;
        for (const std::string& step : row.steps)
            name += step + " ";
        SCOPED_TRACE(name);
        // A fresh controller per row, so no earlier row's menu state carries over; the scheduler
        // keeps its time, which each step only advances.
        build().viewDidLoad();
        scheduler.advance(3s);
        run(row.steps);
        EXPECT_EQ(controller->showIndex(), row.showIndex);
        EXPECT_EQ(controller->topMenuBarIsVisible(), row.topMenuBar);
        EXPECT_EQ(flags(*controller->menuEntries(), MenuEntriesModel::OpenRole), row.entryOpen);
        EXPECT_EQ(controller->flowShowIndex(), row.flowShowIndex);
        EXPECT_EQ(flags(*controller->menuEntries(), MenuEntriesModel::LabelBlackRole), row.blackLabels);
        // When a flow index is set, the carousel view has scrolled exactly to it.
        if (row.flowShowIndex >= 0) {
            EXPECT_DOUBLE_EQ(controller->carousel()->view().offset(), row.flowShowIndex);
        }
    }
}

TEST_F(MainViewControllerTest, OpeningTheMenuCoversTheOpeningAndHomeReleasesIt) {
    MainViewController& main = build();
    main.viewDidLoad();
    scheduler.advance(3s);

    run({"L0"});
    // Opening the top menu hides the opening graphics and shows the top bar, with the phone button
    // at alpha 0.8. The graphics are kept until the home button releases them.
    EXPECT_FALSE(main.bars()->openingGraphicsShown());
    EXPECT_TRUE(main.bars()->topBarShown());
    EXPECT_DOUBLE_EQ(main.bars()->homePhoneAlpha(), 0.8);
    EXPECT_TRUE(main.carousel()->shown());
    EXPECT_FALSE(main.subMenuShown());
    EXPECT_FALSE(main.bars()->openingGraphicsReleased());

    run({"T1"});
    EXPECT_TRUE(main.subMenuShown());
    // Item 1 of the bundled menu has five sub-menu titles, listed in order.
    EXPECT_EQ(main.subMenuTitles(),
              QStringList({"Guest Services - 1", "Guest Services - 2", "Guest Services - 3",
                           "Guest Services - 4", "Guest Services - 5"}));
    run({"H"});
    EXPECT_TRUE(main.bars()->openingGraphicsReleased());
    EXPECT_FALSE(main.subMenuShown());
}

TEST_F(MainViewControllerTest, CarouselRefreshFadesOutThenInWhenItWasShown) {
    MainViewController& main = build();
    main.viewDidLoad();
    scheduler.advance(3s);
    main.navBtnClick(100);
    EXPECT_TRUE(main.carousel()->shown());
    // The carousel is shown with a 400 ms fade. Choosing item 3 fades it out over 300 ms, and the
    // revision is raised only when it returns, exactly at 300 ms. Item 3 gives five images.
    EXPECT_EQ(main.carousel()->fadeMs(), 400);
    const int revision = main.carousel()->revision();

    main.navBtnClick(203);
    EXPECT_FALSE(main.carousel()->shown());
    EXPECT_EQ(main.carousel()->fadeMs(), 300);
    EXPECT_EQ(main.carousel()->revision(), revision);
    scheduler.advance(299ms);
    EXPECT_FALSE(main.carousel()->shown());
    scheduler.advance(1ms);
    EXPECT_TRUE(main.carousel()->shown());
    EXPECT_EQ(main.carousel()->revision(), revision + 1);
    EXPECT_EQ(main.flowCoverNumberImages(main.carousel()->view()), 5);
}

TEST_F(MainViewControllerTest, SelectionOpensOtherApplicationsOrTheContentPage) {
    struct Row {
        std::string content;
        bool external;
        const char* keptText; // part of the address that must reach the opener as it was written
    };
    // External rows must reach the opener unchanged, their case and query included. All other rows
    // stay in the content viewer. These include the https row and rows where another application's
    // scheme or the map host appears only inside a fragment, script text or query.
    const Row rows[] = {
        {"http://maps.example.com/maps?q=Harbour+Pier", true, "q=Harbour+Pier"},
        {"CitrixReceiver://launch", true, "launch"},
        {"RESERVE://Book?Party=4", true, "Party=4"},
        {"http://content.example.com/ec/demo/Reserve-4.html", false, ""},
        {"https://maps.google.com/x", false, ""},
        // Another application's name inside an address of local content opens nothing outside, and the
        // viewer shows nothing of it.
        {"file:///x#reserve://", false, ""},
        {"javascript:alert('citrixreceiver://')", false, ""},
        {"http://evil.example/?next=http://maps.example.com/", false, ""},
    };
    Array entries;
    // Every row becomes an entry of the first item, at the same index as the row, so selecting
    // tile index opens that row.
    for (const Row& row : rows)
        entries.push_back(entry("Title " + row.content, "Second " + row.content, "img-show.png", row.content,
                                Array{Value("a.jpg"), Value("b.jpg")}));
    for (int index = 0; index < int(std::size(rows)); ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(row.content);
        build().viewDidLoad();
        scheduler.advance(3s);
        // The menu is replaced after the start, so the T0 step opens these entries.
        navMenu.setArrayNavMenu(menuWithFirstEntries(entries));
        run({"L0", "T0"});
        const std::size_t openedBefore = urlOpener.opened().size();

        controller->flowCoverDidSelect(controller->carousel()->view(), index);

        const QString content = QString::fromStdString(row.content);
        if (row.external) {
            ASSERT_EQ(urlOpener.opened().size(), openedBefore + 1);
            EXPECT_EQ(urlOpener.opened().back(), QUrl(content));
            EXPECT_TRUE(urlOpener.opened().back().toString().contains(QLatin1String(row.keptText)));
            // An external launch creates no content viewer.
            EXPECT_EQ(controller->popView()->controller(), nullptr);
            continue;
        }
        EXPECT_EQ(urlOpener.opened().size(), openedBefore);
        auto* viewer = qobject_cast<PopViewController*>(controller->popView()->controller());
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(controller->popView()->shown());
        // The viewer title joins the entry's two detail titles with "\r\n".
        EXPECT_EQ(viewer->labelTitle(), "Title " + content + "\r\nSecond " + content);
        EXPECT_EQ(viewer->strContent(), content);
        EXPECT_EQ(viewer->arrayImages(), QStringList({"a.jpg", "b.jpg"}));
        // The local file name is "<item>_<entry>.html"; item 0 with row 3 gives "0_3.html".
        EXPECT_EQ(viewer->strLocalFileName(), QStringLiteral("0_%1.html").arg(index));
        // Only contents beginning with "http", https included, are loaded as a request; the file
        // and script addresses are not.
        EXPECT_EQ(viewer->pageIsRequest(), content.startsWith("http"));
    }
}

TEST_F(MainViewControllerTest, EntryWithAScreensMenuAddressOpensThatScreen) {
    const std::string addresses[] = {"Hallwise://Bar ", "hallwise://minibar", "hallwise://nowhere"};
    Array entries;
    for (const std::string& address : addresses)
        entries.push_back(entry("Bar", "Menu", "img-show.png", address, Array{}));
    MainViewController& main = build();
    main.viewDidLoad();
    scheduler.advance(3s);
    FakeScreen bar;
    FeatureScreen screen = bar.screen(FeatureScreen::Names::bar, "dining/BarView");
    screen.contentAddress = QStringLiteral("hallwise://bar");
    main.registerFeatureScreen(std::move(screen));
    navMenu.setArrayNavMenu(menuWithFirstEntries(entries));
    run({"L0", "T0"});

    main.flowCoverDidSelect(main.carousel()->view(), 0);
    EXPECT_TRUE(main.featureScreens().isShown(FeatureScreen::Names::bar));
    EXPECT_EQ(main.popView()->controller(), nullptr);
    main.featureScreens().hide(FeatureScreen::Names::bar);

    // An address no screen registered opens no screen and nothing outside.
    for (int index : {1, 2}) {
        main.flowCoverDidSelect(main.carousel()->view(), index);
        EXPECT_FALSE(main.featureScreens().shown());
        EXPECT_TRUE(urlOpener.opened().empty());
    }
    // Only the first selection made a controller; the other two reached no factory.
    EXPECT_EQ(bar.made(), 1);
}

TEST_F(MainViewControllerTest, ContentPageClosesAndIsReleasedAfterItsFade) {
    MainViewController& main = build();
    main.viewDidLoad();
    scheduler.advance(3s);
    run({"L0", "T5"});
    // Item 5, entry 2 gives "5_2.html" and the bundled title "Transportation - 3" with its details
    // line.
    main.flowCoverDidSelect(main.carousel()->view(), 2);
    auto* viewer = qobject_cast<PopViewController*>(main.popView()->controller());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->strLocalFileName(), "5_2.html");
    EXPECT_EQ(viewer->labelTitle(), "Transportation - 3\r\nDetails of Transportation - 3");

    // Closing hides the viewer at once but keeps the controller for the 500 ms fade; it is
    // released exactly at 500 ms.
    viewer->btnCloseClick();
    EXPECT_FALSE(main.popView()->shown());
    EXPECT_EQ(main.popView()->controller(), viewer);
    scheduler.advance(499ms);
    EXPECT_NE(main.popView()->controller(), nullptr);
    scheduler.advance(1ms);
    EXPECT_EQ(main.popView()->controller(), nullptr);
}

TEST_F(MainViewControllerTest, StaffPasswordsOpenTheirLevels) {
    struct Row {
        const char* typed;
        const char* ivodovoziFlag;
        StaffLevel level;
        const char* icons;
        bool hallwise;
        QString topBar;
        const char* refusal;
    };
    // The passwords are "c" for concierge and "qzv" for administrator. With the flag "1", a wrong
    // or differently cased password is refused with a second alert and the level stays Guest. With
    // "0", any text, even empty, gives Concierge, while "qzv" still gives Administrator. Concierge
    // shows five of the nine icons and Administrator all nine. Only "qzv" shows the swipe menu and
    // the default title; "mossgate!" gives Administrator with neither.
    const Row rows[] = {
        {"c", "1", StaffLevel::Concierge, "111110000", false, lobbyTitle, nullptr},
        {"qzv", "1", StaffLevel::Administrator, "111111111", true, defaultTitle, nullptr},
        {"mossgate!", "1", StaffLevel::Administrator, "111111111", false, lobbyTitle, nullptr},
        {"anything", "0", StaffLevel::Concierge, "111110000", false, lobbyTitle, nullptr},
        {"", "0", StaffLevel::Concierge, "111110000", false, lobbyTitle, nullptr},
        {"qzv", "0", StaffLevel::Administrator, "111111111", true, defaultTitle, nullptr},
        {"nope", "1", StaffLevel::Guest, "000000000", false, lobbyTitle, "Password does not match."},
        {"C", "1", StaffLevel::Guest, "000000000", false, lobbyTitle, "Password does not match."},
    };
    // One registration source serves every row; the same bell desk is registered with each rebuilt
    // controller, so the swipe menu has an option.
    const FakeScreen bellDesk;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + " with flag " + row.ivodovoziFlag);
        startAsGuest();
        controller->registerFeatureScreen(bellDesk.screen(FeatureScreen::Names::bellDesk, "BellDeskView"));
        ASSERT_EQ(controller->staffLevel(), int(StaffLevel::Guest));
        EXPECT_FALSE(controller->swipeMenu()->shown());
        settings.setObject(Value("c"), SettingsKeys::ConciergePassword);
        settings.setObject(Value("qzv"), SettingsKeys::AdminPassword);
        settings.setObject(Value(row.ivodovoziFlag), SettingsKeys::EnablrIvodovoziPassword);
        const std::size_t alertsBefore = alerts.alerts().size();

        typePassword(QString::fromLatin1(row.typed));

        EXPECT_EQ(controller->staffLevel(), int(row.level));
        EXPECT_EQ(flags(*controller->staffIcons(), StaffIconsModel::ShownRole), row.icons);
        EXPECT_EQ(controller->swipeMenu()->shown(), row.hallwise);
        EXPECT_EQ(controller->bars()->lblTopBar(), row.topBar);
        // One alert is the password prompt; a refusal adds a second one whose message is checked.
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + (row.refusal ? 2 : 1));
        if (row.refusal) {
            EXPECT_EQ(alerts.alerts().back().message, row.refusal);
        }
    }
}

// Before any screen with a swipe option is registered, the swipe menu stays hidden after the
// opening. Registering dining and asking for the hallwise screen shows it.
TEST_F(MainViewControllerTest, SwipeMenuStaysHiddenWhileNoOptionHasAScreen) {
    MainViewController& main = build();
    main.viewDidLoad();
    scheduler.advance(3s);
    EXPECT_FALSE(main.swipeMenu()->shown());
    EXPECT_EQ(main.bars()->lblTopBar(), defaultTitle);

    const FakeScreen dining;
    main.registerFeatureScreen(dining.screen(FeatureScreen::Names::dining, "DiningView"));
    main.showHallwiseScreen(QString::fromLatin1(MainViewController::defaultTopTitle));
    EXPECT_TRUE(main.swipeMenu()->shown());
}

TEST_F(MainViewControllerTest, LogoButtonOffersTheLogoutAtAStaffLevel) {
    MainViewController& main = build();
    main.viewDidLoad();
    scheduler.advance(3s);

    // At the concierge level the logo offers "Exit": answer 0 keeps the level. Answer 1 drops to
    // Guest, hides the swipe menu and restores the default title; at Guest the logo then asks for
    // a password.
    alerts.queueAnswer(0);
    main.vantorelBtnClick();
    EXPECT_EQ(alerts.alerts().back().title, "Exit");
    EXPECT_EQ(main.staffLevel(), int(StaffLevel::Concierge));

    alerts.queueAnswer(1);
    main.vantorelBtnClick();
    EXPECT_EQ(main.staffLevel(), int(StaffLevel::Guest));
    EXPECT_FALSE(main.swipeMenu()->shown());
    EXPECT_EQ(main.bars()->lblTopBar(), defaultTitle);

    main.vantorelBtnClick();
    EXPECT_EQ(alerts.alerts().back().title, "Password");
}

TEST_F(MainViewControllerTest, RoomUpgradeButtonShowsOnItemTwoForStaffOnly) {
    struct Row {
        const char* password; // nullptr: guest
        int item;
        bool shown;
    };
    // Only item 2 shows the button, and only after a staff password; the guest row and items 3 and
    // 6 stay hidden.
    const Row rows[] = {
        {nullptr, 2, false}, {"c", 2, true}, {"qzv", 2, true}, {"c", 3, false}, {"qzv", 6, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.item) + (row.password ? row.password : " guest"));
        startAsGuest();
        settings.setObject(Value("c"), SettingsKeys::ConciergePassword);
        if (row.password)
            typePassword(QString::fromLatin1(row.password));
        run({"L0", "T" + std::to_string(row.item)});
        EXPECT_EQ(controller->roomUpgradeShown(), row.shown);
    }
}

TEST_F(MainViewControllerTest, RoomUpgradeButtonFollowsLoginAndLogoutAndSendsTheEntry) {
    startAsGuest();
    settings.setObject(Value("c"), SettingsKeys::ConciergePassword);
    FakeScreen upgrade;
    // Row 3 of item 2 is selected as a guest, so the button stays hidden until the concierge
    // password is typed.
    run({"L0", "T2", "R3"});
    EXPECT_FALSE(controller->roomUpgradeShown());

    typePassword(QStringLiteral("c"));
    EXPECT_TRUE(controller->roomUpgradeShown());
    // Without a registered room-upgrade screen the button is shown but not available, and pressing
    // it opens nothing.
    EXPECT_FALSE(controller->roomUpgradeAvailable());
    controller->roomUpgradeActionBtnClick();
    EXPECT_FALSE(controller->featureScreens().shown());

    controller->registerFeatureScreen(upgrade.screen(FeatureScreen::Names::roomUpgrade, "RoomUpgradeView"));
    EXPECT_TRUE(controller->roomUpgradeAvailable());
    controller->roomUpgradeActionBtnClick();
    ASSERT_EQ(upgrade.made(), 1);
    // The screen receives the selected sub-menu entry as a dictionary; row 3 of item 2 is "Local
    // Attractions - 4" in the bundled menu.
    const Dictionary* room = upgrade.arguments().front().asDictionary();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ((*room)["DetailTitle1"], Value("Local Attractions - 4"));
    EXPECT_EQ(controller->featureScreens().interfaceFile(), "RoomUpgradeView");

    alerts.queueAnswer(1);
    // The logout hides the button again.
    controller->vantorelBtnClick();
    EXPECT_FALSE(controller->roomUpgradeShown());
}

TEST_F(MainViewControllerTest, CarouselTilesAndHighlightInBothModes) {
    MainViewController& main = build();
    main.viewDidLoad();
    scheduler.advance(3s);
    navMenu.setArrayNavMenu(menuWithFirstEntries(
        Array{entry("Lobby", "Open all day", "img-show.png", "http://x/1"),
              entry("Pool", "Heated", "missing.png", "http://x/2"), entry("Spa", "", "", "http://x/3")}));
    QList<std::pair<int, bool>> scrolls;
    QObject::connect(&main, &MainViewController::subMenuScrollRequested, [&scrolls](int row, bool animated) {
        scrolls.append({row, animated});
    });
    FlowCoverView& view = main.carousel()->view();

    run({"L0"});
    // Cleared so that only the calls made by the following cover requests are counted.
    tileMaker.clear();
    // In top-menu mode a tile is made from the item: one title line (its DetailTitle) and its
    // image. Index 8 lies past the eight items and gives a null image.
    const Image tile = main.flowCoverCover(view, 0);
    EXPECT_EQ(tile.width(), TileMaker::tileWidth);
    ASSERT_EQ(tileMaker.calls().size(), 1u);
    EXPECT_EQ(tileMaker.calls()[0].titles, QStringList({"First Details"}));
    EXPECT_FALSE(tileMaker.calls()[0].picture.isNull());
    EXPECT_TRUE(main.flowCoverCover(view, 8).isNull());

    // Reporting carousel index 4 sets the flow index and colours label 4 black.
    main.flowCoverCurrentIndex(view, 4);
    EXPECT_EQ(main.flowShowIndex(), 4);
    EXPECT_EQ(flags(*main.menuEntries(), MenuEntriesModel::LabelBlackRole), "00001000");

    // An item without sub-entries: no tiles, no index report.
    tileMaker.clear();
    // Item 1 has no sub-menu: the carousel has no images, no tile is requested, and the earlier
    // flow index 4 is kept.
    run({"T1"});
    EXPECT_EQ(main.flowCoverNumberImages(view), 0);
    EXPECT_TRUE(tileMaker.calls().empty());
    EXPECT_TRUE(main.subMenuTitles().isEmpty());
    EXPECT_EQ(main.flowShowIndex(), 4);

    // With the top menu bar closed, another left bar button opens its sub-menu directly.
    run({"L0"});
    // The sub-menu of item 0 now shows its three entries, and the flow index follows to 0.
    EXPECT_EQ(main.showIndex(), 0);
    EXPECT_EQ(main.flowShowIndex(), 0);
    EXPECT_EQ(main.subMenuTitles(), QStringList({"Lobby", "Pool", "Spa"}));
    tileMaker.clear();
    EXPECT_FALSE(main.flowCoverCover(view, 1).isNull());
    EXPECT_FALSE(main.flowCoverCover(view, 2).isNull());
    ASSERT_EQ(tileMaker.calls().size(), 2u);
    // In sub-menu mode the tile takes both entry titles; "missing.png" and an empty image name
    // both give a null picture.
    EXPECT_EQ(tileMaker.calls()[0].titles, QStringList({"Pool", "Heated"}));
    EXPECT_TRUE(tileMaker.calls()[0].picture.isNull());
    EXPECT_TRUE(tileMaker.calls()[1].picture.isNull());

    scrolls.clear();
    main.flowCoverCurrentIndex(view, 2);
    // The same index reported twice scrolls the sub-menu table once, animated; the repeat is
    // ignored.
    main.flowCoverCurrentIndex(view, 2);
    EXPECT_EQ(main.flowShowIndex(), 2);
    EXPECT_EQ(scrolls, (QList<std::pair<int, bool>>{{2, true}}));
    EXPECT_EQ(flags(*main.menuEntries(), MenuEntriesModel::LabelBlackRole), "01001000");
}

TEST_F(MainViewControllerTest, SubMenuTableFrameFollowsTheEntries) {
    QList<QRectF> entries;
    // Eight entry rectangles, 60 high, are stacked from y 185, so entry i spans 185 + 60i to 245 +
    // 60i and the last one ends at 665.
    for (int index = 0; index < 8; ++index)
        entries << QRectF(10, 185 + index * 60, 300, 60);
    struct Row {
        int index;
        int rows;
        QRectF frame;
    };
    // For index 0 the table starts at 245, under entry 0, and runs to 665, so it is 420 high. For
    // index 4 with 3 rows it is 156 high and ends at 425, the top of entry 4. For index 6 with 8
    // rows it is 360 high, from 185 to 545, the top of entry 6. The width is 292 in every row.
    const Row rows[] = {
        {0, 5, {10, 245, 292, 420}}, {3, 5, {10, 425, 292, 240}}, {4, 3, {10, 269, 292, 156}},
        {5, 5, {10, 225, 292, 260}}, {6, 8, {10, 185, 292, 360}}, {7, 0, {10, 605, 292, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(MainViewController::subMenuTableFrame(entries, row.index, row.rows), row.frame);
    }
    // Fewer than eight rectangles, or an index of 8, gives an empty frame.
    EXPECT_EQ(MainViewController::subMenuTableFrame(entries.mid(0, 7), 2, 5), QRectF());
    EXPECT_EQ(MainViewController::subMenuTableFrame(entries, 8, 5), QRectF());

    // The same frame for the rectangles as the interface file hands them over.
    QVariantList measured;
    for (const QRectF& rect : entries)
        measured << rect;
    // The QVariantList form gives the same frame as the table row for index 5 with 5 rows.
    EXPECT_EQ(build().subMenuTableRect(measured, 5, 5), QRectF(10, 225, 292, 260));
}

// Screens open and close each other by name, with an argument, through the main screen.
TEST_F(MainViewControllerTest, ScreensOpenAndCloseEachOtherByName) {
    startAsGuest();
    MainViewController& main = *controller;
    ScreenNavigator& navigator = main.featureScreens();
    FakeScreen board;
    // Before registration showScreen fails and makes nothing.
    EXPECT_FALSE(navigator.showScreen(FeatureScreen::Names::roomUpgrade, Value("Suite")));
    main.registerFeatureScreen(board.screen(FeatureScreen::Names::roomUpgrade, "RoomUpgradeView"));

    EXPECT_TRUE(navigator.showScreen(FeatureScreen::Names::roomUpgrade, Value("Suite")));
    EXPECT_EQ(board.made(), 1);
    EXPECT_EQ(board.arguments().back(), Value("Suite"));
    EXPECT_TRUE(main.featureScreens().isShown(FeatureScreen::Names::roomUpgrade));
    // hideScreen with another screen's name leaves the shown screen in place.
    navigator.hideScreen(FeatureScreen::Names::houseClean); // not the one shown: nothing
    EXPECT_TRUE(main.featureScreens().isShown(FeatureScreen::Names::roomUpgrade));
    navigator.hideScreen(FeatureScreen::Names::roomUpgrade);
    EXPECT_FALSE(main.featureScreens().shown());
}

TEST_F(MainViewControllerTest, FeatureScreenOpensOnceChangesTheTopBarAndCloses) {
    startAsGuest();
    MainViewController& main = *controller;
    FeatureScreenHost& host = main.featureScreens();
    FakeScreen houseClean;
    // The screen is not registered, so no controller appears; the available icons show only the
    // portal's icon.
    main.featureScreens().showScreen(FeatureScreen::Names::houseClean);
    EXPECT_EQ(host.controller(), nullptr);
    EXPECT_EQ(flags(*main.staffIcons(), StaffIconsModel::AvailableRole), "000010000");

    FeatureScreen screen = houseClean.screen(FeatureScreen::Names::houseClean, "HouseCleanView");
    screen.topBarText = [] { return QStringLiteral("Welcome to House Keeping"); };
    screen.fadesWhenReplaced = true;
    main.registerFeatureScreen(std::move(screen));
    // Registering housekeeping makes icon 0 available.
    EXPECT_EQ(flags(*main.staffIcons(), StaffIconsModel::AvailableRole), "100010000");

    main.featureScreens().showScreen(FeatureScreen::Names::houseClean);
    QObject* first = host.controller();
    ASSERT_NE(first, nullptr);
    // A second showScreen of the shown screen reuses its controller, so made stays at 1.
    main.featureScreens().showScreen(FeatureScreen::Names::houseClean);
    EXPECT_EQ(houseClean.made(), 1);
    EXPECT_EQ(host.controller(), first);
    EXPECT_TRUE(host.shown());
    EXPECT_EQ(host.currentViewController(), first);
    EXPECT_EQ(host.interfaceFile(), "HouseCleanView");
    // The screen starts at alpha 0.1, the top bar takes the screen's topBarText, and the opening
    // graphics are hidden behind the shown top bar.
    EXPECT_DOUBLE_EQ(host.startAlpha(), 0.1);
    EXPECT_EQ(main.bars()->lblTopBar(), "Welcome to House Keeping");
    EXPECT_FALSE(main.bars()->openingGraphicsShown());
    EXPECT_TRUE(main.bars()->topBarShown());

    // Hiding restores the lobby title and the opening graphics at once. The controller stays for
    // the 500 ms fade, is released exactly at 500 ms and is then deleted.
    main.featureScreens().hideScreen(FeatureScreen::Names::houseClean);
    EXPECT_FALSE(host.shown());
    EXPECT_EQ(host.currentViewController(), nullptr);
    EXPECT_EQ(main.bars()->lblTopBar(), lobbyTitle);
    EXPECT_TRUE(main.bars()->openingGraphicsShown());
    EXPECT_FALSE(main.bars()->topBarShown());
    scheduler.advance(499ms);
    EXPECT_EQ(host.controller(), first);
    scheduler.advance(1ms);
    EXPECT_EQ(host.controller(), nullptr);
    EXPECT_EQ(houseClean.destroyed(), 1);
}

TEST_F(MainViewControllerTest, FeatureScreenClosingAtTheAdministratorLevelRestoresTheDefaultTitle) {
    startAsGuest();
    typePassword(QStringLiteral("mossgate!"));
    FakeScreen bellDesk;
    FeatureScreen screen = bellDesk.screen(FeatureScreen::Names::bellDesk, "BellDeskView");
    screen.topBarText = [] { return QStringLiteral("Welcome to Bell Desk"); };
    controller->registerFeatureScreen(std::move(screen));

    controller->featureScreens().showScreen(FeatureScreen::Names::bellDesk);
    EXPECT_EQ(controller->bars()->lblTopBar(), "Welcome to Bell Desk");
    controller->featureScreens().hideScreen(FeatureScreen::Names::bellDesk);
    // At the administrator level, closing restores the default title instead of lobbyTitle.
    EXPECT_EQ(controller->bars()->lblTopBar(), defaultTitle);
}

TEST_F(MainViewControllerTest, UnrecordedScreenOpensFromTheDiningTileAndLeavesTheMenuAsItIs) {
    MainViewController& main = build();
    main.viewDidLoad();
    scheduler.advance(3s);
    FakeScreen dining;
    FeatureScreen screen = dining.screen(FeatureScreen::Names::dining, "DiningView");
    // The screen is not recorded as the current view controller, and it starts at alpha 0.
    screen.recordedAsCurrent = false;
    screen.startAlpha = 0;
    EXPECT_FALSE(main.featureScreens().isAvailable(FeatureScreen::Names::dining));
    main.registerFeatureScreen(std::move(screen));
    EXPECT_TRUE(main.featureScreens().isAvailable(FeatureScreen::Names::dining));

    // With the top menu open, tile 7 opens the dining screen, and the top menu bar and the default
    // title stay as they were. Closing the screen keeps the top bar shown.
    run({"L0", "S7"});
    FeatureScreenHost& host = main.featureScreens();
    EXPECT_TRUE(host.shown());
    EXPECT_NE(host.controller(), nullptr);
    EXPECT_EQ(host.currentViewController(), nullptr);
    EXPECT_DOUBLE_EQ(host.startAlpha(), 0);
    EXPECT_TRUE(main.topMenuBarIsVisible());
    EXPECT_EQ(main.bars()->lblTopBar(), defaultTitle);

    main.featureScreens().hideScreen(FeatureScreen::Names::dining);
    EXPECT_FALSE(host.shown());
    EXPECT_TRUE(main.bars()->topBarShown());
}

TEST_F(MainViewControllerTest, ReplacingAndLogoutCloseTheCurrentScreen) {
    startAsGuest();
    settings.setObject(Value("c"), SettingsKeys::ConciergePassword);
    typePassword(QStringLiteral("c"));
    FakeScreen houseClean;
    FakeScreen checkInOut;
    FeatureScreen fading = houseClean.screen(FeatureScreen::Names::houseClean, "HouseCleanView");
    fading.fadesWhenReplaced = true;
    controller->registerFeatureScreen(std::move(fading));
    controller->registerFeatureScreen(checkInOut.screen(FeatureScreen::Names::checkInOut, "CheckOutView"));
    FeatureScreenHost& host = controller->featureScreens();

    // Icon 0 opens housekeeping. Icon 3 then opens check-in/out, deleting the fading housekeeping
    // screen it replaces, and shows the front desk mode panel with check-out selected.
    controller->staffIconClick(0);
    EXPECT_EQ(host.interfaceFile(), "HouseCleanView");
    EXPECT_NE(flags(*controller->staffIcons(), StaffIconsModel::ShownRole), "000000000");
    controller->staffIconClick(3);
    EXPECT_EQ(host.interfaceFile(), "CheckOutView");
    EXPECT_EQ(houseClean.destroyed(), 1);
    EXPECT_TRUE(controller->frontDeskModes()->shown());
    EXPECT_EQ(flags(*controller->staffIcons(), StaffIconsModel::ShownRole), "000000000")
        << "the mode buttons take the staff icons' place in the bottom bar";
    EXPECT_EQ(controller->frontDeskModes()->selectedTag(), FrontDeskModePanel::checkOutTag);

    // While the panel replaces the icons, pressing icon 0 changes nothing.
    controller->staffIconClick(0);
    EXPECT_EQ(host.interfaceFile(), "CheckOutView") << "an icon that gave way opens nothing";

    // The check-in button sets the top bar, selects its own tag and passes CheckIn to the screen's
    // selectMode.
    controller->frontDeskModes()->press(FrontDeskModePanel::checkInTag);
    EXPECT_EQ(controller->bars()->lblTopBar(), "Welcome To Check In");
    EXPECT_EQ(controller->frontDeskModes()->selectedTag(), FrontDeskModePanel::checkInTag);
    EXPECT_EQ(checkInOut.modes(), std::vector<FrontDeskModes::Mode>{FrontDeskModes::Mode::CheckIn});

    // A screen that does not fade only loses its reference when the staff member logs out.
    alerts.queueAnswer(1);
    // Logout drops the current reference but leaves the non-fading check-in/out screen and its
    // panel shown.
    controller->vantorelBtnClick();
    EXPECT_EQ(host.currentViewController(), nullptr);
    EXPECT_TRUE(host.shown());
    EXPECT_TRUE(controller->frontDeskModes()->shown());

    // The next screen takes its place, and the mode panel goes with it.
    controller->featureScreens().showScreen(FeatureScreen::Names::houseClean);
    // Showing housekeeping replaces that screen, deletes the check-in/out controller and hides the
    // panel.
    EXPECT_EQ(host.interfaceFile(), "HouseCleanView");
    EXPECT_EQ(checkInOut.destroyed(), 1);
    EXPECT_FALSE(controller->frontDeskModes()->shown());
}

TEST_F(MainViewControllerTest, DisabledEntryPointsDoNothing) {
    startAsGuest();
    settings.setObject(Value("c"), SettingsKeys::ConciergePassword);
    // "qzv" is the administrator password; the concierge password is set as well.
    typePassword(QStringLiteral("qzv"));
    const QString title = controller->bars()->lblTopBar();
    // Presses every icon except 4, the portal's. With no screens registered none of them opens
    // anything, and neither do the mode panel, the dining request or the swipe options; the title
    // is unchanged.
    for (int icon = 0; icon < int(StaffIcons::table.size()); ++icon) {
        if (icon != 4)
            controller->staffIconClick(icon);
    }
    controller->frontDeskModes()->press(FrontDeskModePanel::checkOutTag);
    controller->featureScreens().showScreen(FeatureScreen::Names::dining);
    EXPECT_FALSE(controller->featureScreens().shown());
    EXPECT_FALSE(controller->internalPortalShown());
    EXPECT_EQ(controller->bars()->lblTopBar(), title);
    EXPECT_FALSE(controller->featureScreens().isAvailable(FeatureScreen::Names::dining));
    EXPECT_FALSE(controller->featureScreens().isAvailable(FeatureScreen::Names::checkInOut));
    EXPECT_EQ(flags(controller->swipeMenu()->optionEnabled()), "00000");
    // Only icon 4 is available, for the portal the fixture's factory builds.
    EXPECT_EQ(flags(*controller->staffIcons(), StaffIconsModel::AvailableRole), "000010000");
}

// The two-finger swipe asks for the service e-mail settings only when that screen is registered, and opens
// it.
TEST_F(MainViewControllerTest, EmailSettingsSwipeOpensTheRegisteredScreen) {
    // Housekeeping is registered before the opening ends, so the swipe menu controller exists with
    // an option but without the e-mail settings entry.
    build().viewDidLoad();
    FakeScreen houseClean;
    controller->registerFeatureScreen(houseClean.screen(FeatureScreen::Names::houseClean, "HouseCleanView"));
    scheduler.advance(3s);
    auto* swipe = qobject_cast<HallwiseViewController*>(controller->swipeMenu()->controller());
    ASSERT_NE(swipe, nullptr);
    EXPECT_FALSE(swipe->emailSettingsEnabled());

    FakeScreen serviceEmail;
    controller->registerFeatureScreen(
        serviceEmail.screen(FeatureScreen::Names::serviceEmail, "ServiceEmailView"));
    // Registering the administrator-only e-mail screen enables the entry.
    EXPECT_TRUE(swipe->emailSettingsEnabled());
    // Only the administrator's password opens it.
    alerts.queueAnswer(1, QStringLiteral("7"));
    // "7" does not open this administrator screen, although
    // StaffScreensOpenOnlyAfterAStaffPassword accepts it for a staff board; "qzv" does, and one
    // controller is made.
    swipe->handleSwipeFrom();
    EXPECT_FALSE(controller->featureScreens().isShown(FeatureScreen::Names::serviceEmail));
    alerts.queueAnswer(1, QStringLiteral("qzv"));
    swipe->handleSwipeFrom();
    EXPECT_TRUE(controller->featureScreens().isShown(FeatureScreen::Names::serviceEmail));
    EXPECT_EQ(serviceEmail.made(), 1);
}

TEST_F(MainViewControllerTest, SwipeMenuOptionsFollowTheRegisteredScreens) {
    build().viewDidLoad();
    scheduler.advance(3s);
    auto* swipe = qobject_cast<HallwiseViewController*>(controller->swipeMenu()->controller());
    ASSERT_NE(swipe, nullptr);
    // Housekeeping's option is 1001; after its registration only the second of the five option
    // flags is set.
    EXPECT_FALSE(swipe->isOptionEnabled(1001));
    EXPECT_FALSE(swipe->emailSettingsEnabled());

    FakeScreen houseClean;
    controller->registerFeatureScreen(houseClean.screen(FeatureScreen::Names::houseClean, "HouseCleanView"));
    EXPECT_EQ(flags(controller->swipeMenu()->optionEnabled()), "01000");
    EXPECT_TRUE(swipe->isOptionEnabled(1001));
    EXPECT_FALSE(swipe->isOptionEnabled(1000));

    // The screen opened last lies on top: the swipe menu over the main screen, then the chosen screen
    // over the swipe menu.
    controller->showHallwiseScreen(QString::fromLatin1(MainViewController::defaultTopTitle));
    EXPECT_TRUE(controller->swipeMenu()->shown());
    EXPECT_TRUE(controller->swipeMenu()->onTop());
    swipe = qobject_cast<HallwiseViewController*>(controller->swipeMenu()->controller());
    ASSERT_NE(swipe, nullptr);
    // Choosing option 1001 opens housekeeping above the swipe menu; asking for the hallwise screen
    // again brings the swipe menu back on top.
    swipe->displayMenu(1001);
    EXPECT_EQ(houseClean.made(), 1);
    EXPECT_EQ(controller->featureScreens().interfaceFile(), "HouseCleanView");
    EXPECT_FALSE(controller->swipeMenu()->onTop());
    controller->showHallwiseScreen(QString::fromLatin1(MainViewController::defaultTopTitle));
    EXPECT_TRUE(controller->swipeMenu()->onTop());
}

TEST_F(MainViewControllerTest, InternalPortalOpensFromItsIconWhenItExists) {
    startAsGuest();
    settings.setObject(Value("c"), SettingsKeys::ConciergePassword);
    // At the guest level icon 4 opens nothing.
    controller->staffIconClick(4);
    EXPECT_FALSE(controller->internalPortalShown());

    typePassword(QStringLiteral("c"));
    controller->staffIconClick(4);
    EXPECT_TRUE(controller->internalPortalShown());
    EXPECT_NE(controller->internalPortalController(), nullptr);
    // Closing the portal releases its controller.
    controller->internalPortalClosed();
    EXPECT_FALSE(controller->internalPortalShown());
    EXPECT_EQ(controller->internalPortalController(), nullptr);

    // Rebuilt without a portal factory, no icon is available and icon 4 opens nothing.
    build(false).viewDidLoad();
    typePassword(QStringLiteral("c"));
    EXPECT_EQ(flags(*controller->staffIcons(), StaffIconsModel::AvailableRole), "000000000");
    controller->staffIconClick(4);
    EXPECT_FALSE(controller->internalPortalShown());
}

TEST_F(MainViewControllerTest, FirstContentUpdateHoldsTheScreenAndRefreshesTheMenu) {
    const std::string checkOutHost = "https://checkout.test";
    settings.setObject(Value(checkOutHost), "CheckOutHost");
    settings.setObject(Value("Site 1"), SettingsKeys::MenuName);
    test::RoutingTransport routes;
    // The routed reply is a JSON array with one record holding UpdateTime 6 and, under "content",
    // the menu encoded as a JSON fragment; its first item carries a single "Lobby" entry.
    routes.route(checkOutHost + "/menu/menuDLAuto.php",
                 *JSONRepresentation(Value(
                     Array{Dictionary{{"UpdateTime", Value(6)},
                                      {"content", *JSONFragment(Value(menuWithFirstEntries(Array{entry(
                                                      "Lobby", "Open", "lobby.jpg", "http://x/1")})))}}})));
    ServerConnection checkOut{routes, hosts()};
    test::ManualDispatcher dispatcher;
    ContentUpdater updater({settings, content, bundle, codec, identity, checkOut, dispatcher, scheduler,
                            navMenu, &busyView, &alerts});
    // The controller holds a pointer to this local updater, which is destroyed before the
    // fixture's controller; hence the reset at the end.
    MainViewController& main = build(true, &updater);
    int menuChanges = 0;
    QObject::connect(main.menuEntries(), &QAbstractItemModel::dataChanged,
                     [&menuChanges](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                         // Counts only dataChanged signals that carry the title role.
                         menuChanges += roles.contains(MenuEntriesModel::TitleRole) ? 1 : 0;
                     });

    main.viewDidLoad();
    EXPECT_EQ(main.menuEntries()->title(0), "Dining");
    // Running the background work shows the busy view and blocks interaction while the update is
    // pending.
    dispatcher.runPendingBackground();
    EXPECT_TRUE(busyView.isShown());
    EXPECT_FALSE(main.userInteractionEnabled());
    // Reset so that only changes after the update delay are counted.
    menuChanges = 0;

    scheduler.advance(ContentUpdater::updateDelay);
    // After updateDelay and the dispatcher's queued work, the busy view is gone and interaction is
    // back. The titles changed once, item 0 is now "First", and the carousel is hidden.
    dispatcher.drain();
    EXPECT_FALSE(busyView.isShown());
    EXPECT_TRUE(main.userInteractionEnabled());
    EXPECT_EQ(menuChanges, 1);
    EXPECT_EQ(main.menuEntries()->title(0), "First");
    EXPECT_FALSE(main.carousel()->shown());

    scheduler.advance(3s);
    run({"L0", "T0"});
    // The new menu's first item opens with its single entry.
    EXPECT_EQ(main.subMenuTitles(), QStringList{"Lobby"});
    controller.reset(); // before the updater it uses
}

} // namespace
} // namespace hallwise

namespace hallwise {
namespace {

// At the start (the concierge level the kiosk opens at, no password given) no way leads to a staff
// screen: by name, from the swipe menu, from a staff icon. A password opens them until the logout.
TEST_F(MainViewControllerTest, StaffScreensOpenOnlyAfterAStaffPassword) {
    build().viewDidLoad();
    scheduler.advance(3s);
    FakeScreen board;
    FakeScreen manager;
    controller->registerFeatureScreen(
        board.screen(FeatureScreen::Names::serviceStatus, "ServicesStatusView"));
    controller->registerFeatureScreen(
        manager.screen(FeatureScreen::Names::managerStatus, "ManagerStatusView"));
    FeatureScreenHost& host = controller->featureScreens();
    ASSERT_EQ(controller->staffLevel(), int(StaffLevel::Concierge));

    // The swipe menu's fifth option opens nothing; the manager's icon is not shown yet.
    EXPECT_EQ(flags(controller->swipeMenu()->optionEnabled()), "00000");
    controller->swipeMenu()->openOption(1004);
    controller->staffIconClick(2);
    EXPECT_EQ(manager.made(), 0);

    // A board asked for by name (a request form's Status) asks for the password first.
    alerts.queueAnswer(0);
    // Answer 0 cancels the password prompt and showScreen returns false; a wrong password that
    // follows makes nothing either.
    EXPECT_FALSE(controller->featureScreens().showScreen(FeatureScreen::Names::serviceStatus));
    EXPECT_EQ(alerts.alerts().back().title, QStringLiteral("Password"));
    alerts.queueAnswer(1, QStringLiteral("wrong"));
    controller->featureScreens().showScreen(FeatureScreen::Names::serviceStatus);
    EXPECT_EQ(board.made(), 0);
    EXPECT_FALSE(controller->staffPasswordAccepted());

    // "7" is accepted here, the board opens, and the controller records that a staff password was
    // accepted.
    alerts.queueAnswer(1, QStringLiteral("7"));
    controller->featureScreens().showScreen(FeatureScreen::Names::serviceStatus);
    EXPECT_TRUE(host.isShown(FeatureScreen::Names::serviceStatus));
    EXPECT_TRUE(controller->staffPasswordAccepted());

    // Once a password was accepted, the manager's boards open from their icon without another. The board
    // they replace stops polling as it is let go, before it is deleted.
    const std::size_t alertsBefore = alerts.alerts().size();
    EXPECT_EQ(board.stops(), 0);
    // Icon 2 now opens the manager's screen with no new alert, and the board it replaces stops
    // polling once.
    controller->staffIconClick(2);
    EXPECT_TRUE(host.isShown(FeatureScreen::Names::managerStatus));
    EXPECT_EQ(alerts.alerts().size(), alertsBefore);
    EXPECT_EQ(board.stops(), 1);

    // The logout closes the staff screen left in place; the next opening asks again.
    alerts.queueAnswer(1);
    // Logout hides the manager's screen; after the fade it is deleted, and a new request returns
    // false.
    controller->vantorelBtnClick();
    EXPECT_FALSE(host.shown());
    settle();
    EXPECT_EQ(manager.destroyed(), 1);
    EXPECT_FALSE(controller->featureScreens().showScreen(FeatureScreen::Names::managerStatus));
}

TEST_F(MainViewControllerTest, GuestScreenLeftAloneCountsDownAndReturnsToTheStart) {
    build().viewDidLoad();
    FakeScreen houseClean;
    controller->registerFeatureScreen(houseClean.screen(FeatureScreen::Names::houseClean, "HouseCleanView"));
    scheduler.advance(3s);
    IdleWatch& idle = controller->idleWatchRef();

    // The start state itself never counts down.
    controller->userActivity();
    // User activity at the start state sets no idle rule.
    EXPECT_EQ(controller->idleRule().kind, IdleWatch::Rule::Kind::None);
    scheduler.advance(10min);
    EXPECT_FALSE(idle.countDownShown());

    // Opening housekeeping from its swipe option and then item 3 leaves the start state, so
    // activity now sets the guest rule.
    controller->swipeMenu()->openOption(1001);
    run({"L3"});
    controller->userActivity();
    EXPECT_EQ(controller->idleRule().kind, IdleWatch::Rule::Kind::Guest);
    // After 120 s without a touch a 30 s count-down starts, and it reads 20 after 10 s more.
    scheduler.advance(119s);
    EXPECT_FALSE(idle.countDownShown());
    scheduler.advance(1s);
    EXPECT_TRUE(idle.countDownShown());
    EXPECT_EQ(idle.secondsLeft(), 30);
    scheduler.advance(10s);
    EXPECT_EQ(idle.secondsLeft(), 20);

    // "More time" (or any touch) ends the count-down and starts the idle time again.
    idle.moreTime();
    EXPECT_FALSE(idle.countDownShown());
    // moreTime restarts the idle time, so 119 s later there is still no count-down.
    scheduler.advance(119s);
    EXPECT_FALSE(idle.countDownShown());

    // An alert left open goes too.
    AlertRequest sent;
    sent.title = QStringLiteral("Hallwise Message");
    sent.buttons = {QStringLiteral("OK")};
    // This alert is left open while the count-down runs.
    alerts.show(std::move(sent));
    // 119 + 31 = 150 s since moreTime, the 120 s idle time plus the full 30 s count-down. The
    // return to the start has therefore run: the screen is closed, the alert dismissed, the swipe
    // menu shown, the menus closed and the level back to Concierge.
    scheduler.advance(31s);
    EXPECT_FALSE(idle.countDownShown());
    EXPECT_FALSE(controller->featureScreens().shown());
    settle();
    // The screen is deleted once settle lets its fade end.
    EXPECT_EQ(houseClean.destroyed(), 1);
    EXPECT_EQ(alerts.pendingCount(), 0);
    EXPECT_TRUE(controller->swipeMenu()->shown());
    EXPECT_FALSE(controller->subMenuShown());
    EXPECT_FALSE(controller->topMenuBarIsVisible());
    EXPECT_EQ(controller->staffLevel(), int(StaffLevel::Concierge));
    EXPECT_EQ(controller->idleRule().kind, IdleWatch::Rule::Kind::None);
}

// A level opened by a password returns to the start after the setting's minutes without a touch.
TEST_F(MainViewControllerTest, StaffIdleLogoutFollowsItsSetting) {
    // An absent, unreadable or negative setting falls back to 10 minutes, surrounding spaces are
    // ignored, and "0" turns the staff logout off.
    const struct {
        const char* setting;
        std::chrono::minutes idle; // zero: never
    } cases[] = {{nullptr, 10min}, {"3", 3min}, {" 5 ", 5min}, {"0", 0min}, {"soon", 10min}, {"-2", 10min}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.setting ? row.setting : "<absent>");
        build().viewDidLoad();
        scheduler.advance(3s);
        if (row.setting)
            settings.setObject(Value(std::string(row.setting)), SettingsKeys::StaffIdleLogout);
        else
            settings.removeObject(SettingsKeys::StaffIdleLogout);
        alerts.queueAnswer(1);
        controller->vantorelBtnClick(); // the start's concierge level offers the logout
        typePassword(QStringLiteral("7"));
        ASSERT_TRUE(controller->staffPasswordAccepted());
        controller->userActivity();
        IdleWatch& idle = controller->idleWatchRef();
        // With 0 no rule is set, and a whole day passes with the password still accepted.
        if (row.idle.count() == 0) {
            EXPECT_EQ(controller->idleRule().kind, IdleWatch::Rule::Kind::None);
            scheduler.advance(24h);
            EXPECT_FALSE(idle.countDownShown());
            EXPECT_TRUE(controller->staffPasswordAccepted());
            continue;
        }
        // One second short of the idle time there is no count-down. One more second plus the 30 s
        // count-down logs out and hides every staff icon.
        scheduler.advance(row.idle - 1s);
        EXPECT_FALSE(idle.countDownShown());
        scheduler.advance(1s + 30s);
        EXPECT_FALSE(controller->staffPasswordAccepted());
        EXPECT_EQ(flags(*controller->staffIcons(), StaffIconsModel::ShownRole), "000000000");
    }
}

// A kiosk has no dialler: the phone button shows the numbers of the shown item's phone list, one line
// per language; a list without numbers sends the guest to the front desk.
TEST_F(MainViewControllerTest, ThePhoneButtonShowsTheShownItemsNumbers) {
    MainViewController& main = build();
    main.viewDidLoad();
    // With no time passed, the message lists the phone records of item 0 in the bundled menu, one
    // "Title: number" line per record.
    main.phoneBtnClick();
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts().back().title, QStringLiteral("Phone"));
    EXPECT_EQ(alerts.alerts().back().message,
              QStringLiteral("Dial from the phone in your room:\nEnglish: *43\nChinese: *43\nJapanese: "
                             "*43\nSpanish: *43"));
    EXPECT_EQ(alerts.alerts().back().buttons, QStringList{QStringLiteral("OK")});

    Array menu = navMenu.arrayNavMenu();
    Dictionary first = *menu[0].asDictionary();
    // Only the first record has both Title and Number; the record without a number and the
    // non-dictionary value are left out.
    first.insert("Phone", Array{Dictionary{{"Title", "Front desk"}, {"Number", "0"}},
                                Dictionary{{"Title", "No number"}}, Value("not a record")});
    menu[0] = first;
    navMenu.setArrayNavMenu(menu);
    main.phoneBtnClick();
    EXPECT_EQ(alerts.alerts().back().message,
              QStringLiteral("Dial from the phone in your room:\nFront desk: 0"));

    // A Phone value that is not a list gives the front-desk message.
    first.insert("Phone", Value("no list"));
    menu[0] = first;
    navMenu.setArrayNavMenu(menu);
    main.phoneBtnClick();
    EXPECT_EQ(alerts.alerts().back().message, QStringLiteral("Please ask at the front desk."));
}

} // namespace
} // namespace hallwise

#include "MainViewControllerTest.moc"
