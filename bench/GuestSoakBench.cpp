// hallwise-bench-soak: fifty guest sessions on a whole kiosk in process against the simulator on loopback.
// Each session types a housekeeping request, fills the dining cart, has staff open the front desk and
// photographs a card for a check-in, then is left alone: the kiosk returns to its start state as its idle
// count-down does when it runs out. Printed: resident memory after the 10th and the 50th session, and what
// is left of the sessions in the data folder and in the kiosk's memory-backed picture store.
#include "BenchFigures.h"
#include "KioskOptions.h"
#include "PortivaAppDelegate.h"
#include "ServicesApp.h"
#include "UiTypes.h"
#include "ViewfinderCamera.h"
#include "checkin/CheckInViewController.h"
#include "dining/DiningViewController.h"
#include "frontdesk/CheckOutViewController.h"
#include "frontdesk/StaffPasswordGate.h"
#include "services/HouseCleanViewController.h"
#include "settings/SettingsStore.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <malloc.h>

#include <cstdio>
#include <functional>

using namespace hallwise;

namespace {

constexpr int sessions = 50;
constexpr int warmSessions = 10;
// Flat: what the last 40 sessions may add to the resident memory, in KiB.
constexpr long flatGrowthKiB = 8 * 1024;

// Runs the event loop until the condition holds. Objects released with deleteLater() go too, as they do
// in the kiosk's own event loop (processEvents() alone never deletes them).
bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

template <typename Controller> Controller* shown(MainViewController& main, const char* name) {
    FeatureScreenHost& host = main.featureScreens();
    if (!processEventsUntil([&] { return host.isShown(QLatin1String(name)); }))
        return nullptr;
    return qobject_cast<Controller*>(host.controller());
}

// The answer the guest gives to the alert shown now.
void answer(PortivaAppDelegate& kiosk, int button) {
    if (processEventsUntil([&] { return kiosk.alerts().shown(); }, 10000))
        kiosk.alerts().choose(button);
}

// A housekeeping request typed and left.
bool request(PortivaAppDelegate& kiosk, const QString& name) {
    MainViewController& main = *kiosk.mainViewController();
    main.housekeepingBtnClick();
    auto* houseClean = shown<HouseCleanViewController>(main, FeatureScreen::Names::houseClean);
    if (!houseClean)
        return false;
    houseClean->setTextFieldName(name);
    houseClean->setTextFieldRoomNumber(QStringLiteral("512"));
    return true;
}

// A dish ordered into the dining cart.
bool order(PortivaAppDelegate& kiosk) {
    MainViewController& main = *kiosk.mainViewController();
    main.showDiningService();
    auto* dining = shown<DiningViewController>(main, FeatureScreen::Names::dining);
    if (!dining || !processEventsUntil([&] { return dining->carouselShown(); }))
        return false;
    dining->btnAdd2CartClick(QStringLiteral("2"));
    answer(kiosk, 1);
    return true;
}

// Staff open the front desk; a check-out typed, and a card photographed for a check-in.
bool checkIn(PortivaAppDelegate& kiosk, const QString& name) {
    MainViewController& main = *kiosk.mainViewController();
    main.checkInOutBtnClick();
    auto* frontDesk = shown<CheckOutViewController>(main, FeatureScreen::Names::checkInOut);
    SettingsStore& settings = kiosk.context().settings();
    if (!frontDesk || !processEventsUntil([&] { return settings.objectForKey("localPWD").has_value(); }))
        return false;
    frontDesk->gate()->checkPassword(QStringLiteral("desk2468"));
    if (!processEventsUntil([&] { return frontDesk->gate()->passed(); }))
        return false;
    frontDesk->setTextFieldLastName(name);
    main.btnCheckInOutPressed(MainViewController::checkInTag);
    auto* form = qobject_cast<CheckInViewController*>(frontDesk->checkInController());
    auto* camera = dynamic_cast<ViewfinderCamera*>(&kiosk.camera());
    if (!form || !camera)
        return false;
    form->setField(QStringLiteral("textFieldLastName1"), name);
    form->showCamera();
    camera->take();
    return processEventsUntil([&] { return form->photo().has_value(); });
}

// Which journeys a session takes: all of them, or those the command line names ("request", "order",
// "checkin"), to see which one memory grows with.
struct Journeys {
    bool request = true;
    bool order = true;
    bool checkIn = true;

