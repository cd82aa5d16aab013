/*
 * Controller of the kiosk's main screen. It keeps the navigation state that QML reads (top menu
 * visible, shown item, carousel index) and acts as the carousel's data source and delegate. It
 * sends sub-menu choices to hosted feature screens, outside addresses or the content page viewer,
 * and applies staff access effects. It also returns a kiosk left alone to its start state.
 * m_topMenuBarIsVisible and m_showIndex together choose the carousel mode that every carousel
 * callback switches on. viewDidLoad runs once, after construction, to set up the start.
 */
#include "menu/MainViewController.h"

#include "content/ContentStore.h"
#include "content/TileMaker.h"
#include "menu/ContentUpdater.h"
#include "menu/InternalPortalViewController.h"
#include "menu/MenuLog.h"
#include "menu/NavMenu.h"
#include "menu/OutsideAddress.h"
#include "menu/PopViewAddress.h"
#include "runtime/Alerts.h"
#include "runtime/Scheduler.h"
#include "runtime/UrlOpener.h"
#include "settings/SettingsDefaults.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QUrl>

#include <algorithm>

namespace hallwise {
namespace {

// The staff level a screen's access needs.
StaffLevel levelFor(FeatureScreen::Access access) {
    // Only administrator access needs the administrator level; every other access kind asks for
    // concierge.
    return access == FeatureScreen::Access::Administrator ? StaffLevel::Administrator : StaffLevel::Concierge;
}

} // namespace

// Members initialise in header order, so m_records exists before m_menuEntries and m_host exists
// before the panel and slots that take it by reference. The cast selects the privately inherited
// Stage base. The idle watch gets lambdas, so it reads the rule fresh each time.
MainViewController::MainViewController(Environment environment, QObject* parent)
    : QObject(parent)
    , m_env(std::move(environment))
    , m_records(m_env.navMenu)
    , m_host(m_env.scheduler, static_cast<FeatureScreenHost::Stage&>(*this))
    , m_staffAccess(m_env.settings, m_env.alerts, *this, m_env.scheduler)
    , m_idleWatch(
          m_env.scheduler, [this] { return idleRule(); }, [this] { returnToStartState(); })
    , m_menuEntries(m_records)
    , m_carousel(m_env.scheduler, *this)
    , m_staffIcons([this](int index) { return staffIconAvailable(index); })
    , m_frontDeskModes(m_host, [this](const QString& text) { setTopBarText(text); })
    , m_swipeMenu(m_host, m_env.makeHallwiseScreen)
    , m_popView(m_env.scheduler, m_env.makePopView) {
    // The controller answers the host's access questions through allows and askFor; the destructor
    // clears this again.
    m_host.setAccessCheck(this);
    // A registration change can alter roomUpgradeAvailable and which staff icons have a screen
    // behind them, so both are recomputed.
    connect(&m_host, &FeatureScreenHost::registrationsChanged, this, [this] {
        emit featuresChanged();
        m_staffIcons.refreshAvailability();
    });
    // The staff icon row gives way while the front desk mode buttons are shown.
    connect(&m_frontDeskModes, &FrontDeskModePanel::changed, this,
            [this] { m_staffIcons.setGivingWay(m_frontDeskModes.shown()); });
    // The page's own idle rule hands over to the kiosk's: a page that closed itself was left alone.
    connect(&m_popView, &PopViewSlot::closedByItself, this, [this] { m_idleWatch.touched(); });
    // Without an updater no handlers are set, and viewDidLoad skips the data check.
    if (m_env.updater) {
        m_env.updater->setUserInteractionHandler(
            [this](bool enabled) { setUserInteractionEnabled(enabled); });
        m_env.updater->setUpdateFinishedHandler(
            [this](const ContentUpdater::UpdateSummary&) { contentUpdated(); });
    }
}

// The updater outlives the controller and its handlers capture this, so they are emptied here.
MainViewController::~MainViewController() {
    m_host.setAccessCheck(nullptr);
    if (m_env.updater) {
        m_env.updater->setUserInteractionHandler({});
        m_env.updater->setUpdateFinishedHandler({});
    }
}

// Stores the default top title, disables the idle timer flag and resets both indices to -1. It
// then sets up the nav menu and settings defaults before reloading titles, so the titles read the
// fresh data.
void MainViewController::viewDidLoad() {
    m_env.settings.writeSettingsData(Value(std::string(defaultTopTitle)), SettingsKeys::MainTopTitle);
    m_idleTimerDisabled = true;
    emit idleTimerDisabledChanged();
    m_showIndex = -1;
    m_flowShowIndex = -1;
    m_host.hideCurrentFeatureView();

    m_env.navMenu.setupNavMenu();
    SettingsDefaults(m_env.settings, m_env.content, m_env.bundle, m_env.codec).setupSettings();
    m_menuEntries.reloadTitles();
    emit navigationChanged();

    m_bars.setTopBarText(restoredTopBarText());
    // Two opening steps: the first sets the shown item to 0, the second shows the swipe menu
    // (after 2.5 s per the header).
    m_bars.runOpening(m_env.scheduler, {[this] {
                                            m_showIndex = 0;
                                            emit navigationChanged();
                                        },
                                        [this] { showDefaultSwipeMenu(); }});

    // The concierge level is set without the effects of a password entry, and QML is told the
    // level changed.
    m_staffAccess.setConciergeLevelSilently();
    emit staffChanged();
    if (m_env.updater)
        m_env.updater->checkDataThread();
}

void MainViewController::registerFeatureScreen(FeatureScreen screen) {
    m_host.registerScreen(std::move(screen));
}

// ---- Left bar, top menu, home ---------------------------------------------------------------------------

void MainViewController::navBtnClick(int tag) {
    // Left bar tags are leftBarTag plus item, e.g. tag 103 is item 3. With the top menu up, this
    // goes home. With nothing shown, with the item already shown, or for the dining item 7, it
    // opens the top menu. Otherwise it opens only that item's sub-menu.
    if (tag >= leftBarTag && tag < leftBarTag + menuItemCount) {
        const int item = tag - leftBarTag;
        if (m_topMenuBarIsVisible)
            homeBtnClick();
        else if (item == m_showIndex || m_showIndex < 0 || item == diningItem)
            openTopMenuBar();
        else
            openSubMenuOnly(item);
    } else if (tag >= topMenuTag && tag < topMenuTag + menuItemCount && m_topMenuBarIsVisible) {
        const int item = tag - topMenuTag;
        if (item == diningItem) {
            highlightTopMenuEntry(diningItem);
            m_carousel.view().moveIndex(diningItem);
        } else {
            m_menuEntries.setLabelBlack(item, true);
            openSubMenuOnly(item);
        }
    }
}

void MainViewController::homeBtnClick() {
    // The main menu appears homeDelay (100 ms) later, through the scheduler.
    m_env.scheduler.after(homeDelay, this, [this] { showMainMenu(); });
}

void MainViewController::showMainMenu() {
    // Labels are cleared even when the rest is skipped. A top menu already up with no item shown
    // returns early, so repeated home taps neither reload the carousel nor release the opening.
    m_menuEntries.setAllLabelsBlack(false);
    if (m_topMenuBarIsVisible && m_showIndex < 0)
        return;
    openTopMenuBar();
    m_bars.releaseOpening();
}

void MainViewController::slideBtnClick() {
    // Opens the top menu unless that state already holds; the current feature view is hidden
    // either way.
    if (!(m_topMenuBarIsVisible && m_showIndex < 0))
        openTopMenuBar();
    m_host.hideCurrentFeatureView();
}

void MainViewController::openTopMenuBar() {
    // The mode changes first, so that the carousel reloads with the eight items.
    m_topMenuBarIsVisible = true;
    // With showIndex at -1, carouselMode answers TopMenu.
    m_showIndex = -1;
    emit navigationChanged();
    showLeftTopMenubar();
}

void MainViewController::showLeftTopMenubar() {
    // The carousel refreshes before the sub-menu and room-upgrade button are hidden and all
    // entries open.
    m_bars.openMenu();
    m_carousel.refresh();
    setSubMenuShown(false);
    setRoomUpgradeShown(false);
    m_menuEntries.setAllOpen(true);
}

void MainViewController::openSubMenuOnly(int index) {
    // The top menu flag is cleared before showSubMenuTableView sets showIndex, so the carousel's
    // refresh there runs in SubMenu mode.
    m_menuEntries.openOnly(index);
    m_topMenuBarIsVisible = false;
    emit navigationChanged();
    showSubMenuTableView(index);
}

void MainViewController::showSubMenuTableView(int index) {
    // showIndex is set before the refresh, so the carousel counts this item's sub-menu entries.
    // The room-upgrade button is judged after subMenuShown becomes true.
    m_showIndex = index;
    emit navigationChanged();
    setSubMenuShown(true);
    emit subMenuTableShown();
    emit subMenuScrollRequested(0, false);
    m_carousel.refresh();
    updateRoomUpgradeButton();
}

void MainViewController::setSubMenuShown(bool shown) {
    // Emits even when the value does not change.
    m_subMenuShown = shown;
    emit subMenuChanged();
}

void MainViewController::tableViewSubMenuDidSelectRow(int row) {
    // Ignores rows outside the shown item's sub-menu, and any row when the item has none.
    // Otherwise the carousel moves to that row.
    const Array* entries = m_records.subMenu(m_showIndex);
    if (!entries || row < 0 || row >= int(entries->size()))
        return;
    setFlowShowIndex(row);
    m_carousel.view().moveIndex(row);
}

QRectF MainViewController::subMenuTableRect(const QVariantList& entryRects, int index, int rowCount) const {
    // Converts QML's rectangles and hands them to the static frame computation.
    QList<QRectF> rects;
    for (const QVariant& rect : entryRects)
        rects << rect.toRectF();
    return subMenuTableFrame(rects, index, rowCount);
}

QRectF MainViewController::subMenuTableFrame(const QList<QRectF>& entryRects, int index, int rowCount) {
    // Needs exactly menuItemCount rectangles and an index in range; otherwise it returns an empty
    // rectangle. The width is the entry's width less 8, not below 0.
    if (entryRects.size() != menuItemCount || index < 0 || index >= menuItemCount)
        return {};
    const QRectF& entry = entryRects[index];
    const double width = std::max(0.0, entry.width() - 8);
    // Items 4 to 7 open upward, ending at the entry's top and clamped to the first entry's top.
    // Example: top 400 and 3 rows gives 400 - 156 = 244. If the first entry's top is 100, the
    // frame spans 244 to 400.
    if (index > 3) {
        const double top =
            std::max(entry.top() - rowCount * subMenuRowHeightPoints, entryRects.first().top());
        return {entry.x(), top, width, entry.top() - top};
    }
    // Items 0 to 3 open downward, from the entry's bottom to the last entry's bottom.
    const double bottom = entryRects.last().bottom();
    return {entry.x(), entry.bottom(), width, std::max(0.0, bottom - entry.bottom())};
}

void MainViewController::setFlowShowIndex(int index) {
    m_flowShowIndex = index;
    emit navigationChanged();
}

// The entry the carousel shows in the top menu is the one whose label is black.
void MainViewController::highlightTopMenuEntry(int index) {
    // The previous carousel entry's label is cleared before the new index is set and blackened.
    m_menuEntries.setLabelBlack(m_flowShowIndex, false);
    setFlowShowIndex(index);
    m_menuEntries.setLabelBlack(index, true);
}

// ---- Carousel ---------------------------------------------------------------------------------------

MainViewController::CarouselMode MainViewController::carouselMode() const {
    // The top menu wins over a shown item; with neither, the carousel has no tiles.
    if (m_topMenuBarIsVisible)
        return CarouselMode::TopMenu;
    return m_showIndex >= 0 ? CarouselMode::SubMenu : CarouselMode::None;
}

qint32 MainViewController::flowCoverNumberImages(FlowCoverView&) {
    switch (carouselMode()) {
    case CarouselMode::TopMenu:
        return qint32(m_records.items().size());
    case CarouselMode::SubMenu: {
        const Array* entries = m_records.subMenu(m_showIndex);
        return entries ? qint32(entries->size()) : 0;
    }
    case CarouselMode::None:
        break;
    }
    return 0;
}

Image MainViewController::flowCoverCover(FlowCoverView&, qint32 index) {
    if (carouselMode() == CarouselMode::TopMenu) {
        const Dictionary* item = m_records.item(index);
        // Top menu tiles use one title; sub-menu tiles use two. A missing record gives an empty
        // image.
        return item ? m_env.tileMaker.makeImage(picture(*item), MenuRecords::text(*item, "DetailTitle"))
                    : Image();
    }
    const Dictionary* entry = m_records.subMenuEntry(m_showIndex, index);
    return entry ? m_env.tileMaker.makeImage(picture(*entry), MenuRecords::text(*entry, "DetailTitle1"),
                                             MenuRecords::text(*entry, "DetailTitle2"))
                 : Image();
}

void MainViewController::flowCoverDidSelect(FlowCoverView&, qint32 index) {
    switch (carouselMode()) {
    case CarouselMode::TopMenu:
        // Dining opens its feature screen instead of a sub-menu. An index without a record does
        // nothing.
        if (index == diningItem)
            openScreen(FeatureScreen::Names::dining);
        else if (m_records.item(index))
            openSubMenuOnly(index);
        break;
    case CarouselMode::SubMenu:
        selectSubMenuEntry(index);
        break;
    case CarouselMode::None:
        break;
    }
}

void MainViewController::flowCoverCurrentIndex(FlowCoverView&, qint32 index) {
    switch (carouselMode()) {
    case CarouselMode::TopMenu:
        highlightTopMenuEntry(index);
        break;
    case CarouselMode::SubMenu:
        // The index and table scroll are updated only when the index changes.
        if (index != m_flowShowIndex) {
            setFlowShowIndex(index);
            emit subMenuScrollRequested(index, true);
        }
        break;
    case CarouselMode::None:
        break;
    }
}

void MainViewController::selectSubMenuEntry(int index) {
    const Dictionary* entry = m_records.subMenuEntry(m_showIndex, index);
    if (!entry)
        return;
    const QString content = MenuRecords::text(*entry, "Content");
    // A registered screen for the content address wins. Next come outside addresses, which are
    // opened only when mayHandOver allows and otherwise do nothing.
    if (const QString screen = m_host.screenForContentAddress(content); !screen.isEmpty()) {
        m_host.show(screen, Value());
        return;
    }
    if (OutsideAddress::opensOutside(content)) {
        const QUrl url = OutsideAddress::parse(content);
        if (OutsideAddress::mayHandOver(url))
            m_env.urlOpener.openURL(url);
        return;
    }
    // Any other content opens in the viewer. Its title is the two detail titles on two lines, and
    // its file name comes from the item and entry indices.
    showPopView(
        QStringLiteral("%1\r\n%2")
            .arg(MenuRecords::text(*entry, "DetailTitle1"), MenuRecords::text(*entry, "DetailTitle2")),
        content, MenuRecords::texts(*entry, "ImageArray"), PopViewAddress::localFileName(m_showIndex, index));
}

Image MainViewController::picture(const Dictionary& record) const {
    const QString name = MenuRecords::text(record, "Image");
    // No image name, or no image in the store, gives an empty image.
    if (name.isEmpty())
        return {};
    return m_env.content.returnRequestedImage(name).value_or(Image());
}

void MainViewController::phoneBtnClick() {
    // Uses the shown item, or item 0 when none is shown.
    const Dictionary* item = m_records.item(m_showIndex >= 0 ? m_showIndex : 0);
    const Value* phones = item ? item->find("Phone") : nullptr;
    QStringList lines;
    if (const Array* list = phones ? phones->asArray() : nullptr) {
        // Only phone records with a non-empty Number make a line "Title: Number". With two records
        // where one lacks a number, one line is shown.
        for (const Value& phone : *list) {
            const Dictionary* record = phone.asDictionary();
            if (record && !MenuRecords::text(*record, "Number").isEmpty())
                lines << MenuRecords::text(*record, "Title") + QStringLiteral(": ") +
                             MenuRecords::text(*record, "Number");
        }
    }
    AlertRequest alert;
    alert.title = tr("Phone");
    // With no lines, the guest is sent to the front desk.
    alert.message = lines.isEmpty() ? tr("Please ask at the front desk.")
                                    : tr("Dial from the phone in your room:") + QLatin1Char('\n') +
                                          lines.join(QLatin1Char('\n'));
    alert.buttons = {tr("OK")};
    m_env.alerts.show(std::move(alert));
}

void MainViewController::contentUpdated() {
    // subMenuChanged makes QML re-read subMenuTitles from the updated records, and the carousel
    // rebuilds its tiles.
    m_menuEntries.reloadTitles();
    emit subMenuChanged();
    m_carousel.tilesChanged();
}

// ---- Room upgrade ---------------------------------------------------------------------------------------

void MainViewController::updateRoomUpgradeButton() {
    // Shown only with the sub-menu table open on item 2, for an authorized staff member.
    setRoomUpgradeShown(m_subMenuShown && m_showIndex == roomUpgradeItem && isAuthorizedUser());
}

void MainViewController::setRoomUpgradeShown(bool shown) {
    // Emits only on a real change.
    if (m_roomUpgradeShown == shown)
        return;
    m_roomUpgradeShown = shown;
    emit roomUpgradeShownChanged();
}

void MainViewController::roomUpgradeActionBtnClick() {
    // Passes the room record at the carousel index in item 2's sub-menu. Nothing opens if the
    // button is hidden or no record is there.
    const Dictionary* room = m_records.subMenuEntry(roomUpgradeItem, m_flowShowIndex);
    if (m_roomUpgradeShown && room)
        openScreen(FeatureScreen::Names::roomUpgrade, Value(*room));
}

bool MainViewController::roomUpgradeAvailable() const {
    // Available exactly when the host reports the room-upgrade screen available.
    return m_host.isAvailable(QLatin1String(FeatureScreen::Names::roomUpgrade));
}

// ---- Feature screens --------------------------------------------------------------------------------------

void MainViewController::openScreen(const char* name, const Value& argument) {
    m_host.show(QLatin1String(name), argument);
}

bool MainViewController::isMenuOpen() const {
    // The host reads this as its stage: either the top menu or a sub-menu table counts as open.
    return m_topMenuBarIsVisible || m_subMenuShown;
}

void MainViewController::coverOpening() {
    m_bars.coverOpening();
}

void MainViewController::uncoverOpening() {
    m_bars.uncoverOpening();
}

QString MainViewController::restoredTopBarText() const {
    // Staff access decides which top bar text returns when a Hallwise screen closes.
    return m_staffAccess.topBarTextAfterHallwiseScreen();
}

void MainViewController::internalPortalBtnClick() {
    // Needs a portal factory and allows one portal at a time.
    if (!m_env.makeInternalPortal || m_internalPortalShown)
        return;
    m_internalPortalController = m_env.makeInternalPortal();
    // The dismiss link exists only when the controller is an InternalPortalViewController.
    if (auto* portal = qobject_cast<InternalPortalViewController*>(m_internalPortalController.get()))
        connect(portal, &InternalPortalViewController::dismissRequested, this,
                &MainViewController::internalPortalClosed);
    m_internalPortalShown = true;
    emit internalPortalChanged();
}

void MainViewController::internalPortalClosed() {
    // Returns early when no portal is shown, so returnToStartState can call it unconditionally.
    if (!m_internalPortalShown)
        return;
    m_internalPortalShown = false;
    // Released after the view has let go of it.
    const auto released = std::move(m_internalPortalController);
    // The signal runs while released still holds the controller; it is destroyed at the closing
    // brace.
    emit internalPortalChanged();
}

void MainViewController::showPopView(const QString& title, const QString& content, const QStringList& images,
                                     const QString& fileName) {
    m_popView.show(title, content, images, fileName);
}

// ---- A kiosk left alone ---------------------------------------------------------------------------------

void MainViewController::userActivity() {
    // Restarts the idle count-down.
    m_idleWatch.touched();
}

IdleWatch::Rule MainViewController::idleRule() const {
    using Kind = IdleWatch::Rule::Kind;
    // The staff idle duration goes into every rule. With staff logged in or a staff screen open, a
    // zero duration means no count-down. Otherwise guests count down unless the kiosk is already
    // at its start state.
    const std::chrono::milliseconds staffIdle = m_staffAccess.idleLogout();
    if (m_popView.shown())
        return {Kind::None, staffIdle}; // the content page counts down and closes itself
    if (m_staffAccess.passwordAccepted() || m_host.staffScreenShown())
        return {staffIdle.count() > 0 ? Kind::Staff : Kind::None, staffIdle};
    return {isAtStartState() ? Kind::None : Kind::Guest, staffIdle};
}

bool MainViewController::isAtStartState() const {
    // Start state: no hosted screen, portal, top menu or sub-menu, and the swipe menu shown.
    return !m_host.shown() && !m_internalPortalShown && !m_topMenuBarIsVisible && !m_subMenuShown &&
           m_swipeMenu.shown();
}

void MainViewController::returnToStartState() {
    qCInfo(lcMenu) << "back to the start state";
    // The count-down stops first. Alerts, screens, the content page and the portal close before
    // staff access returns to start. Navigation is reset before the swipe menu appears, and
    // startStateRestored comes last.
    m_idleWatch.stop();
    m_env.alerts.dismissAll();
    m_host.closeAll();
    m_popView.hide();
    internalPortalClosed();
    m_staffAccess.returnToStart();
    emit staffChanged();
    restoreStartNavigation();
    showDefaultSwipeMenu();
    emit startStateRestored();
}

void MainViewController::restoreStartNavigation() {
    // As the opening leaves it: the opening graphics over the home screen, nothing open.
    m_topMenuBarIsVisible = false;
    // Index 0, as set by the opening's first step.
    m_showIndex = 0;
    m_flowShowIndex = -1;
    m_menuEntries.setAllOpen(false);
    m_menuEntries.setAllLabelsBlack(false);
    emit navigationChanged();
    setSubMenuShown(false);
    m_carousel.hide();
    setRoomUpgradeShown(false);
    m_bars.restoreStart();
}

bool MainViewController::allows(FeatureScreen::Access access) const {
    // Asks staff access whether the level mapped from this access is granted.
    return m_staffAccess.grants(levelFor(access));
}

void MainViewController::askFor(FeatureScreen::Access access, std::function<void()> granted) {
    // staffChanged is emitted before granted runs, so QML shows the new level before the screen
    // opens.
    m_staffAccess.askForPassword(levelFor(access), [this, granted = std::move(granted)] {
        emit staffChanged();
        granted();
    });
}

// ---- Staff ------------------------------------------------------------------------------------------------

void MainViewController::vantorelBtnClick() {
    // staffChanged follows the click and the password entry whatever their outcome.
    m_staffAccess.vantorelBtnClick();
    emit staffChanged();
}

void MainViewController::passwordDoneClick(const QString& enteredText) {
    m_staffAccess.passwordDoneClick(enteredText);
    emit staffChanged();
}

void MainViewController::showSecretFeature(StaffLevel level) {
    // The icons follow the level, and the room-upgrade button is judged again for the new level.
    m_staffIcons.setLevel(level);
    updateRoomUpgradeButton();
}

void MainViewController::hideSecretFeature() {
    // Guest icons; the room-upgrade button is hidden only while item 2 is shown.
    m_staffIcons.setLevel(StaffLevel::Guest);
    if (m_showIndex == roomUpgradeItem)
        setRoomUpgradeShown(false);
}

void MainViewController::staffIconClick(int index) {
    // Hidden icons ignore taps. The portal action is handled here; other actions open their
    // registered screen, and an action with none does nothing.
    if (!m_staffIcons.isShown(index))
        return;
    if (m_staffIcons.action(index) == StaffAction::InternalPortal)
        internalPortalBtnClick();
    else if (const QString name = m_host.screenForStaffIcon(m_staffIcons.action(index)); !name.isEmpty())
        m_host.show(name);
}

bool MainViewController::staffIconAvailable(int index) const {
    // An icon is available when the portal factory or a registered screen stands behind it.
    if (m_staffIcons.action(index) == StaffAction::InternalPortal)
        return bool(m_env.makeInternalPortal);
    return !m_host.screenForStaffIcon(m_staffIcons.action(index)).isEmpty();
}

void MainViewController::showDefaultSwipeMenu() {
    // The default swipe menu carries the default top title.
    showHallwiseScreen(QString::fromLatin1(defaultTopTitle));
}

void MainViewController::showHallwiseScreen(const QString& topBarText) {
    setTopBarText(topBarText);
    m_swipeMenu.show();
}

void MainViewController::hideHallwiseScreen(const QString& topBarText) {
    setTopBarText(topBarText);
    m_swipeMenu.hide();
}

void MainViewController::setTopBarText(const QString& text) {
    // Top bar text goes through the bars object.
    m_bars.changeTopBarText(text);
}

void MainViewController::closeCurrentFeature() {
    m_host.hideCurrentFeatureView();
    // A screen left in place after the logout must not keep showing what only staff may see.
    if (m_host.staffScreenShown())
        m_host.closeAll();
}

void MainViewController::setUserInteractionEnabled(bool enabled) {
    // Emits only when the busy state actually changes.
    if (m_userInteractionEnabled == enabled)
        return;
    m_userInteractionEnabled = enabled;
    emit userInteractionEnabledChanged();
}

} // namespace hallwise
