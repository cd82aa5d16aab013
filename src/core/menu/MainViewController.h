#pragma once

#include "carousel/FlowCoverViewDelegate.h"
#include "foundation/Value.h"
#include "menu/FrontDeskModePanel.h"
#include "menu/HomeCarousel.h"
#include "menu/MainBars.h"
#include "menu/MenuEntriesModel.h"
#include "menu/MenuRecords.h"
#include "menu/PopViewSlot.h"
#include "menu/SwipeMenuSlot.h"
#include "screens/FeatureScreenHost.h"
#include "screens/IdleWatch.h"
#include "staff/StaffAccess.h"
#include "staff/StaffAccessView.h"
#include "staff/StaffIconsModel.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>

namespace hallwise {

class Alerts;
class ApplicationBundle;
class ApplicationIdentity;
class BusyView;
class ContentStore;
class ContentUpdater;
class ImageCodec;
class NavMenu;
class Scheduler;
class SettingsStore;
class TileMaker;
class UrlOpener;

/// The kiosk's root screen: the top menu of eight items with the left bar, the sub-menu table and the
/// carousel, the room-upgrade button, the staff rules, and what is shown over it (the hosted feature
/// screens, the swipe menu, the content page viewer, the internal portal). Its frame, carousel, staff icons,
/// mode buttons and overlays are objects of their own; the "MainView" QML file binds to them.
class MainViewController : public QObject,
                           public FlowCoverViewDelegate,
                           public StaffAccessView,
                           private FeatureScreenHost::Stage,
                           private FeatureScreenHost::AccessCheck {
    Q_OBJECT
    Q_PROPERTY(hallwise::MainBars* bars READ bars CONSTANT)
    Q_PROPERTY(bool idleTimerDisabled READ idleTimerDisabled NOTIFY idleTimerDisabledChanged)
    // Navigation.
    Q_PROPERTY(bool topMenuBarIsVisible READ topMenuBarIsVisible NOTIFY navigationChanged)
    Q_PROPERTY(int showIndex READ showIndex NOTIFY navigationChanged)
    Q_PROPERTY(int flowShowIndex READ flowShowIndex NOTIFY navigationChanged)
    /// The eight top menu entries (title, open, labelBlack).
    Q_PROPERTY(hallwise::MenuEntriesModel* menuEntries READ menuEntries CONSTANT)
    // Sub-menu table.
    Q_PROPERTY(QStringList subMenuTitles READ subMenuTitles NOTIFY subMenuChanged)
    Q_PROPERTY(bool subMenuShown READ subMenuShown NOTIFY subMenuChanged)
    Q_PROPERTY(hallwise::HomeCarousel* carousel READ carousel CONSTANT)
    // Room upgrade button.
    Q_PROPERTY(bool roomUpgradeShown READ roomUpgradeShown NOTIFY roomUpgradeShownChanged)
    Q_PROPERTY(bool roomUpgradeAvailable READ roomUpgradeAvailable NOTIFY featuresChanged)
    // Staff.
    /// 0 guest, 1 concierge, 2 administrator.
    Q_PROPERTY(int staffLevel READ staffLevel NOTIFY staffChanged)
    Q_PROPERTY(bool isAuthorizedUser READ isAuthorizedUser NOTIFY staffChanged)
    Q_PROPERTY(bool isAdminUser READ isAdminUser NOTIFY staffChanged)
    /// The staff icon row (picture, centreX, shown, available).
    Q_PROPERTY(hallwise::StaffIconsModel* staffIcons READ staffIcons CONSTANT)
    /// The front desk's mode buttons of the bottom bar.
    Q_PROPERTY(hallwise::FrontDeskModePanel* frontDeskModes READ frontDeskModes CONSTANT)
    // What is shown over the main screen.
    Q_PROPERTY(hallwise::FeatureScreenHost* featureHost READ featureHost CONSTANT)
    Q_PROPERTY(hallwise::SwipeMenuSlot* swipeMenu READ swipeMenu CONSTANT)
    Q_PROPERTY(hallwise::PopViewSlot* popView READ popView CONSTANT)
    // Internal portal (modal, cross-dissolve).
    Q_PROPERTY(bool internalPortalShown READ internalPortalShown NOTIFY internalPortalChanged)
    Q_PROPERTY(QObject* internalPortalController READ internalPortalController NOTIFY internalPortalChanged)
    /// False while the busy view holds the screen.
    Q_PROPERTY(bool userInteractionEnabled READ userInteractionEnabled NOTIFY userInteractionEnabledChanged)
    /// The idle count-down that returns a kiosk left alone to its start state.
    Q_PROPERTY(QObject* idleWatch READ idleWatch CONSTANT)
    // Animation durations in milliseconds.
    Q_PROPERTY(int entryResizeMs READ entryResizeMs CONSTANT)
    Q_PROPERTY(int subMenuFadeInMs READ subMenuFadeInMs CONSTANT)
    Q_PROPERTY(int roomUpgradeFadeMs READ roomUpgradeFadeMs CONSTANT)
    Q_PROPERTY(int staffIconFadeMs READ staffIconFadeMs CONSTANT)
    Q_PROPERTY(int subMenuRowHeight READ subMenuRowHeight CONSTANT)

public:
    using Milliseconds = std::chrono::milliseconds;
    static constexpr Milliseconds homeDelay{100};
    static constexpr Milliseconds entryResize{500};
    static constexpr Milliseconds subMenuFadeIn{1000};
    static constexpr Milliseconds roomUpgradeFade{500};
    static constexpr Milliseconds staffIconFade{500};
    static constexpr int subMenuRowHeightPoints = 52;
    static constexpr int menuItemCount = MenuEntriesModel::entryCount;
    static constexpr int diningItem = 7;
    static constexpr int roomUpgradeItem = 2;
    static constexpr int leftBarTag = 100;
    static constexpr int topMenuTag = 200;
    static constexpr const char* defaultTopTitle = "Welcome to Hallwise";

    /// What the main screen works with; every reference must outlive the controller.
    struct Environment {
        SettingsStore& settings;
        const ContentStore& content;
        const ApplicationBundle& bundle;
        ApplicationIdentity& identity;
        NavMenu& navMenu;
        Scheduler& scheduler;
        Alerts& alerts;
        BusyView& busyView;
        UrlOpener& urlOpener;
        const TileMaker& tileMaker;
        const ImageCodec& codec;
        /// The content update; absent: no update is checked.
        ContentUpdater* updater = nullptr;
        /// Makes the content page viewer's controller.
        PopViewSlot::Factory makePopView;
        /// Makes the internal portal's controller; absent: the portal icon is disabled.
        std::function<std::unique_ptr<QObject>()> makeInternalPortal;
        /// Makes the swipe menu screen's controller; absent: the swipe menu shows without a controller.
        SwipeMenuSlot::Factory makeHallwiseScreen;
    };

    explicit MainViewController(Environment environment, QObject* parent = nullptr);
    ~MainViewController() override;

    /// The start: top title, idle timer, indices and flags, main menu and settings defaults, the opening
    /// schedule, the concierge level (icons hidden), the content check, the swipe menu after 2.5 s.
    void viewDidLoad();

    /// Registers a feature screen with the host (one registration per screen).
    void registerFeatureScreen(FeatureScreen screen);
    FeatureScreenHost& featureScreens() { return m_host; }

    /// Someone touched the kiosk (any press or key anywhere): the idle time starts again.
    Q_INVOKABLE void userActivity();
    /// Back to the state of a fresh start, without restarting: every screen, page, pop-up and alert
    /// closed (their controllers and what a guest typed go with them), staff logged out, the swipe menu
    /// shown.
    void returnToStartState();
    /// The idle rule in force now (none at the start state or while a content page keeps its own).
    IdleWatch::Rule idleRule() const;
    IdleWatch& idleWatchRef() { return m_idleWatch; }
    bool staffPasswordAccepted() const { return m_staffAccess.passwordAccepted(); }

    // Left bar, top menu, home, sliding menu.
    Q_INVOKABLE void navBtnClick(int tag);
    Q_INVOKABLE void homeBtnClick();
    Q_INVOKABLE void slideBtnClick();
    /// The phone button: a kiosk has no dialler, so it shows the numbers of the shown item's phone list
    /// (the first item's when none is shown), one line per language.
    Q_INVOKABLE void phoneBtnClick();
    /// A row of the sub-menu table was selected.
    Q_INVOKABLE void tableViewSubMenuDidSelectRow(int row);
    /// The sub-menu table's frame over the top menu entries (their rectangles, as the QML measured them
    /// at full width) for item `index` with `rowCount` rows.
    Q_INVOKABLE QRectF subMenuTableRect(const QVariantList& entryRects, int index, int rowCount) const;
    static QRectF subMenuTableFrame(const QList<QRectF>& entryRects, int index, int rowCount);
    Q_INVOKABLE void roomUpgradeActionBtnClick();

    // Staff.
    Q_INVOKABLE void vantorelBtnClick();
    /// The Done key of the password field.
    Q_INVOKABLE void passwordDoneClick(const QString& enteredText);
    /// A tap on staff icon `index` (StaffIcons::table order).
    Q_INVOKABLE void staffIconClick(int index);
    Q_INVOKABLE void internalPortalBtnClick();
    /// The portal dismissed itself.
    Q_INVOKABLE void internalPortalClosed();

    /// Opens a content page in the viewer.
    void showPopView(const QString& title, const QString& content, const QStringList& images,
                     const QString& fileName);

    // Carousel data source and delegate.
    qint32 flowCoverNumberImages(FlowCoverView& view) override;
    Image flowCoverCover(FlowCoverView& view, qint32 index) override;
    void flowCoverDidSelect(FlowCoverView& view, qint32 index) override;
    void flowCoverCurrentIndex(FlowCoverView& view, qint32 index) override;

    // Staff access effects.
    void showSecretFeature(StaffLevel level) override;
    void hideSecretFeature() override;
    void showHallwiseScreen(const QString& topBarText) override;
    void hideHallwiseScreen(const QString& topBarText) override;
    void setTopBarText(const QString& text) override;
    void closeCurrentFeature() override;

    // Property readers.
    MainBars* bars() { return &m_bars; }
    bool idleTimerDisabled() const { return m_idleTimerDisabled; }
    bool topMenuBarIsVisible() const { return m_topMenuBarIsVisible; }
    int showIndex() const { return m_showIndex; }
    int flowShowIndex() const { return m_flowShowIndex; }
    MenuEntriesModel* menuEntries() { return &m_menuEntries; }
    QStringList subMenuTitles() const { return m_records.subMenuTitles(m_showIndex); }
    bool subMenuShown() const { return m_subMenuShown; }
    HomeCarousel* carousel() { return &m_carousel; }
    bool roomUpgradeShown() const { return m_roomUpgradeShown; }
    bool roomUpgradeAvailable() const;
    int staffLevel() const { return int(m_staffAccess.level()); }
    bool isAuthorizedUser() const { return m_staffAccess.isAuthorizedUser(); }
    bool isAdminUser() const { return m_staffAccess.isAdminUser(); }
    StaffIconsModel* staffIcons() { return &m_staffIcons; }
    FrontDeskModePanel* frontDeskModes() { return &m_frontDeskModes; }
    FeatureScreenHost* featureHost() { return &m_host; }
    SwipeMenuSlot* swipeMenu() { return &m_swipeMenu; }
    PopViewSlot* popView() { return &m_popView; }
    bool internalPortalShown() const { return m_internalPortalShown; }
    QObject* internalPortalController() const { return m_internalPortalController.get(); }
    bool userInteractionEnabled() const { return m_userInteractionEnabled; }
    QObject* idleWatch() { return &m_idleWatch; }
    static int entryResizeMs() { return int(entryResize.count()); }
    static int subMenuFadeInMs() { return int(subMenuFadeIn.count()); }
    static int roomUpgradeFadeMs() { return int(roomUpgradeFade.count()); }
    static int staffIconFadeMs() { return int(staffIconFade.count()); }
    static int subMenuRowHeight() { return subMenuRowHeightPoints; }

signals:
    void idleTimerDisabledChanged();
    void navigationChanged();
    void subMenuChanged();
    /// The sub-menu table was shown for an item: it fades in from alpha 0.
    void subMenuTableShown();
    /// The table reloads and scrolls row `row` to the top.
    void subMenuScrollRequested(int row, bool animated);
    void roomUpgradeShownChanged();
    void staffChanged();
    void featuresChanged();
    void internalPortalChanged();
    void userInteractionEnabledChanged();
    /// The kiosk returned to its start state: what lives beside the main screen (the item pop-up, web
    /// profiles) lets go of the last guest too.
    void startStateRestored();

private:
    // FeatureScreenHost::Stage
    bool isMenuOpen() const override;
    void coverOpening() override;
    void uncoverOpening() override;
    QString restoredTopBarText() const override;
    // FeatureScreenHost::AccessCheck
    bool allows(FeatureScreen::Access access) const override;
    void askFor(FeatureScreen::Access access, std::function<void()> granted) override;
    bool isAtStartState() const;
    void restoreStartNavigation();
    bool staffIconAvailable(int index) const;
    void showDefaultSwipeMenu();

    enum class CarouselMode { TopMenu, SubMenu, None };
    CarouselMode carouselMode() const;
    Image picture(const Dictionary& record) const;

    void showMainMenu();
    void openTopMenuBar();
    void showLeftTopMenubar();
    void openSubMenuOnly(int index);
    void showSubMenuTableView(int index);
    void selectSubMenuEntry(int index);
    void setFlowShowIndex(int index);
    void highlightTopMenuEntry(int index);
    void setSubMenuShown(bool shown);
    void setRoomUpgradeShown(bool shown);
    void updateRoomUpgradeButton();
    void setUserInteractionEnabled(bool enabled);
    void contentUpdated();
    void openScreen(const char* name, const Value& argument = Value());

    Environment m_env;
    MenuRecords m_records;
    FeatureScreenHost m_host;
    StaffAccess m_staffAccess;
    IdleWatch m_idleWatch;
    MainBars m_bars;
    MenuEntriesModel m_menuEntries;
    HomeCarousel m_carousel;
    StaffIconsModel m_staffIcons;
    FrontDeskModePanel m_frontDeskModes;
    SwipeMenuSlot m_swipeMenu;
    PopViewSlot m_popView;

    bool m_idleTimerDisabled = false;
    bool m_topMenuBarIsVisible = false;
    int m_showIndex = -1;
    int m_flowShowIndex = -1;
    bool m_subMenuShown = false;
    bool m_roomUpgradeShown = false;
    bool m_internalPortalShown = false;
    std::unique_ptr<QObject> m_internalPortalController;
    bool m_userInteractionEnabled = true;
};

} // namespace hallwise
