/*
 * Builds the kiosk's list of feature screens. Each FeatureScreen pairs a name and interface file
 * with a factory for its controller and options such as top bar text, staff icon and access level.
 * The factories capture the catalog and use its shared members, so the catalog must outlive every
 * screen it hands out. The three front-desk boards are defined once in frontDeskBoards() and used
 * as standalone staff screens, inside the front desk, and as tabs of the manager's boards.
 */
#include "FeatureScreenCatalog.h"

#include "checkin/CheckInPlaceholder.h"
#include "checkin/CheckInStatusViewController.h"
#include "checkin/CheckInViewController.h"
#include "checkin/GroupCheckInStatusViewController.h"
#include "checkin/GroupCheckInViewController.h"
#include "checkout/CheckOutStatusViewController.h"
#include "checkout/CheckoutRoomBillViewController.h"
#include "dining/BarPopViewController.h"
#include "dining/BarViewController.h"
#include "dining/DiningStatusViewController.h"
#include "dining/DiningViewController.h"
#include "dining/MenuType.h"
#include "dining/RoomUpgradeViewController.h"
#include "frontdesk/CheckOutViewController.h"
#include "remoteprint/DocuvaneViewController.h"
#include "runtime/Camera.h"
#include "runtime/Scheduler.h"
#include "services/BellDeskViewController.h"
#include "services/HouseCleanViewController.h"
#include "services/ManagerStatusViewController.h"
#include "services/ServiceEmailViewController.h"
#include "services/ServicesStatusViewController.h"
#include "settings/ApplicationBundle.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>

#include <chrono>

namespace hallwise {

namespace {

using namespace std::chrono_literals;

// The board is filled when it opens and once more a second later.
constexpr auto serviceStatusRefill = 1s;

// Any argument that is not text gives an empty string.
QString textOf(const Value& argument) {
    const std::string* text = argument.asString();
    return text ? QString::fromStdString(*text) : QString();
}

// The top bar text of a menu screen: its setting, or the default while the setting is absent or empty.
QString titleOf(const SettingsStore& settings, std::string_view key, const char* defaultTitle) {
    // Example: a title setting of "" shows defaultTitle, the same as no setting at all.
    const std::optional<std::string> title = settings.readSettingsData(key);
    return title && !title->empty() ? QString::fromStdString(*title) : QString::fromUtf8(defaultTitle);
}

} // namespace

// m_foodTiles gets an empty path when frame-yellow.png is not in the bundle.
FeatureScreenCatalog::FeatureScreenCatalog(ScreenContext context, const ApplicationBundle& bundle,
                                           const ImageCodec& codec, Printing printing)
    : m_context(context)
    , m_bundle(bundle)
    , m_codec(codec)
    , m_printing(std::move(printing))
    , m_webpages(context.content.webpagesStore())
    , m_bridge(context.connection, context.dispatcher)
    , m_resources(bundle.resourcesPath(), codec)
    , m_foodTiles(bundle.resourceFile("frame-yellow.png").value_or(QString()))
    , m_receipts(bundle)
    , m_itemPopup(context.content, itemPopupFactory()) {}

std::vector<FeatureScreen> FeatureScreenCatalog::screens() {
    // The named screens come first in this order, followed by one staff screen per front-desk
    // board.
    std::vector<FeatureScreen> screens{
        houseClean(),
        bellDesk(),
        serviceStatus(),
        dining(),
        barMenu(FeatureScreen::Names::bar, MenuType::bar, SettingsKeys::BarTopTitle,
                "Welcome to the Bar Menu", "hallwise://bar"),
        barMenu(FeatureScreen::Names::miniBar, MenuType::miniBar, SettingsKeys::MiniBarTopTitle,
                "Welcome to the Mini Bar Menu", "hallwise://minibar"),
        roomUpgrade(),
        diningStatus(),
        remotePrint(),
        checkInOut(),
        managerStatus(),
        serviceEmail()};
    // Each board is moved into its own screen; frontDeskBoards() makes a fresh list per call, so
    // nothing is shared with the front desk's copy.
    for (InnerNavigator::Screen& board : frontDeskBoards())
        screens.push_back(boardScreen(std::move(board)));
    return screens;
}

FeatureScreen FeatureScreenCatalog::houseClean() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::houseClean;
    screen.interfaceFile = QStringLiteral("services/HouseCleanView");
    screen.makeController = [this](const Value&) -> std::unique_ptr<QObject> {
        return std::make_unique<HouseCleanViewController>(m_context, m_bridge);
    };
    screen.topBarText = [] { return QStringLiteral("Welcome to House Keeping"); };
    screen.fadesWhenReplaced = true;
    screen.staffIcon = StaffAction::Housekeeping;
    // Each screen that sets swipeOption uses a different value: 1000 to 1003 across check-in/out,
    // house keeping, bell desk and dining.
    screen.swipeOption = 1001;
    return screen;
}

