/*
 * Starts the kiosk and owns the objects its screens share. didFinishLaunchingWithOptions runs the
 * start in a fixed order: the data folder, the demo services if asked for, the wait while hashing,
 * the context and site settings, then the main view controller with its camera, feature screens
 * and display guard, then the QML window, and last the main screen's viewDidLoad. A failing step
 * returns false with its message and skips the rest. The destructor tears down the window, the
 * main screen and the catalog in that order.
 */
#include "PortivaAppDelegate.h"

#include "AppLog.h"
#include "MemoryPictureProvider.h"
#include "PictureFileCamera.h"
#include "QtMultimediaCamera.h"

#include "foundation/OwnerOnly.h"
#include "menu/InternalPortalViewController.h"
#include "menu/PopViewController.h"
#include "net/SiteConfiguration.h"
#include "staff/HallwiseViewController.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QQmlContext>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <thread>

namespace hallwise {

namespace {

// The start-up pause before the settings are seeded.
constexpr unsigned long launchWaitSeconds = 1;

} // namespace

PortivaAppDelegate::PortivaAppDelegate(KioskOptions options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options)) {}

PortivaAppDelegate::~PortivaAppDelegate() {
    // The window goes first: its bindings read the controllers.
    m_engine.reset();
    // The main screen goes before the catalog, which must outlive the screens registered with it.
    m_mainViewController.reset();
    m_featureScreens.reset();
}

// The folder is looked up in this order: the HALLWISE_BUNDLE variable, then a "bundle" folder
// holding Info.plist next to the executable or two levels above it, then the build-time path. Each
// call repeats the lookup.
QString PortivaAppDelegate::bundleFolder() {
    const QString fromEnvironment = qEnvironmentVariable("HALLWISE_BUNDLE");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QDir appDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {appDir.filePath("bundle"), appDir.filePath("../../bundle")}) {
        if (QFileInfo::exists(QDir(candidate).filePath("Info.plist")))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return QStringLiteral(HALLWISE_BUILD_BUNDLE);
}

bool PortivaAppDelegate::didFinishLaunchingWithOptions(QString& error) {
    if (!prepareDataFolder(error))
        return false;
    // A failed start of the demo services leaves its message in error. A successful one gives the
    // site bytes that applySite stores later.
    if (m_options.demo) {
        auto site = m_demoServices.start(error);
        if (!site)
            return false;
        m_demoSite = *site;
    }
    waitForLaunch();
    QElapsedTimer phase;
    phase.start();
    initUserDefaults();
    if (!applySite(error))
        return false;
    // restart returns the time since the last start, so settingsMs covers the context and the
    // site, windowMs covers the main screen and the window, and the last figure in the log covers
    // viewDidLoad alone.
    const qint64 settingsMs = phase.restart();
    makeMainViewController();
    if (!makeWindow(error))
        return false;
    const qint64 windowMs = phase.restart();
    m_mainViewController->viewDidLoad();
    qCInfo(lcApp) << "started: settings" << settingsMs << "ms, main screen and window" << windowMs
                  << "ms, main screen start" << phase.elapsed() << "ms";
    return true;
}

// The specified wait, during which the default staff passwords' hashes that the data folder does not
// keep yet are made (once per device or changed default), so that no start hashes after the wait.
void PortivaAppDelegate::waitForLaunch() {
    // The thread gets its own copies of the two paths, so it reads no delegate member while the
    // main thread sleeps.
    std::thread hashing([dataDir = m_dataDir, resources = bundleFolder()] {
        KioskContext::prepareDefaultHashes(dataDir, resources);
    });
    QThread::sleep(launchWaitSeconds);
    // Joining after the sleep makes the wait last at least one second, and longer if hashing is
    // slower.
    hashing.join();
}

