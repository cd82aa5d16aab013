#include "FeatureScreenCatalog.h"

#include "dining/DiningStatusViewController.h"
#include "dining/DiningViewController.h"
#include "dining/RoomUpgradeViewController.h"
#include "foundation/ApplicationBundle.h"
#include "foundation/SettingsKeys.h"
#include "foundation/SettingsStore.h"
#include "remoteprint/DocuvaneViewController.h"
#include "runtime/Scheduler.h"
#include "services/BellDeskViewController.h"
#include "services/HouseCleanViewController.h"
#include "services/ServicesStatusViewController.h"

#include <chrono>

namespace hallwise {

namespace {

using namespace std::chrono_literals;

// The board is filled when it opens and once more a second later.
constexpr auto serviceStatusRefill = 1s;

QString textOf(const Value& argument) {
    const std::string* text = argument.asString();
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace

FeatureScreenCatalog::FeatureScreenCatalog(ScreenContext context, const ApplicationBundle& bundle,
                                           const ImageCodec& codec)
    : m_context(context)
    , m_bridge(context.connection, context.dispatcher)
    , m_resources(bundle.resourcesPath(), codec)
    , m_foodTiles(bundle.resourceFile("frame-yellow.png").value_or(QString())) {}

std::vector<FeatureScreen> FeatureScreenCatalog::screens() {
    return {houseClean(),  bellDesk(),     serviceStatus(), dining(),
            roomUpgrade(), diningStatus(), remotePrint()};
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
    screen.staffIcon = QStringLiteral("housekeepingBtnClick");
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
    screen.staffIcon = QStringLiteral("belldeskBtnClick");
    screen.swipeOption = 1002;
    return screen;
}

FeatureScreen FeatureScreenCatalog::serviceStatus() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::serviceStatus;
    screen.interfaceFile = QStringLiteral("services/ServicesStatusView");
    screen.makeController = [this](const Value& type) -> std::unique_ptr<QObject> {
        auto board = std::make_unique<ServicesStatusViewController>(m_context);
        board->setTypeRequest(textOf(type));
        board->populateTable();
        ServicesStatusViewController* opened = board.get();
        m_context.scheduler.after(serviceStatusRefill, opened, [opened] { opened->populateTable(); });
        return board;
    };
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
    // No control of the main screen opens the board; the swipe menu's fifth option, which opens nothing
    // otherwise, does.
    screen.swipeOption = 1004;
    return screen;
}

FeatureScreen FeatureScreenCatalog::dining() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::dining;
    screen.interfaceFile = QStringLiteral("dining/DiningView");
    screen.makeController = [this](const Value&) -> std::unique_ptr<QObject> {
        return std::make_unique<DiningViewController>(
            DiningViewController::Environment{m_context, m_resources, m_foodTiles});
    };
    screen.topBarText = [this] {
        const std::optional<std::string> title =
            m_context.settings.readSettingsData(SettingsKeys::DiningTopTitle);
        return title && !title->empty() ? QString::fromStdString(*title)
                                        : QStringLiteral("Welcome to In Room Dining");
    };
    screen.recordedAsCurrent = false;
    screen.startAlpha = 0;
    screen.swipeOption = 1003;
    return screen;
}

FeatureScreen FeatureScreenCatalog::roomUpgrade() {
    FeatureScreen screen;
    screen.name = FeatureScreen::Names::roomUpgrade;
    screen.interfaceFile = QStringLiteral("dining/RoomUpgradeView");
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

} // namespace hallwise