FeatureScreen FeatureScreenCatalog::bellDesk() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::bellDesk;
    screen.interfaceFile = QStringLiteral("services/BellDeskView");
    screen.makeController = [this](const Value&) -> std::unique_ptr<QObject> {
        return std::make_unique<BellDeskViewController>(m_context);
    };
    screen.topBarText = [] { return QStringLiteral("Welcome to Bell Desk"); };
    screen.fadesWhenReplaced = true;
    screen.staffIcon = StaffAction::BellDesk;
    screen.swipeOption = 1002;
    return screen;
}

FeatureScreen FeatureScreenCatalog::serviceStatus() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::serviceStatus;
    screen.interfaceFile = QStringLiteral("services/ServicesStatusView");
    // The screen's argument is the kind of request the board shows, passed on as text or as empty.
    screen.makeController = [this](const Value& type) -> std::unique_ptr<QObject> {
        auto board = std::make_unique<ServicesStatusViewController>(m_context);
        board->setTypeRequest(textOf(type));
        board->populateTable();
        ServicesStatusViewController* opened = board.get();
        // The second fill is scheduled with the board passed along as the scheduler's object.
        // opened stays valid after board is returned because only the unique_ptr moves, not the
        // controller.
        m_context.scheduler.after(serviceStatusRefill, opened, [opened] { opened->populateTable(); });
        return board;
    };
    screen.access = FeatureScreen::Access::Staff;
    return screen;
}

FeatureScreen FeatureScreenCatalog::diningStatus() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::diningStatus;
    screen.interfaceFile = QStringLiteral("dining/DiningStatusView");
    screen.makeController = [this](const Value&) -> std::unique_ptr<QObject> {
        return std::make_unique<DiningStatusViewController>(m_context);
    };
    screen.topBarText = [] { return QStringLiteral("Orders Status"); };
    screen.access = FeatureScreen::Access::Staff;
    // The manager's boards hold it as a tab.
    return screen;
}

FeatureScreen FeatureScreenCatalog::dining() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::dining;
    screen.interfaceFile = QStringLiteral("dining/DiningView");
    // Every dining controller gets the shared resources, food tiles and the catalog's item popup
    // host.
    screen.makeController = [this](const Value&) -> std::unique_ptr<QObject> {
        return std::make_unique<DiningViewController>(
            DiningViewController::Environment{m_context, m_resources, m_foodTiles, &m_itemPopup});
    };
    screen.topBarText = [this] {
        return titleOf(m_context.settings, SettingsKeys::DiningTopTitle, "Welcome to In Room Dining");
    };
    // recordedAsCurrent false and startAlpha 0 are set the same way for dining and both bar menus.
    screen.recordedAsCurrent = false;
    screen.startAlpha = 0;
    screen.swipeOption = 1003;
    return screen;
}

FeatureScreen FeatureScreenCatalog::barMenu(const char* name, std::string_view type,
                                            std::string_view titleKey, const char* defaultTitle,
                                            const char* contentAddress) {
    FeatureScreen screen;
    screen.name = name;
    screen.interfaceFile = QStringLiteral("dining/BarView");
    // type and titleKey are string_views kept inside the lambdas, so the text they view must
    // outlive the screen; the callers pass MenuType and SettingsKeys constants.
    screen.makeController = [this, type](const Value&) -> std::unique_ptr<QObject> {
        return std::make_unique<BarViewController>(
            BarViewController::Environment{m_context, m_resources, m_foodTiles, type, &m_itemPopup});
    };
    screen.topBarText = [this, titleKey, defaultTitle] {
        return titleOf(m_context.settings, titleKey, defaultTitle);
    };
    screen.recordedAsCurrent = false;
    screen.startAlpha = 0;
    // The content address ties this screen to a sub-menu entry, as with remote print.
    screen.contentAddress = QString::fromUtf8(contentAddress);
    return screen;
}

