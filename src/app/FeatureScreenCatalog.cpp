#include "FeatureScreenCatalog.h"

#include "dining/DiningStatusViewController.h"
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

FeatureScreenCatalog::FeatureScreenCatalog(ScreenContext context)
    : m_context(context)
    , m_bridge(context.connection, context.dispatcher) {}

std::vector<FeatureScreen> FeatureScreenCatalog::screens() {
    return {houseClean(), bellDesk(), serviceStatus(), diningStatus()};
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
    screen.staffIcon = QStringLiteral("diningStatusBtnClick");
    screen.swipeOption = 1004;
    return screen;
}

} // namespace hallwise