bool PortivaAppDelegate::prepareDataFolder(QString& error) {
    m_dataDir = m_options.dataDir;
    if (m_dataDir.isEmpty() && m_options.demo) {
        // A demo starts as a fresh device, so that the first download is seen.
        m_demoDataDir = std::make_unique<QTemporaryDir>();
        m_dataDir = m_demoDataDir->path();
    }
    if (m_dataDir.isEmpty())
        m_dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A data folder that cannot be made stops the start.
    if (!OwnerOnly::makeFolder(m_dataDir)) {
        error = "cannot create the data folder " + m_dataDir;
        return false;
    }
    qCInfo(lcApp) << "data folder" << m_dataDir << "bundle" << bundleFolder();
    return true;
}

void PortivaAppDelegate::initUserDefaults() {
    // The context seeds the settings' registration layer from the settings bundle.
    m_context = std::make_unique<KioskContext>(m_dataDir, bundleFolder(), m_transport);
    const auto frame = m_context->bundle().resourceFile("frame-black.png");
    // Without the frame picture in the bundle, the tile maker gets an empty path.
    m_tileMaker = std::make_unique<QtTileMaker>(frame.value_or(QString()));
    // Kept optional because the store can only be made once the context exists.
    m_webpages.emplace(m_context->content().webpagesStore());
}

bool PortivaAppDelegate::applySite(QString& error) {
    QByteArray site = m_demoSite;
    // A site file replaces the demo site entirely, so "--demo --site f.json" applies the file's
    // contents. With neither, site stays empty and no settings are stored.
    if (!m_options.siteFile.isEmpty()) {
        QFile file(m_options.siteFile);
        if (!file.open(QIODevice::ReadOnly)) {
            error = "cannot read the site file " + m_options.siteFile;
            return false;
        }
        site = file.readAll();
    }
    if (site.isEmpty())
        return true;
    auto outcome = SiteConfiguration::apply(m_context->settings(), site);
    // A string held in the outcome is the reason the settings were refused.
    if (auto* reason = std::get_if<std::string>(&outcome)) {
        error = QString::fromStdString(*reason);
        return false;
    }
    return true;
}

void PortivaAppDelegate::makeMainViewController() {
    KioskContext& context = *m_context;
    // The trailing slash makes relative URLs resolve inside the bundle folder.
    const QUrl bundleUrl = QUrl::fromLocalFile(bundleFolder() + "/");
    MainViewController::Environment environment{context.settings(),
                                                context.content(),
                                                context.bundle(),
                                                context.identity(),
                                                context.navMenu(),
                                                context.scheduler(),
                                                m_alerts,
                                                m_busyView,
                                                m_urlOpener,
                                                *m_tileMaker,
                                                context.codec(),
                                                &context.updater(&m_busyView, &m_alerts),
                                                {},
                                                {},
                                                {}};
    // The three empty members above are these factories. They hold this and the context by
    // reference and read m_webpages, which initUserDefaults has already set.
    environment.makePopView = [this, &context] {
        return std::make_unique<PopViewController>(PopViewController::Environment{
            context.scheduler(), context.settings(), *m_webpages, context.bundle(), context.identity(),
            context.connection(), m_pdfWriter, context.temporaryFolder(), &m_alerts});
    };
    environment.makeInternalPortal = [this, &context, bundleUrl]() -> std::unique_ptr<QObject> {
        return std::make_unique<InternalPortalViewController>(context.settings(), m_urlOpener, m_alerts,
                                                              bundleUrl);
    };
    environment.makeHallwiseScreen = [&context]() -> std::unique_ptr<QObject> {
        return std::make_unique<HallwiseViewController>(context.scheduler());
    };
    m_mainViewController = std::make_unique<MainViewController>(std::move(environment));
    // Order matters: the catalog takes the main screen's featureScreens() and *m_camera, so both
    // must exist before registerFeatureScreens.
    makeCamera();
    registerFeatureScreens();
    keepDisplayAwakeOnRequest();
}