ItemPopupHost::Factory FeatureScreenCatalog::itemPopupFactory() {
    // Each call makes a new popup controller sharing the catalog's settings, web pages, printing
    // and alerts.
    return [this] {
        return std::make_unique<BarPopViewController>(BarPopViewController::Environment{
            m_context.scheduler, m_context.settings, m_webpages, m_bundle, m_context.identity,
            m_context.connection, m_printing.pdfWriter, m_printing.temporaryFolder, &m_context.alerts});
    };
}

FeatureScreen FeatureScreenCatalog::roomUpgrade() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::roomUpgrade;
    screen.interfaceFile = QStringLiteral("dining/RoomUpgradeView");
    // The screen argument reaches the controller as room.
    screen.makeController = [this](const Value& room) -> std::unique_ptr<QObject> {
        return std::make_unique<RoomUpgradeViewController>(m_context, room);
    };
    return screen;
}

FeatureScreen FeatureScreenCatalog::remotePrint() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::remotePrint;
    screen.interfaceFile = QStringLiteral("remoteprint/DocuvaneView");
    screen.makeController = [this](const Value&) -> std::unique_ptr<QObject> {
        return std::make_unique<DocuvaneViewController>(m_context);
    };
    // A sub-menu entry whose content is this address opens the keypad.
    screen.contentAddress = QStringLiteral("hallwise://remoteprint");
    return screen;
}

FeatureScreen FeatureScreenCatalog::checkInOut() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::checkInOut;
    screen.interfaceFile = QStringLiteral("frontdesk/CheckOutView");
    screen.makeController = [this](const Value&) -> std::unique_ptr<QObject> {
        // The front desk gets makers for the check-in and group check-in screens, its own copy of
        // the three boards, and a callback that ends the application's event loop with the given
        // status.
        CheckOutViewController::Environment environment{
            m_context,
            [this](ScreenContext& context) -> std::unique_ptr<QObject> {
                // The check-in placeholder picture is made each time a check-in screen is created,
                // from the bundle and codec.
                return std::make_unique<CheckInViewController>(context,
                                                               CheckInPlaceholder::jpeg(m_bundle, m_codec));
            },
            [](ScreenContext& context) -> std::unique_ptr<QObject> {
                return std::make_unique<GroupCheckInViewController>(context);
            },
            frontDeskBoards(), [](int status) { QCoreApplication::exit(status); }};
        return std::make_unique<CheckOutViewController>(std::move(environment));
    };
    screen.topBarText = [] { return QStringLiteral("Welcome To Check Out"); };
    screen.unlockedByStaff = [](QObject& controller) {
        // qobject_cast gives null for any other controller, and such a screen counts as not
        // unlocked.
        auto* frontDesk = qobject_cast<CheckOutViewController*>(&controller);
        return frontDesk && frontDesk->gate()->passed();
    };
    screen.staffIcon = StaffAction::CheckInOut;
    screen.swipeOption = 1000;
    return screen;
}

FeatureScreen FeatureScreenCatalog::managerStatus() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::managerStatus;
    screen.interfaceFile = QStringLiteral("services/ManagerStatusView");
    screen.makeController = [this](const Value&) -> std::unique_ptr<QObject> {
        std::vector<ManagerStatusViewController::Tab> tabs{
            {QStringLiteral("Services"),
             {FeatureScreen::Names::serviceStatus, QStringLiteral("services/ServicesStatusView"),
              [](ScreenContext& context) -> std::unique_ptr<QObject> {
                  return std::make_unique<ServicesStatusViewController>(context);
              }}},
            {QStringLiteral("Dining"),
             {FeatureScreen::Names::diningStatus, QStringLiteral("dining/DiningStatusView"),
              [](ScreenContext& context) -> std::unique_ptr<QObject> {
                  return std::make_unique<DiningStatusViewController>(context);
              }}}};
        // Titles go with the boards by position, matching frontDeskBoards()'s order of check-in,
        // group check-in and check-out; a board past the third would get an empty title.
        const QStringList frontDeskTitles{QStringLiteral("Check-In"), QStringLiteral("Group Check-In"),
                                          QStringLiteral("Check-Out")};
        std::vector<InnerNavigator::Screen> boards = frontDeskBoards();
        for (std::size_t index = 0; index < boards.size(); ++index)
            tabs.push_back({frontDeskTitles.value(qsizetype(index)), std::move(boards[index])});
        // The manager's boards end up with five tabs: Services, Dining and the three front-desk
        // boards.
        return std::make_unique<ManagerStatusViewController>(m_context, std::move(tabs));
    };
    // The event planner's staff icon opens the day's boards, after a staff password.
    screen.staffIcon = StaffAction::EventPlanner;
    screen.access = FeatureScreen::Access::Staff;
    return screen;
}