    static Journeys fromArguments(const QStringList& arguments) {
        if (arguments.size() < 2)
            return {};
        return {arguments.contains(QStringLiteral("request")), arguments.contains(QStringLiteral("order")),
                arguments.contains(QStringLiteral("checkin"))};
    }
};

// One guest's session, left alone at its end; false when a step did not happen.
bool guestSession(PortivaAppDelegate& kiosk, int number, const Journeys& journeys) {
    MainViewController& main = *kiosk.mainViewController();
    const QString name = QStringLiteral("Soakguest%1").arg(number);
    if ((journeys.request && !request(kiosk, name)) || (journeys.order && !order(kiosk)) ||
        (journeys.checkIn && !checkIn(kiosk, name)))
        return false;
    main.returnToStartState();
    return processEventsUntil([&] { return main.featureScreens().controller() == nullptr; });
}

// The resident memory once the allocator has handed its free pages back, so that what is counted is what
// the kiosk still holds.
long residentKiB() {
    malloc_trim(0);
    return bench::statusKiB("VmRSS:");
}

// The files below the folder that hold any of the sessions' names.
int filesHoldingGuests(const QString& folder) {
    int holding = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("Soakguest"))
            ++holding;
    }
    return holding;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    UiTypes::registerAll();

    QTemporaryDir servicesDir;
    QTemporaryDir deviceDir;
    services::ServicesOptions serviceOptions;
    serviceOptions.dataDir = servicesDir.path().toStdString();
    services::ServicesApp simulator(serviceOptions);
    if (simulator.start()) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    QFile site(deviceDir.filePath("site.json"));
    QImage card(1600, 1000, QImage::Format_RGB32);
    card.fill(QColor(30, 60, 120));
    const QString cardFile = deviceDir.filePath("card.jpg");
    if (!site.open(QIODevice::WriteOnly) || !card.save(cardFile, "jpeg"))
        return 1;
    site.write(QByteArray::fromStdString(simulator.server().siteConfiguration()));
    site.close();

    KioskOptions options;
    options.dataDir = deviceDir.filePath("device");
    options.siteFile = site.fileName();
    options.cameraPicture = cardFile;
    PortivaAppDelegate kiosk(options);
    QString error;
    if (!kiosk.didFinishLaunchingWithOptions(error)) {
        std::fprintf(stderr, "the kiosk did not start: %s\n", qPrintable(error));
        return 1;
    }
    MainViewController& main = *kiosk.mainViewController();
    if (!processEventsUntil([&] { return main.leftBarShown() && kiosk.busyView().shown() == false; }, 90000))
        return 1;

    const Journeys journeys = Journeys::fromArguments(app.arguments());
    long afterWarm = 0;
    QElapsedTimer clock;
    clock.start();
    for (int number = 1; number <= sessions; ++number) {
        if (!guestSession(kiosk, number, journeys)) {
            std::fprintf(stderr, "session %d did not finish\n", number);
            return 1;
        }
        if (number == warmSessions)
            afterWarm = residentKiB();
    }
    const long afterAll = residentKiB();
    const int leftFiles = filesHoldingGuests(options.dataDir);
    const int leftPictures = kiosk.pictures().count();

    std::printf("%d guest sessions (type, order, photograph, left alone) in %.1f s\n", sessions,
                double(clock.elapsed()) / 1000);
    std::printf("%-48s %10.1f MiB\n", "resident memory after session 10", double(afterWarm) / 1024);
    std::printf("%-48s %10.1f MiB\n", "resident memory after session 50", double(afterAll) / 1024);
    std::printf("%-48s %10.1f MiB\n", "growth over the last 40 sessions",
                double(afterAll - afterWarm) / 1024);
    std::printf("%-48s %10d\n", "files of the data folder holding a guest's name", leftFiles);
    std::printf("%-48s %10d\n", "photos and pictures still held in memory", leftPictures);
    int missed = 0;
    if (afterAll - afterWarm > flatGrowthKiB) {
        std::printf("MISSED GOAL: memory grew by more than %ld MiB over 40 sessions\n", flatGrowthKiB / 1024);
        ++missed;
    }
    if (leftFiles > 0 || leftPictures > 0) {
        std::printf("MISSED GOAL: something of a session was left behind\n");
        ++missed;
    }
    return missed == 0 ? 0 : 2;
}