// The picture option's camera, else the device's default camera, else none.
void PortivaAppDelegate::makeCamera() {
    std::unique_ptr<ViewfinderCamera> camera;
    if (!m_options.cameraPicture.isEmpty()) {
        if (!QFileInfo(m_options.cameraPicture).isReadable())
            qCWarning(lcApp) << "the camera picture" << m_options.cameraPicture << "cannot be read";
        // An unreadable picture file is only warned about, and the picture camera is still made.
        camera = std::make_unique<PictureFileCamera>(m_options.cameraPicture, m_context->dispatcher());
    } else
        camera = QtMultimediaCamera::makeDefault(m_context->dispatcher());
    qCInfo(lcApp) << "camera:"
                  << (camera ? (m_options.cameraPicture.isEmpty() ? "the device's" : "a picture file")
                             : "none");
    // With no camera, m_camera stays the NoCamera and m_viewfinder stays null, so the window's
    // kioskCamera is null.
    if (!camera)
        return;
    m_viewfinder = camera.get();
    m_camera = std::move(camera);
}

void PortivaAppDelegate::registerFeatureScreens() {
    KioskContext& context = *m_context;
    m_featureScreens = std::make_unique<FeatureScreenCatalog>(
        ScreenContext{context.settings(), context.identity(), context.connection(), context.scheduler(),
                      context.dispatcher(), m_alerts, m_busyView, context.content(),
                      m_mainViewController->featureScreens(), *m_camera, m_pictures},
        context.bundle(), context.codec(),
        FeatureScreenCatalog::Printing{m_pdfWriter, context.temporaryFolder()});
    // The screens move into the main screen, while the catalog keeps what they share.
    for (FeatureScreen& screen : m_featureScreens->screens())
        m_mainViewController->registerFeatureScreen(std::move(screen));
    connect(m_mainViewController.get(), &MainViewController::startStateRestored, this,
            [this] { m_featureScreens->itemPopup().release(); });
}

void PortivaAppDelegate::keepDisplayAwakeOnRequest() {
    // Only a real X display is kept awake; the offscreen platform has none to blank.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    // Any other platform gives the guard an empty environment instead of the system's.
    m_displaySleepGuard = std::make_unique<DisplaySleepGuard>(x11 ? QProcessEnvironment::systemEnvironment()
                                                                  : QProcessEnvironment());
    // The guard is told only when idleTimerDisabled changes, not given the starting value here.
    connect(m_mainViewController.get(), &MainViewController::idleTimerDisabledChanged, this,
            [this] { m_displaySleepGuard->setIdleTimerDisabled(m_mainViewController->idleTimerDisabled()); });
}

bool PortivaAppDelegate::makeWindow(QString& error) {
    // The top bar's engraved capitals: the nearest Debian font of that character.
    QFont::insertSubstitution("Copperplate Gothic Bold", "URW Bookman");
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QQmlContext* root = m_engine->rootContext();
    // These properties are set before load so that the QML's bindings find them when the objects
    // are created.
    root->setContextProperty("bundleUrl", QUrl::fromLocalFile(bundleFolder() + "/").toString());
    root->setContextProperty(
        "logoName", QString::fromStdString(m_context->bundle().logoName().value_or("logo_hallwise.png")));
    root->setContextProperty("mainViewController", m_mainViewController.get());
    root->setContextProperty("kioskAlerts", &m_alerts);
    root->setContextProperty("kioskBusyView", &m_busyView);
    root->setContextProperty("itemPopupHost", &m_featureScreens->itemPopup());
    root->setContextProperty("kioskCamera", m_viewfinder);
    m_engine->addImageProvider(QLatin1String(MemoryPictures::providerName),
                               new MemoryPictureProvider(m_pictures, m_context->codec()));
    m_engine->load(QUrl("qrc:/qml/KioskRoot.qml"));
    const auto objects = m_engine->rootObjects();
    // The root object must be a window. A load that produces no root, or a root that is not a
    // window, fails the start.
    m_window = objects.isEmpty() ? nullptr : qobject_cast<QWindow*>(objects.first());
    if (!m_window) {
        error = "the main screen could not be loaded";
        return false;
    }
    // Input to the window reaches the filter, which passes it on to the main screen's
    // userActivity.
    m_window->installEventFilter(&m_userActivity);
    if (m_options.kiosk) {
        // Also sized by hand: without a window manager, full screen alone keeps the window's size.
        m_window->setGeometry(m_window->screen()->geometry());
        m_window->showFullScreen();
    } else
        m_window->show();
    return true;
}

} // namespace hallwise
