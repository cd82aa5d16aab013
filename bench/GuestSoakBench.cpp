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
#include "foundation/SettingsStore.h"
#include "frontdesk/CheckOutViewController.h"
#include "frontdesk/StaffPasswordGate.h"
#include "services/HouseCleanViewController.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdio>
#include <functional>

using namespace hallwise;

namespace {

constexpr int sessions = 50;
constexpr int warmSessions = 10;
// Flat: what the last 40 sessions may add to the resident memory, in KiB.
constexpr long flatGrowthKiB = 8 * 1024;

bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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

// One guest's session; false when a step did not happen.
bool guestSession(PortivaAppDelegate& kiosk, int number) {
    MainViewController& main = *kiosk.mainViewController();
    const QString name = QStringLiteral("Soakguest%1").arg(number);

    main.housekeepingBtnClick();
    auto* houseClean = shown<HouseCleanViewController>(main, FeatureScreen::Names::houseClean);
    if (!houseClean)
        return false;
    houseClean->setTextFieldName(name);
    houseClean->setTextFieldRoomNumber(QStringLiteral("512"));

    main.showDiningService();
    auto* dining = shown<DiningViewController>(main, FeatureScreen::Names::dining);
    if (!dining || !processEventsUntil([&] { return dining->carouselShown(); }))
        return false;
    dining->btnAdd2CartClick(QStringLiteral("2"));
    answer(kiosk, 1);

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
    auto* checkIn = qobject_cast<CheckInViewController*>(frontDesk->checkInController());
    auto* camera = dynamic_cast<ViewfinderCamera*>(&kiosk.camera());
    if (!checkIn || !camera)
        return false;
    checkIn->setField(QStringLiteral("textFieldLastName1"), name);
    checkIn->showCamera();
    camera->take();
    if (!processEventsUntil([&] { return checkIn->photo().has_value(); }))
        return false;

    main.returnToStartState();
    return processEventsUntil([&] { return main.featureScreens().controller() == nullptr; });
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

    long afterWarm = 0;
    QElapsedTimer clock;
    clock.start();
    for (int number = 1; number <= sessions; ++number) {
        if (!guestSession(kiosk, number)) {
            std::fprintf(stderr, "session %d did not finish\n", number);
            return 1;
        }
        if (number == warmSessions)
            afterWarm = bench::statusKiB("VmRSS:");
    }
    const long afterAll = bench::statusKiB("VmRSS:");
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
