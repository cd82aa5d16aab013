#pragma once

#include "foundation/FlowCoverHandle.h"
#include "foundation/FlowCoverView.h"
#include "foundation/FlowCoverViewDelegate.h"
#include "foundation/Value.h"
#include "menu/FeatureScreenHost.h"
#include "screens/IdleWatch.h"
#include "screens/ScreenNavigator.h"
#include "staff/StaffAccess.h"
#include "staff/StaffAccessView.h"
#include "staff/StaffIcons.h"
#include "staff/StaffLevel.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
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
class PopViewController;
class Scheduler;
class SettingsStore;
class TileMaker;
class UrlOpener;

/// The kiosk's root screen: opening graphics, top/bottom/left bars, the top menu of eight items, the
/// sub-menu table and carousel, the content page viewer, the staff icons and the hosted feature screens.
/// Holds every rule of the screen; the "MainView" QML file binds to its target states and calls its actions.
class MainViewController : public QObject,
                           public FlowCoverViewDelegate,
                           public StaffAccessView,
                           public ScreenNavigator,
                           private FeatureScreenHost::Stage,
                           private FeatureScreenHost::AccessCheck {
    Q_OBJECT
    // Top bar.
    Q_PROPERTY(QString lblTopBar READ lblTopBar NOTIFY lblTopBarChanged)
    Q_PROPERTY(bool topBarShown READ topBarShown NOTIFY barsChanged)
    Q_PROPERTY(bool bottomBarShown READ bottomBarShown NOTIFY barsChanged)
    Q_PROPERTY(bool leftBarShown READ leftBarShown NOTIFY barsChanged)
    // Opening graphics: the three pieces fade in on the schedule; the group fades out when the menu opens.
    Q_PROPERTY(bool welcomeShown READ welcomeShown NOTIFY openingChanged)
    Q_PROPERTY(bool hotelNameShown READ hotelNameShown NOTIFY openingChanged)
    Q_PROPERTY(bool productTitleShown READ productTitleShown NOTIFY openingChanged)
    Q_PROPERTY(bool openingGraphicsShown READ openingGraphicsShown NOTIFY openingChanged)
    Q_PROPERTY(bool openingGraphicsReleased READ openingGraphicsReleased NOTIFY openingChanged)
    Q_PROPERTY(double homePhoneAlpha READ homePhoneAlpha NOTIFY openingChanged)
    Q_PROPERTY(double logoAlpha READ logoAlpha NOTIFY openingChanged)
    Q_PROPERTY(bool idleTimerDisabled READ idleTimerDisabled NOTIFY idleTimerDisabledChanged)
    // Navigation.
    Q_PROPERTY(bool topMenuBarIsVisible READ topMenuBarIsVisible NOTIFY navigationChanged)
    Q_PROPERTY(int showIndex READ showIndex NOTIFY navigationChanged)
    Q_PROPERTY(int flowShowIndex READ flowShowIndex NOTIFY navigationChanged)
    /// The eight items' `SimpleTitle`s (left bar and top menu labels).
    Q_PROPERTY(QStringList entryTitles READ entryTitles NOTIFY menuChanged)
    /// Eight bools: the top menu entry is at full width ("1-sub-blue.png" width) or at width 0.
    Q_PROPERTY(QVariantList entryOpen READ entryOpen NOTIFY navigationChanged)
    /// Eight bools: the entry's label is black (else dark grey).
    Q_PROPERTY(QVariantList entryLabelBlack READ entryLabelBlack NOTIFY navigationChanged)
    // Sub-menu table.
    Q_PROPERTY(QStringList subMenuTitles READ subMenuTitles NOTIFY subMenuChanged)
    Q_PROPERTY(bool subMenuShown READ subMenuShown NOTIFY subMenuChanged)
    // Carousel.
    Q_PROPERTY(bool carouselShown READ carouselShown NOTIFY carouselChanged)
    /// Duration of the carousel's next fade (fade out 300 ms, fade in 300 or 400 ms).
    Q_PROPERTY(int carouselFadeMs READ carouselFadeMs NOTIFY carouselChanged)
    /// Counts the carousel reloads.
    Q_PROPERTY(int carouselRevision READ carouselRevision NOTIFY carouselChanged)
    Q_PROPERTY(QObject* flowCover READ flowCover CONSTANT)
    // Room upgrade button.
    Q_PROPERTY(bool roomUpgradeShown READ roomUpgradeShown NOTIFY roomUpgradeShownChanged)
    // Staff.
    /// 0 guest, 1 concierge, 2 administrator.
    Q_PROPERTY(int staffLevel READ staffLevel NOTIFY staffChanged)
    Q_PROPERTY(bool isAuthorizedUser READ isAuthorizedUser NOTIFY staffChanged)
    Q_PROPERTY(bool isAdminUser READ isAdminUser NOTIFY staffChanged)
    /// One bool per icon, in StaffIcons::table order: the icon is faded in.
    Q_PROPERTY(QVariantList staffIconShown READ staffIconShown NOTIFY staffChanged)
    /// Nine bools: a screen stands behind the icon (false: shown dimmed, taps do nothing).
    Q_PROPERTY(QVariantList staffIconEnabled READ staffIconEnabled NOTIFY featuresChanged)
    Q_PROPERTY(QStringList staffIconPictures READ staffIconPictures CONSTANT)
    Q_PROPERTY(QVariantList staffIconCentres READ staffIconCentres CONSTANT)
    // Swipe menu screen.
    Q_PROPERTY(bool hallwiseScreenShown READ hallwiseScreenShown NOTIFY hallwiseScreenChanged)
    /// The swipe menu screen was opened after the feature screen, so it lies above it.
    Q_PROPERTY(bool hallwiseScreenOnTop READ hallwiseScreenOnTop NOTIFY hallwiseScreenChanged)
    Q_PROPERTY(QObject* hallwiseController READ hallwiseController NOTIFY hallwiseScreenChanged)
    /// Five bools for the swipe options 1000 to 1004: a screen stands behind the option.
    Q_PROPERTY(QVariantList swipeOptionEnabled READ swipeOptionEnabled NOTIFY featuresChanged)
    // Content page viewer.
    /// The viewer's controller; null when no page is open (released after the fade-out).
    Q_PROPERTY(QObject* popViewController READ popViewController NOTIFY popViewChanged)
    /// Target state of the viewer and its dimming view (viewer alpha 1 / dimming 0.7, or both 0).
    Q_PROPERTY(bool popViewShown READ popViewShown NOTIFY popViewChanged)
    // Internal portal (modal, cross-dissolve).
    Q_PROPERTY(bool internalPortalShown READ internalPortalShown NOTIFY internalPortalChanged)
    Q_PROPERTY(QObject* internalPortalController READ internalPortalController NOTIFY internalPortalChanged)
    // Feature screens.
    Q_PROPERTY(QObject* featureHost READ featureHost CONSTANT)
    /// Top-menu tile 7 opens the dining screen: false while that screen is not registered.
    Q_PROPERTY(bool diningAvailable READ diningAvailable NOTIFY featuresChanged)
    Q_PROPERTY(bool roomUpgradeAvailable READ roomUpgradeAvailable NOTIFY featuresChanged)
    Q_PROPERTY(bool checkInOutAvailable READ checkInOutAvailable NOTIFY featuresChanged)
    /// The check-in/out mode panel of the bottom bar (shown with the check-in/out screen).
    Q_PROPERTY(bool checkInOutPanelShown READ checkInOutPanelShown NOTIFY checkInOutPanelChanged)
    /// The selected (and disabled) mode button: 9283, 9383 or 9483.
    Q_PROPERTY(int checkInOutSelectedTag READ checkInOutSelectedTag NOTIFY checkInOutPanelChanged)
    /// False while the busy view holds the screen.
    Q_PROPERTY(bool userInteractionEnabled READ userInteractionEnabled NOTIFY userInteractionEnabledChanged)
    /// The idle count-down that returns a kiosk left alone to its start state.
    Q_PROPERTY(QObject* idleWatch READ idleWatch CONSTANT)
    // Animation durations in milliseconds.
    Q_PROPERTY(int barSlideMs READ barSlideMs CONSTANT)
    Q_PROPERTY(int entryResizeMs READ entryResizeMs CONSTANT)
    Q_PROPERTY(int welcomeFadeMs READ welcomeFadeMs CONSTANT)
    Q_PROPERTY(int hotelNameFadeMs READ hotelNameFadeMs CONSTANT)
    Q_PROPERTY(int productTitleFadeMs READ productTitleFadeMs CONSTANT)
    Q_PROPERTY(int subMenuFadeInMs READ subMenuFadeInMs CONSTANT)
    Q_PROPERTY(int roomUpgradeFadeMs READ roomUpgradeFadeMs CONSTANT)
    Q_PROPERTY(int popViewFadeMs READ popViewFadeMs CONSTANT)
    Q_PROPERTY(int staffIconFadeMs READ staffIconFadeMs CONSTANT)
    Q_PROPERTY(int hallwiseFadeMs READ hallwiseFadeMs CONSTANT)
    Q_PROPERTY(int subMenuRowHeight READ subMenuRowHeight CONSTANT)

public:
    using Milliseconds = std::chrono::milliseconds;
    // Opening schedule, from the end of viewDidLoad.
    static constexpr Milliseconds welcomeDelay{100};
    static constexpr Milliseconds hotelNameDelay{500};
    static constexpr Milliseconds productTitleDelay{1500};
    static constexpr Milliseconds bottomBarDelay{2000};
    static constexpr Milliseconds hallwiseScreenDelay{2500};
    static constexpr Milliseconds leftBarDelay{3000};
    static constexpr Milliseconds homeDelay{100};
    // Animations.
    static constexpr Milliseconds barSlide{500};
    static constexpr Milliseconds entryResize{500};
    static constexpr Milliseconds welcomeFade{500};
    static constexpr Milliseconds hotelNameFade{1000};
    static constexpr Milliseconds productTitleFade{500};
    static constexpr Milliseconds subMenuFadeIn{1000};
    static constexpr Milliseconds carouselFadeOut{300};
    static constexpr Milliseconds carouselFadeIn{400};
    static constexpr Milliseconds roomUpgradeFade{500};
    static constexpr Milliseconds popViewFade{500};
    static constexpr Milliseconds staffIconFade{500};
    static constexpr Milliseconds hallwiseFade{500};
    static constexpr int subMenuRowHeightPoints = 52;
    static constexpr int menuItemCount = 8;
    static constexpr int diningItem = 7;
    static constexpr int roomUpgradeItem = 2;
    static constexpr int leftBarTag = 100;
    static constexpr int topMenuTag = 200;
    static constexpr int groupCheckInTag = 9283;
    static constexpr int checkInTag = 9383;
    static constexpr int checkOutTag = 9483;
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
        std::function<std::unique_ptr<PopViewController>()> makePopView;
        /// Makes the internal portal's controller; absent: the portal icon is disabled.
        std::function<std::unique_ptr<QObject>()> makeInternalPortal;
        /// Makes the swipe menu screen's controller (given this main screen); absent: the swipe menu
        /// shows without a controller.
        std::function<std::unique_ptr<QObject>()> makeHallwiseScreen;
    };

    explicit MainViewController(Environment environment, QObject* parent = nullptr);
    ~MainViewController() override;

    /// The start: top title, idle timer, indices and flags, main menu and settings defaults, the opening
    /// schedule, the concierge level (icons hidden), the content check, the swipe menu after 2.5 s.
    void viewDidLoad();

    /// Registers a feature screen with the host (one registration per screen).
    void registerFeatureScreen(FeatureScreen screen);
    FeatureScreenHost& featureScreens() { return *m_host; }

    /// Someone touched the kiosk (any press or key anywhere): the idle time starts again.
    Q_INVOKABLE void userActivity();
    /// Back to the state of a fresh start, without restarting: every screen, page, pop-up and alert
    /// closed (their controllers and what a guest typed go with them), staff logged out, the swipe menu
    /// shown.
    void returnToStartState();
    /// The idle rule in force now (none at the start state or while a content page keeps its own).
    IdleWatch::Rule idleRule() const;
    IdleWatch& idleWatchRef() { return *m_idleWatch; }
    bool staffPasswordAccepted() const { return m_staffAccess->passwordAccepted(); }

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

    // Staff.
    Q_INVOKABLE void vantorelBtnClick();
    /// The Done key of the password field.
    Q_INVOKABLE void passwordDoneClick(const QString& enteredText);
    /// A tap on staff icon `index` (StaffIcons::table order).
    Q_INVOKABLE void staffIconClick(int index);
    Q_INVOKABLE void showHallwiseScreen();
    Q_INVOKABLE void hideHallwiseScreen();

    // Feature screens opened from here, the swipe menu or other screens.
    Q_INVOKABLE void showDiningService();
    Q_INVOKABLE void hideDiningService();
    Q_INVOKABLE void housekeepingBtnClick();
    Q_INVOKABLE void hideHouseCleanView();
    Q_INVOKABLE void belldeskBtnClick();
    Q_INVOKABLE void hideBellDeskView();
    Q_INVOKABLE void checkInOutBtnClick();
    Q_INVOKABLE void hideCheckInOutView();
    Q_INVOKABLE void roomUpgradeActionBtnClick();
    Q_INVOKABLE void hideRoomUpgradeView();
    /// A check-in/out mode button (9283, 9383, 9483).
    Q_INVOKABLE void btnCheckInOutPressed(int tag);
    Q_INVOKABLE void internalPortalBtnClick();
    /// A swipe menu option (1000 to 1004) asks for its screen.
    Q_INVOKABLE void displaySwipeOption(int optionTag);
    /// The service e-mail settings: no such screen exists yet, so this does nothing.
    Q_INVOKABLE void emailsettingsBtnClick();
    /// The portal dismissed itself.
    Q_INVOKABLE void internalPortalClosed();

    // Content page viewer.
    void showPopView(const QString& title, const QString& content, const QStringList& images,
                     const QString& fileName);
    Q_INVOKABLE void hidePopView();

    // Carousel data source and delegate.
    qint32 flowCoverNumberImages(FlowCoverView& view) override;
    Image flowCoverCover(FlowCoverView& view, qint32 index) override;
    void flowCoverDidSelect(FlowCoverView& view, qint32 index) override;
    void flowCoverCurrentIndex(FlowCoverView& view, qint32 index) override;
    FlowCoverView& flowCoverView() { return m_flowCoverView; }

    // Staff access effects.
    void showSecretFeature(StaffLevel level) override;
    void hideSecretFeature() override;
    void showHallwiseScreen(const QString& topBarText) override;
    void hideHallwiseScreen(const QString& topBarText) override;
    void setTopBarText(const QString& text) override;
    void closeCurrentFeature() override;

    // Feature screens open and close each other through the main screen.
    bool showScreen(std::string_view name, const Value& argument = Value()) override;
    void hideScreen(std::string_view name) override;

    // Property readers.
    QString lblTopBar() const { return m_lblTopBar; }
    bool topBarShown() const { return m_topBarShown; }
    bool bottomBarShown() const { return m_bottomBarShown; }
    bool leftBarShown() const { return m_leftBarShown; }
    bool welcomeShown() const { return m_welcomeShown; }
    bool hotelNameShown() const { return m_hotelNameShown; }
    bool productTitleShown() const { return m_productTitleShown; }
    bool openingGraphicsShown() const { return m_openingGraphicsShown; }
    bool openingGraphicsReleased() const { return m_openingGraphicsReleased; }
    double homePhoneAlpha() const { return m_homePhoneAlpha; }
    double logoAlpha() const { return m_logoAlpha; }
    bool idleTimerDisabled() const { return m_idleTimerDisabled; }
    bool topMenuBarIsVisible() const { return m_topMenuBarIsVisible; }
    int showIndex() const { return m_showIndex; }
    int flowShowIndex() const { return m_flowShowIndex; }
    QStringList entryTitles() const;
    QVariantList entryOpen() const;
    QVariantList entryLabelBlack() const;
    QStringList subMenuTitles() const;
    bool subMenuShown() const { return m_subMenuShown; }
    bool carouselShown() const { return m_carouselShown; }
    int carouselFadeMs() const { return m_carouselFadeMs; }
    int carouselRevision() const { return m_carouselRevision; }
    QObject* flowCover() const { return m_flowCoverHandle.get(); }
    bool roomUpgradeShown() const { return m_roomUpgradeShown; }
    int staffLevel() const { return int(m_staffAccess->level()); }
    bool isAuthorizedUser() const { return m_staffAccess->isAuthorizedUser(); }
    bool isAdminUser() const { return m_staffAccess->isAdminUser(); }
    QVariantList staffIconShown() const;
    QVariantList staffIconEnabled() const;
    QStringList staffIconPictures() const;
    QVariantList staffIconCentres() const;
    bool hallwiseScreenShown() const { return m_hallwiseScreenShown; }
    bool hallwiseScreenOnTop() const { return m_hallwiseScreenOnTop; }
    QObject* hallwiseController() const { return m_hallwiseController.get(); }
    QVariantList swipeOptionEnabled() const;
    QObject* popViewController() const;
    bool popViewShown() const { return m_popViewShown; }
    bool internalPortalShown() const { return m_internalPortalShown; }
    QObject* internalPortalController() const { return m_internalPortalController.get(); }
    QObject* featureHost() const { return m_host.get(); }
    bool diningAvailable() const;
    bool roomUpgradeAvailable() const;
    bool checkInOutAvailable() const;
    bool checkInOutPanelShown() const { return m_checkInOutPanelShown; }
    int checkInOutSelectedTag() const { return m_checkInOutSelectedTag; }
    bool userInteractionEnabled() const { return m_userInteractionEnabled; }
    QObject* idleWatch() const { return m_idleWatch.get(); }
    static int barSlideMs() { return int(barSlide.count()); }
    static int entryResizeMs() { return int(entryResize.count()); }
    static int welcomeFadeMs() { return int(welcomeFade.count()); }
    static int hotelNameFadeMs() { return int(hotelNameFade.count()); }
    static int productTitleFadeMs() { return int(productTitleFade.count()); }
    static int subMenuFadeInMs() { return int(subMenuFadeIn.count()); }
    static int roomUpgradeFadeMs() { return int(roomUpgradeFade.count()); }
    static int popViewFadeMs() { return int(popViewFade.count()); }
    static int staffIconFadeMs() { return int(staffIconFade.count()); }
    static int hallwiseFadeMs() { return int(hallwiseFade.count()); }
    static int subMenuRowHeight() { return subMenuRowHeightPoints; }

