/*
 * Runs a whole kiosk in process against a loopback services simulator and drives it the way guests
 * and staff do. SetUp starts the simulator, writes the site file from its configuration and then
 * starts the kiosk on a temporary device folder; TearDown destroys the kiosk before stopping the
 * simulator. Helpers poll the Qt event loop with processEventsUntil and fail through gtest
 * assertions when the awaited state does not come in time. QML items are found by object name in
 * the visual tree; click and type emit the items' own signals rather than sending pointer events.
 */
#include "KioskOnSimulator.h"

#include "CurlTransport.h"
#include "EventLoopWait.h"
#include "KioskOptions.h"
#include "UiTypes.h"
#include "boards/BoardDetail.h"
#include "boards/RecordListModel.h"
#include "screens/FeatureScreen.h"
#include "services/ManagerStatusViewController.h"
#include "staff/HallwiseViewController.h"
#include "json/JsonConvenience.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>

namespace hallwise::test {

using namespace std::chrono_literals;

void KioskOnSimulator::SetUp() {
    UiTypes::registerAll();
    services::ServicesOptions serviceOptions;
    serviceOptions.dataDir = servicesDir.path().toStdString();
    simulator = std::make_unique<services::ServicesApp>(serviceOptions);
    // A truthy result from start() ends SetUp before the kiosk is started.
    ASSERT_FALSE(simulator->start());
    // startKiosk points options.siteFile at this file, so it must be written before the kiosk
    // starts.
    QFile site(deviceDir.filePath("site.json"));
    ASSERT_TRUE(site.open(QIODevice::WriteOnly));
    site.write(QByteArray::fromStdString(simulator->server().siteConfiguration()));
    site.close();
    startKiosk();
}

void KioskOnSimulator::startKiosk() {
    KioskOptions options;
    options.dataDir = deviceDir.filePath("device");
    options.siteFile = deviceDir.filePath("site.json");
    options.cameraPicture = cameraPicture;
    kiosk = std::make_unique<PortivaAppDelegate>(options);
    QString error;
    ASSERT_TRUE(kiosk->didFinishLaunchingWithOptions(error)) << error.toStdString();
    main = kiosk->mainViewController();
}

void KioskOnSimulator::restartKiosk() {
    // main points into the old kiosk, so it is cleared before that kiosk is destroyed. The device
    // folder is kept, so the new kiosk starts on whatever state the old one left.
    main = nullptr;
    kiosk.reset();
    startKiosk();
}

void KioskOnSimulator::TearDown() {
    kiosk.reset();
    // simulator is null only if SetUp ended before creating it.
    if (simulator)
        simulator->stop();
}

void KioskOnSimulator::waitForOpening() {
    QmlBusyView& busy = kiosk->busyView();
    // The busy view must first appear and then go away; waiting only for it to be hidden could
    // pass before the first download had begun.
    ASSERT_TRUE(processEventsUntil([&] { return busy.shown(); }, 20s));
    ASSERT_TRUE(processEventsUntil([&] { return !busy.shown(); }, 60s));
    ASSERT_TRUE(processEventsUntil([&] { return main->bars()->leftBarShown(); }, 10s));
}

void KioskOnSimulator::screenshot(const QString& name, std::chrono::milliseconds settle) {
    const QString folder = qEnvironmentVariable("HALLWISE_SCREENSHOTS");
    auto* window = qobject_cast<QQuickWindow*>(kiosk->window());
    if (folder.isEmpty() || !window)
        return;
    // Without HALLWISE_SCREENSHOTS even the settle wait is skipped. Otherwise events run for
    // settle (700 ms by default) so fades finish before the grab.
    processEventsFor(settle);
    QDir().mkpath(folder);
    window->grabWindow().save(QDir(folder).filePath(name + ".png"));
}

void KioskOnSimulator::chooseSwipeOption(int option) {
    ASSERT_TRUE(processEventsUntil([&] { return main->swipeMenu()->shown(); }, 10s));
    auto* swipe = qobject_cast<HallwiseViewController*>(main->swipeMenu()->controller());
    ASSERT_NE(swipe, nullptr);
    swipe->btnClick(option);
}

void KioskOnSimulator::logInAsStaff(const QString& password) {
    QmlAlerts& alerts = kiosk->alerts();
    // Log-in starts from the logged-out level: an authorized session is ended first through button
    // 1 of the Exit alert. Each alert must already show right after the tap, with no wait.
    if (main->isAuthorizedUser()) {
        main->vantorelBtnClick();
        ASSERT_TRUE(alerts.shown());
        ASSERT_EQ(alerts.title(), QStringLiteral("Exit"));
        alerts.choose(1);
    }
    main->vantorelBtnClick();
    ASSERT_TRUE(alerts.shown());
    ASSERT_EQ(alerts.title(), QStringLiteral("Password"));
    alerts.choose(1, password);
    ASSERT_TRUE(main->staffPasswordAccepted());
}

QQuickItem* KioskOnSimulator::rootItem() const {
    auto* window = qobject_cast<QQuickWindow*>(kiosk->window());
    return window ? window->contentItem() : nullptr;
}

QQuickItem* KioskOnSimulator::itemNamed(const QString& name) const {
    QQuickItem* root = rootItem();
    return root ? itemNamed(root, name) : nullptr;
}

// Depth-first over childItems, returning the first match in pre-order; root's own name is never
// compared.
QQuickItem* KioskOnSimulator::itemNamed(QQuickItem* root, const QString& name) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem* KioskOnSimulator::waitForItem(const QString& name) const {
    QQuickItem* item = nullptr;
    // The wait's result is ignored: after 10 s with no such item, null comes back and the caller
    // asserts on it.
    processEventsUntil([&] { return (item = itemNamed(name)) != nullptr; }, 10s);
    return item;
}

Array KioskOnSimulator::simulatorList(HostRole role, const std::string& path) const {
    CurlTransport curl;
    TransportRequest listing;
    listing.url = simulator->server().baseUrl(role) + path;
    const auto answer = curl.send(listing);
    // A transport failure, a body that is not JSON, or JSON that is not an array all give an empty
    // Array.
    auto list = answer ? JSONValue(answer.value().body) : std::nullopt;
    return list && list->asArray() ? *list->asArray() : Array();
}

void KioskOnSimulator::answerAlert(const QString& title, int button) {
    QmlAlerts& alerts = kiosk->alerts();
    ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, std::chrono::seconds(10)))
        << title.toStdString();
    EXPECT_EQ(alerts.title(), title);
    alerts.choose(button);
}