FeatureScreen FeatureScreenCatalog::serviceEmail() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::serviceEmail;
    screen.interfaceFile = QStringLiteral("services/ServiceEmailView");
    screen.makeController = [this](const Value&) -> std::unique_ptr<QObject> {
        return std::make_unique<ServiceEmailViewController>(m_context);
    };
    // Administrator access, unlike the Staff access of the status boards.
    screen.access = FeatureScreen::Access::Administrator;
    return screen;
}

std::vector<InnerNavigator::Screen> FeatureScreenCatalog::frontDeskBoards() {
    return {
        {FeatureScreen::Names::checkInStatus, QStringLiteral("checkin/CheckInStatusView"),
         [](ScreenContext& context) -> std::unique_ptr<QObject> {
             return std::make_unique<CheckInStatusViewController>(context);
         }},
        {FeatureScreen::Names::groupCheckInStatus, QStringLiteral("checkin/GroupCheckInStatusView"),
         [this](ScreenContext& context) -> std::unique_ptr<QObject> {
             // The group check-in board gets a maker, so a document placeholder picture is made
             // each time the board calls it.
             return std::make_unique<GroupCheckInStatusViewController>(context, [this] {
                 return CheckInPlaceholder::jpeg(m_bundle, m_codec, CheckInPlaceholder::documentPicture);
             });
         }},
        {FeatureScreen::Names::checkOutStatus, QStringLiteral("checkout/CheckOutStatusView"),
         [this](ScreenContext& context) -> std::unique_ptr<QObject> {
             // Each check-out board gets viewers bound to its own context and shares the catalog's
             // receipts.
             return std::make_unique<CheckOutStatusViewController>(
                 CheckOutStatusViewController::Environment{context, checkOutViewers(context), &m_receipts});
         }}};
}

CheckOutStatusViewController::ViewerFactory FeatureScreenCatalog::checkOutViewers(ScreenContext& context) {
    // The factory keeps a reference to context, so it must not be used after that context is gone.
    return [this, &context](CheckOutStatusViewController::ViewerKind kind, const Value& record,
                            std::function<void()> closed) -> std::unique_ptr<QObject> {
        const CheckoutPDFReceiptViewController::Environment environment{context, m_receipts, m_pageRenderer};
        std::unique_ptr<CheckoutPDFReceiptViewController> viewer;
        // Room bills get their own viewer class; every other kind uses the general PDF receipt
        // viewer.
        if (kind == CheckOutStatusViewController::ViewerKind::RoomBill)
            viewer = std::make_unique<CheckoutRoomBillViewController>(environment, record, std::move(closed));
        else
            viewer =
                std::make_unique<CheckoutPDFReceiptViewController>(environment, record, std::move(closed));
        // The receipt is loaded once here, before the caller gets the viewer.
        viewer->reloadReceipt();
        return viewer;
    };
}

// Wraps a front-desk board as a standalone staff screen and sets no top bar text or staff icon.
FeatureScreen FeatureScreenCatalog::boardScreen(InnerNavigator::Screen board) {
    FeatureScreen screen;
    screen.name = QString::fromStdString(board.name);
    screen.interfaceFile = board.interfaceFile;
    // The screen argument is ignored and the board is made from the catalog's own context. The
    // maker is moved into the lambda, so board is left without one.
    screen.makeController = [this, make = std::move(board.make)](const Value&) { return make(m_context); };
    screen.access = FeatureScreen::Access::Staff;
    return screen;
}

} // namespace hallwise
