#pragma once

#include "CurlTransport.h"
#include "DemoServices.h"
#include "DisplaySleepGuard.h"
#include "FeatureScreenCatalog.h"
#include "KioskContext.h"
#include "KioskOptions.h"
#include "NoCamera.h"
#include "QmlAlerts.h"
#include "QmlBusyView.h"
#include "QtPdfPageWriter.h"
#include "QtTileMaker.h"
#include "QtUrlOpener.h"
#include "ResponsiveTransport.h"
#include "UserActivityFilter.h"
#include "ViewfinderCamera.h"
#include "content/MemoryPictures.h"
#include "menu/MainViewController.h"

#include <QObject>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>
#include <optional>

namespace hallwise {

/// The application delegate: starts the kiosk (the one-second wait, the settings bundle, the main screen
/// as the root of the one window) and owns what the screens work with.
class PortivaAppDelegate : public QObject {
    Q_OBJECT

public:
    explicit PortivaAppDelegate(KioskOptions options, QObject* parent = nullptr);
    ~PortivaAppDelegate() override;

    /// The start-up; false (with a message in `error`) when the kiosk cannot start.
    bool didFinishLaunchingWithOptions(QString& error);

    /// Called when the content update has finished; nothing to do.
    void updateMainMenuScreen() {}

    QWindow* window() const { return m_window; }
    MainViewController* mainViewController() const { return m_mainViewController.get(); }
    QmlAlerts& alerts() { return m_alerts; }
    QmlBusyView& busyView() { return m_busyView; }
    /// The item pop-up of the dining and bar screens.
    ItemPopupHost& itemPopup() { return m_featureScreens->itemPopup(); }
    KioskContext& context() { return *m_context; }
    /// The camera of the forms that send photos, and the pictures the screens keep in memory.
    Camera& camera() { return *m_camera; }
    MemoryPictures& pictures() { return m_pictures; }

    /// The folder of the kiosk's pictures, settings bundle and information dictionary.
    static QString bundleFolder();

private:
    bool prepareDataFolder(QString& error);
    void waitForLaunch();
    bool applySite(QString& error);
    void initUserDefaults();
    void makeMainViewController();
    void makeCamera();
    void registerFeatureScreens();
    void keepDisplayAwakeOnRequest();
    bool makeWindow(QString& error);

    KioskOptions m_options;
    QString m_dataDir;
    std::unique_ptr<QTemporaryDir> m_demoDataDir;
    DemoServices m_demoServices;
    QByteArray m_demoSite;
    CurlTransport m_curl;
    ResponsiveTransport m_transport{m_curl};
    std::unique_ptr<KioskContext> m_context;
    QtUrlOpener m_urlOpener;
    QtPdfPageWriter m_pdfWriter;
    std::unique_ptr<QtTileMaker> m_tileMaker;
    // The cached content pages the viewer reads ("webpages" of the content store).
    std::optional<ContentStore> m_webpages;
    QmlAlerts m_alerts;
    QmlBusyView m_busyView;
    std::unique_ptr<Camera> m_camera = std::make_unique<NoCamera>();
    // The camera with a viewfinder the window shows; null with NoCamera.
    ViewfinderCamera* m_viewfinder = nullptr;
    MemoryPictures m_pictures;
    std::unique_ptr<DisplaySleepGuard> m_displaySleepGuard;
    std::unique_ptr<FeatureScreenCatalog> m_featureScreens;
    std::unique_ptr<MainViewController> m_mainViewController;
    UserActivityFilter m_userActivity{[this] { m_mainViewController->userActivity(); }};
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QWindow* m_window = nullptr;
};

} // namespace hallwise