signals:
    void lblTopBarChanged();
    /// The top bar slides up and down again around a text change.
    void topBarBounced();
    void barsChanged();
    void openingChanged();
    void idleTimerDisabledChanged();
    void navigationChanged();
    void menuChanged();
    void subMenuChanged();
    /// The sub-menu table was shown for an item: it fades in from alpha 0.
    void subMenuTableShown();
    /// The table reloads and scrolls row `row` to the top.
    void subMenuScrollRequested(int row, bool animated);
    void carouselChanged();
    void roomUpgradeShownChanged();
    void staffChanged();
    void featuresChanged();
    void hallwiseScreenChanged();
    void popViewChanged();
    void internalPortalChanged();
    void checkInOutPanelChanged();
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

    enum class CarouselMode { TopMenu, SubMenu, None };
    CarouselMode carouselMode() const;
    const Array& menu() const;
    const Dictionary* menuItem(int index) const;
    const Array* subMenu(int index) const;
    const Dictionary* subMenuEntry(int item, int entry) const;
    Image picture(const Dictionary& record) const;

    void scheduleOpening();
    void showPortivaTitle();
    void openTopMenuBar();
    void showLeftTopMenubar();
    void showMainMenu();
    void openSubMenuOnly(int index);
    void showSubMenuTableView(int index);
    void showFlowCoverView();
    void reloadCarousel();
    void selectSubMenuEntry(int index);
    void setLabelBlack(int index, bool black);
    void setAllEntriesOpen(bool open);
    void setFlowShowIndex(int index);
    void setRoomUpgradeShown(bool shown);
    void updateRoomUpgradeButton();
    void setStaffIconsShown(StaffLevel level);
    void setCheckInOutPanel(bool shown);
    void setHallwiseScreenOnTop(bool onTop);
    void setUserInteractionEnabled(bool enabled);
    void contentUpdated();
    bool openFeature(const char* name, const Value& argument = Value());
    void enableSwipeOptions();

    Environment m_env;
    std::unique_ptr<FeatureScreenHost> m_host;
    std::unique_ptr<StaffAccess> m_staffAccess;
    std::unique_ptr<IdleWatch> m_idleWatch;
    FlowCoverView m_flowCoverView;
    std::unique_ptr<FlowCoverHandle> m_flowCoverHandle;

    QString m_lblTopBar;
    bool m_topBarShown = false;
    bool m_bottomBarShown = false;
    bool m_leftBarShown = false;
    bool m_welcomeShown = false;
    bool m_hotelNameShown = false;
    bool m_productTitleShown = false;
    bool m_openingGraphicsShown = true;
    bool m_openingGraphicsReleased = false;
    double m_homePhoneAlpha = 0;
    double m_logoAlpha = 1;
    bool m_idleTimerDisabled = false;

    bool m_topMenuBarIsVisible = false;
    int m_showIndex = -1;
    int m_flowShowIndex = -1;
    std::array<bool, menuItemCount> m_entryOpen{};
    std::array<bool, menuItemCount> m_labelBlack{};
    bool m_subMenuShown = false;
    bool m_carouselShown = false;
    int m_carouselFadeMs = int(carouselFadeIn.count());
    int m_carouselRevision = 0;
    int m_carouselGeneration = 0; // drops a delayed fade-in once another refresh started
    bool m_roomUpgradeShown = false;

    std::array<bool, StaffIcons::table.size()> m_staffIconShown{};
    bool m_hallwiseScreenShown = false;
    bool m_hallwiseScreenOnTop = false;
    std::unique_ptr<QObject> m_hallwiseController;
    std::unique_ptr<PopViewController> m_popViewController;
    bool m_popViewShown = false;
    int m_popViewGeneration = 0;
    bool m_internalPortalShown = false;
    std::unique_ptr<QObject> m_internalPortalController;
    bool m_checkInOutPanelShown = false;
    int m_checkInOutSelectedTag = checkOutTag;
    bool m_userInteractionEnabled = true;
};

} // namespace hallwise