ManagerStatusViewController* KioskOnSimulator::openManagerTabs() {
    click(QStringLiteral("staffIcon2"));
    return shownScreen<ManagerStatusViewController>(FeatureScreen::Names::managerStatus);
}

bool KioskOnSimulator::chooseManagerTab(const ManagerStatusViewController& manager,
                                        const QString& title) const {
    // The title's index picks the object name: titles {"Open", "Closed"} and "Closed" give
    // managerTab1.
    const qsizetype tab = manager.tabTitles().indexOf(title);
    if (tab < 0)
        return false;
    click(QStringLiteral("managerTab%1").arg(tab));
    return true;
}

// Reaches the board only through its properties (model, detail, detailShown) and its showDetailsAt
// method, so any board type works.
bool KioskOnSimulator::openEditableDetail(QObject* board) {
    const auto detailShown = [board] { return board->property("detailShown").toBool(); };
    auto* rows = board->property("model").value<RecordListModel*>();
    if (!rows || !processEventsUntil([&] { return rows->rowCount() > 0 && !detailShown(); }, 15s))
        return false;
    for (int row = 0; row < rows->rowCount(); ++row) {
        // Rows open in turn: the first editable detail whose detailCard appears is left open; a
        // locked one is cancelled and must close before the next row is tried.
        QMetaObject::invokeMethod(board, "showDetailsAt", Q_ARG(int, row));
        auto* detail = qobject_cast<BoardDetail*>(board->property("detail").value<QObject*>());
        if (!detail || !processEventsUntil([&] { return detailShown() && !detail->waiting(); }, 10s))
            return false;
        if (detail->editable() && waitForItem("detailCard"))
            return true;
        detail->cancel();
        if (!processEventsUntil([&] { return !detailShown(); }, 5s))
            return false;
    }
    return false;
}

void KioskOnSimulator::type(const QString& field, const QString& text) const {
    QQuickItem* item = waitForItem(field);
    ASSERT_NE(item, nullptr) << field.toStdString();
    // invokeMethod returns false when the item has no edited signal taking a string, which fails
    // the test.
    ASSERT_TRUE(QMetaObject::invokeMethod(item, "edited", Q_ARG(QString, text)));
}

void KioskOnSimulator::click(const QString& name) const {
    QQuickItem* item = waitForItem(name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    // The signal is emitted directly, with no check that the item is visible or uncovered.
    ASSERT_TRUE(QMetaObject::invokeMethod(item, "clicked"));
}

} // namespace hallwise::test
