#include "menu/MainViewController.h"

#include "foundation/ContentStore.h"
#include "foundation/SettingsDefaults.h"
#include "foundation/SettingsKeys.h"
#include "foundation/SettingsStore.h"
#include "foundation/TileMaker.h"
#include "menu/ContentUpdater.h"
#include "menu/InternalPortalViewController.h"
#include "menu/MenuLog.h"
#include "menu/NavMenu.h"
#include "menu/OutsideAddress.h"
#include "menu/PopViewAddress.h"
#include "menu/PopViewController.h"
#include "runtime/Alerts.h"
#include "runtime/Scheduler.h"
#include "runtime/UrlOpener.h"
#include "staff/HallwiseViewController.h"
#include "staff/StaffIcons.h"

#include <QUrl>

#include <algorithm>

namespace hallwise {
namespace {

QString text(const Dictionary& record, std::string_view key) {
    const Value* value = record.find(key);
    const std::string* string = value ? value->asString() : nullptr;
    return string ? QString::fromStdString(*string) : QString();
}

QStringList texts(const Dictionary& record, std::string_view key) {
    QStringList result;
    const Value* value = record.find(key);
    if (const Array* array = value ? value->asArray() : nullptr) {
        for (const Value& element : *array) {
            if (const std::string* string = element.asString())
                result << QString::fromStdString(*string);
        }
    }
    return result;
}

template <std::size_t N> QVariantList toVariantList(const std::array<bool, N>& flags) {
    QVariantList list;
    for (bool flag : flags)
        list << flag;
    return list;
}

constexpr int internalPortalIcon = 4;
constexpr int firstSwipeOption = 1000;
constexpr int swipeOptionCount = 5;

// The staff level a screen's access needs.
StaffLevel levelFor(FeatureScreen::Access access) {
    return access == FeatureScreen::Access::Administrator ? StaffLevel::Administrator : StaffLevel::Concierge;
}

QString actionOf(const StaffIcon& icon) {
    return QString::fromUtf8(icon.action.data(), qsizetype(icon.action.size()));
}

} // namespace

MainViewController::MainViewController(Environment environment, QObject* parent)
    : QObject(parent)
    , m_env(std::move(environment))
    , m_host(
          std::make_unique<FeatureScreenHost>(m_env.scheduler, static_cast<FeatureScreenHost::Stage&>(*this)))
    , m_staffAccess(std::make_unique<StaffAccess>(m_env.settings, m_env.alerts, *this, m_env.scheduler))
    , m_idleWatch(std::make_unique<IdleWatch>(
          m_env.scheduler, [this] { return idleRule(); }, [this] { returnToStartState(); }))
    , m_flowCoverView(m_env.scheduler)
    , m_flowCoverHandle(std::make_unique<FlowCoverHandle>(m_flowCoverView)) {
    m_flowCoverView.setDelegate(this);
    m_host->setAccessCheck(this);
    connect(m_host.get(), &FeatureScreenHost::registrationsChanged, this, [this] {
        emit featuresChanged();
        enableSwipeOptions();
    });
    connect(m_host.get(), &FeatureScreenHost::screenOpened, this, [this](const QString& name) {
        if (name == QLatin1String(FeatureScreen::Names::checkInOut))
            setCheckInOutPanel(true);
        setHallwiseScreenOnTop(false); // the screen opened last lies on top
    });
    connect(m_host.get(), &FeatureScreenHost::screenClosed, this, [this](const QString& name) {
        if (name == QLatin1String(FeatureScreen::Names::checkInOut))
            setCheckInOutPanel(false);
    });
    if (m_env.updater) {
        m_env.updater->setUserInteractionHandler(
            [this](bool enabled) { setUserInteractionEnabled(enabled); });
        m_env.updater->setUpdateFinishedHandler(
            [this](const ContentUpdater::UpdateSummary&) { contentUpdated(); });
    }
}

MainViewController::~MainViewController() {
    m_host->setAccessCheck(nullptr);
    m_flowCoverView.setDelegate(nullptr);
    if (m_env.updater) {
        m_env.updater->setUserInteractionHandler({});
        m_env.updater->setUpdateFinishedHandler({});
    }
}

void MainViewController::viewDidLoad() {
    m_env.settings.writeSettingsData(Value(std::string(defaultTopTitle)), SettingsKeys::MainTopTitle);
    m_idleTimerDisabled = true;
    emit idleTimerDisabledChanged();
    m_showIndex = -1;
    m_flowShowIndex = -1;
    m_host->hideCurrentFeatureView();

    m_env.navMenu.setupNavMenu();
    SettingsDefaults(m_env.settings, m_env.content, m_env.bundle, m_env.codec).setupSettings();
    emit menuChanged();
    emit navigationChanged();

    m_lblTopBar = restoredTopBarText();
    emit lblTopBarChanged();
    scheduleOpening();

    m_staffAccess->setConciergeLevelSilently();
    emit staffChanged();
    if (m_env.updater)
        m_env.updater->checkDataThread();
}

void MainViewController::registerFeatureScreen(FeatureScreen screen) {
    m_host->registerScreen(std::move(screen));
}

// ---- Opening ----------------------------------------------------------------------------------------

void MainViewController::scheduleOpening() {
    auto& scheduler = m_env.scheduler;
    scheduler.after(welcomeDelay, this, [this] {
        m_welcomeShown = true;
        emit openingChanged();
    });
    scheduler.after(hotelNameDelay, this, [this] {
        m_hotelNameShown = true;
        emit openingChanged();
    });
    scheduler.after(productTitleDelay, this, [this] { showPortivaTitle(); });
    scheduler.after(bottomBarDelay, this, [this] {
        m_bottomBarShown = true;
        emit barsChanged();
    });
    scheduler.after(hallwiseScreenDelay, this, [this] { showHallwiseScreen(); });
    scheduler.after(leftBarDelay, this, [this] {
        m_leftBarShown = true;
        emit barsChanged();
    });
}

void MainViewController::showPortivaTitle() {
    m_productTitleShown = true;
    emit openingChanged();
    m_showIndex = 0;
    emit navigationChanged();
}

// ---- Left bar, top menu, home ---------------------------------------------------------------------------

void MainViewController::navBtnClick(int tag) {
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
            setLabelBlack(m_flowShowIndex, false);
            setFlowShowIndex(diningItem);
            setLabelBlack(diningItem, true);
            m_flowCoverView.moveIndex(diningItem);
        } else {
            setLabelBlack(item, true);
            openSubMenuOnly(item);
        }
    }
}

void MainViewController::homeBtnClick() {
    m_env.scheduler.after(homeDelay, this, [this] { showMainMenu(); });
}

void MainViewController::showMainMenu() {
    m_labelBlack.fill(false);
    emit navigationChanged();
    if (m_topMenuBarIsVisible && m_showIndex < 0)
        return;
    openTopMenuBar();
    m_openingGraphicsReleased = true;
    emit openingChanged();
}

void MainViewController::slideBtnClick() {
    if (!(m_topMenuBarIsVisible && m_showIndex < 0))
        openTopMenuBar();
    m_host->hideCurrentFeatureView();
}

void MainViewController::openTopMenuBar() {
    // The mode changes first, so that the carousel reloads with the eight items.
    m_topMenuBarIsVisible = true;
    m_showIndex = -1;
    emit navigationChanged();
    showLeftTopMenubar();
}

void MainViewController::showLeftTopMenubar() {
    m_openingGraphicsShown = false;
    m_homePhoneAlpha = 0.8;
    m_logoAlpha = 1;
    emit openingChanged();
    m_topBarShown = true;
    emit barsChanged();
    showFlowCoverView();
    m_subMenuShown = false;
    emit subMenuChanged();
    setRoomUpgradeShown(false);
    setAllEntriesOpen(true);
}

void MainViewController::openSubMenuOnly(int index) {
    m_entryOpen.fill(false);
    m_entryOpen[std::size_t(index)] = true;
    m_topMenuBarIsVisible = false;
    emit navigationChanged();
    showSubMenuTableView(index);
}

void MainViewController::showSubMenuTableView(int index) {
    m_showIndex = index;
    emit navigationChanged();
    m_subMenuShown = true;
    emit subMenuChanged();
    emit subMenuTableShown();
    emit subMenuScrollRequested(0, false);
    showFlowCoverView();
    updateRoomUpgradeButton();
}

void MainViewController::tableViewSubMenuDidSelectRow(int row) {
    const Array* entries = subMenu(m_showIndex);
    if (!entries || row < 0 || row >= int(entries->size()))
        return;
    setFlowShowIndex(row);
    m_flowCoverView.moveIndex(row);
}

QRectF MainViewController::subMenuTableRect(const QVariantList& entryRects, int index, int rowCount) const {
    QList<QRectF> rects;
    for (const QVariant& rect : entryRects)
        rects << rect.toRectF();
    return subMenuTableFrame(rects, index, rowCount);
}

QRectF MainViewController::subMenuTableFrame(const QList<QRectF>& entryRects, int index, int rowCount) {
    if (entryRects.size() != menuItemCount || index < 0 || index >= menuItemCount)
        return {};
    const QRectF& entry = entryRects[index];
    const double width = std::max(0.0, entry.width() - 8);
    if (index > 3) {
        const double top =
            std::max(entry.top() - rowCount * subMenuRowHeightPoints, entryRects.first().top());
        return {entry.x(), top, width, entry.top() - top};
    }
    const double bottom = entryRects.last().bottom();
    return {entry.x(), entry.bottom(), width, std::max(0.0, bottom - entry.bottom())};
}

// ---- Carousel ---------------------------------------------------------------------------------------

MainViewController::CarouselMode MainViewController::carouselMode() const {
    if (m_topMenuBarIsVisible)
        return CarouselMode::TopMenu;
    return m_showIndex >= 0 ? CarouselMode::SubMenu : CarouselMode::None;
}

void MainViewController::showFlowCoverView() {
    const int generation = ++m_carouselGeneration;
    if (!m_carouselShown) {
        reloadCarousel();
        m_carouselFadeMs = int(carouselFadeIn.count());
        m_carouselShown = true;
        emit carouselChanged();
        return;
    }
    m_carouselFadeMs = int(carouselFadeOut.count());
    m_carouselShown = false;
    emit carouselChanged();
    m_env.scheduler.after(carouselFadeOut, this, [this, generation] {
        if (generation != m_carouselGeneration)
            return;
        reloadCarousel();
        m_carouselShown = true;
        emit carouselChanged();
    });
}

void MainViewController::reloadCarousel() {
    ++m_carouselRevision;
    m_flowCoverView.reload();
}

qint32 MainViewController::flowCoverNumberImages(FlowCoverView&) {
    switch (carouselMode()) {
    case CarouselMode::TopMenu:
        return qint32(menu().size());
    case CarouselMode::SubMenu: {
        const Array* entries = subMenu(m_showIndex);
        return entries ? qint32(entries->size()) : 0;
    }
    case CarouselMode::None:
        break;
    }
    return 0;
}

Image MainViewController::flowCoverCover(FlowCoverView&, qint32 index) {
    if (carouselMode() == CarouselMode::TopMenu) {
        const Dictionary* item = menuItem(index);
        return item ? m_env.tileMaker.makeImage(picture(*item), text(*item, "DetailTitle")) : Image();
    }
    const Dictionary* entry = subMenuEntry(m_showIndex, index);
    return entry ? m_env.tileMaker.makeImage(picture(*entry), text(*entry, "DetailTitle1"),
                                             text(*entry, "DetailTitle2"))
                 : Image();
}

void MainViewController::flowCoverDidSelect(FlowCoverView&, qint32 index) {
    switch (carouselMode()) {
    case CarouselMode::TopMenu:
        if (index == diningItem)
            showDiningService();
        else if (menuItem(index))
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
        setLabelBlack(m_flowShowIndex, false);
        setFlowShowIndex(index);
        setLabelBlack(index, true);
        break;
    case CarouselMode::SubMenu:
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
    const Dictionary* entry = subMenuEntry(m_showIndex, index);
    if (!entry)
        return;
    const QString content = text(*entry, "Content");
    if (const QString screen = m_host->screenForContentAddress(content); !screen.isEmpty()) {
        m_host->show(screen, Value());
        return;
    }
    if (OutsideAddress::opensOutside(content)) {
        const QUrl url = OutsideAddress::parse(content);
        if (OutsideAddress::mayHandOver(url))
            m_env.urlOpener.openURL(url);
        return;
    }
    showPopView(QStringLiteral("%1\r\n%2").arg(text(*entry, "DetailTitle1"), text(*entry, "DetailTitle2")),
                content, texts(*entry, "ImageArray"), PopViewAddress::localFileName(m_showIndex, index));
}

Image MainViewController::picture(const Dictionary& record) const {
    const QString name = text(record, "Image");
    if (name.isEmpty())
        return {};
    return m_env.content.returnRequestedImage(name).value_or(Image());
}

void MainViewController::phoneBtnClick() {
    const Dictionary* item = menuItem(m_showIndex >= 0 ? m_showIndex : 0);
    const Value* phones = item ? item->find("Phone") : nullptr;
    QStringList lines;
    if (const Array* list = phones ? phones->asArray() : nullptr) {
        for (const Value& phone : *list) {
            const Dictionary* record = phone.asDictionary();
            if (record && !text(*record, "Number").isEmpty())
                lines << text(*record, "Title") + QStringLiteral(": ") + text(*record, "Number");
        }
    }
    AlertRequest alert;
    alert.title = tr("Phone");
    alert.message = lines.isEmpty() ? tr("Please ask at the front desk.")
                                    : tr("Dial from the phone in your room:") + QLatin1Char('\n') +
                                          lines.join(QLatin1Char('\n'));
    alert.buttons = {tr("OK")};
    m_env.alerts.show(std::move(alert));
}

// ---- Menu records -----------------------------------------------------------------------------------------

const Array& MainViewController::menu() const {
    return m_env.navMenu.arrayNavMenu();
}

const Dictionary* MainViewController::menuItem(int index) const {
    const Array& items = menu();
    if (index < 0 || index >= int(items.size()))
        return nullptr;
    return items[std::size_t(index)].asDictionary();
}

const Array* MainViewController::subMenu(int index) const {
    const Dictionary* item = menuItem(index);
    const Value* entries = item ? item->find("SubMenu") : nullptr;
    return entries ? entries->asArray() : nullptr;
}

const Dictionary* MainViewController::subMenuEntry(int item, int entry) const {
    const Array* entries = subMenu(item);
    if (!entries || entry < 0 || entry >= int(entries->size()))
        return nullptr;
    return (*entries)[std::size_t(entry)].asDictionary();
}

QStringList MainViewController::entryTitles() const {
    QStringList titles;
    for (int index = 0; index < menuItemCount; ++index) {
        const Dictionary* item = menuItem(index);
        titles << (item ? text(*item, "SimpleTitle") : QString());
    }
    return titles;
}

QStringList MainViewController::subMenuTitles() const {
    QStringList titles;
    if (const Array* entries = subMenu(m_showIndex)) {
        for (const Value& entry : *entries) {
            const Dictionary* record = entry.asDictionary();
            titles << (record ? text(*record, "SimpleTitle") : QString());
        }
    }
    return titles;
}

QVariantList MainViewController::entryOpen() const {
    return toVariantList(m_entryOpen);
}

QVariantList MainViewController::entryLabelBlack() const {
    return toVariantList(m_labelBlack);
}

void MainViewController::setLabelBlack(int index, bool black) {
    if (index < 0 || index >= menuItemCount || m_labelBlack[std::size_t(index)] == black)
        return;
    m_labelBlack[std::size_t(index)] = black;
    emit navigationChanged();
}

void MainViewController::setAllEntriesOpen(bool open) {
    m_entryOpen.fill(open);
    emit navigationChanged();
}

void MainViewController::setFlowShowIndex(int index) {
    m_flowShowIndex = index;
    emit navigationChanged();
}

void MainViewController::contentUpdated() {
    emit menuChanged();
    emit subMenuChanged();
    // A carousel on screen fades to the new tiles; a hidden one only drops its old ones.
    if (m_carouselShown)
        showFlowCoverView();
    else
        reloadCarousel();
}

// ---- Room upgrade ---------------------------------------------------------------------------------------

void MainViewController::updateRoomUpgradeButton() {
    setRoomUpgradeShown(m_subMenuShown && m_showIndex == roomUpgradeItem && isAuthorizedUser());
}

void MainViewController::setRoomUpgradeShown(bool shown) {
    if (m_roomUpgradeShown == shown)
        return;
    m_roomUpgradeShown = shown;
    emit roomUpgradeShownChanged();
}

void MainViewController::roomUpgradeActionBtnClick() {
    const Dictionary* room = subMenuEntry(roomUpgradeItem, m_flowShowIndex);
    if (m_roomUpgradeShown && room)
        openFeature(FeatureScreen::Names::roomUpgrade, Value(*room));
}

void MainViewController::hideRoomUpgradeView() {
    m_host->hide(QLatin1String(FeatureScreen::Names::roomUpgrade));
}

bool MainViewController::roomUpgradeAvailable() const {
    return m_host->isAvailable(QLatin1String(FeatureScreen::Names::roomUpgrade));
}

// ---- Feature screens --------------------------------------------------------------------------------------

bool MainViewController::openFeature(const char* name, const Value& argument) {
    return m_host->show(QLatin1String(name), argument);
}

bool MainViewController::showScreen(std::string_view name, const Value& argument) {
    return m_host->show(QString::fromUtf8(name.data(), qsizetype(name.size())), argument);
}

void MainViewController::hideScreen(std::string_view name) {
    m_host->hide(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

bool MainViewController::isMenuOpen() const {
    return m_topMenuBarIsVisible || m_subMenuShown;
}

void MainViewController::coverOpening() {
    m_openingGraphicsShown = false;
    emit openingChanged();
    m_topBarShown = true;
    emit barsChanged();
}

void MainViewController::uncoverOpening() {
    m_openingGraphicsShown = !m_openingGraphicsReleased;
    emit openingChanged();
    m_topBarShown = false;
    emit barsChanged();
}

QString MainViewController::restoredTopBarText() const {
    return m_staffAccess->topBarTextAfterHallwiseScreen();
}

void MainViewController::showDiningService() {
    openFeature(FeatureScreen::Names::dining);
}

void MainViewController::hideDiningService() {
    m_host->hide(QLatin1String(FeatureScreen::Names::dining));
}

void MainViewController::housekeepingBtnClick() {
    openFeature(FeatureScreen::Names::houseClean);
}

void MainViewController::hideHouseCleanView() {
    m_host->hide(QLatin1String(FeatureScreen::Names::houseClean));
}

void MainViewController::belldeskBtnClick() {
    openFeature(FeatureScreen::Names::bellDesk);
}

void MainViewController::hideBellDeskView() {
    m_host->hide(QLatin1String(FeatureScreen::Names::bellDesk));
}

void MainViewController::checkInOutBtnClick() {
    openFeature(FeatureScreen::Names::checkInOut);
}

void MainViewController::hideCheckInOutView() {
    m_host->hide(QLatin1String(FeatureScreen::Names::checkInOut));
}

bool MainViewController::diningAvailable() const {
    return m_host->isAvailable(QLatin1String(FeatureScreen::Names::dining));
}

bool MainViewController::checkInOutAvailable() const {
    return m_host->isAvailable(QLatin1String(FeatureScreen::Names::checkInOut));
}

void MainViewController::setCheckInOutPanel(bool shown) {
    m_checkInOutPanelShown = shown;
    if (shown)
        m_checkInOutSelectedTag = checkOutTag;
    emit checkInOutPanelChanged();
    emit staffChanged();
}

void MainViewController::btnCheckInOutPressed(int tag) {
    static const struct {
        int tag;
        const char* action;
        const char* title;
    } modes[] = {{groupCheckInTag, "groupCheckInBtnClick", "Welcome To Group Check In"},
                 {checkInTag, "checkInBtnClick", "Welcome To Check In"},
                 {checkOutTag, "checkOutBtnClick", "Welcome To Check Out"}};
    if (!m_checkInOutPanelShown || !m_host->controller())
        return;
    for (const auto& mode : modes) {
        if (mode.tag != tag)
            continue;
        QMetaObject::invokeMethod(m_host->controller(), mode.action);
        setTopBarText(QString::fromLatin1(mode.title));
        m_checkInOutSelectedTag = tag;
        emit checkInOutPanelChanged();
    }
}

void MainViewController::internalPortalBtnClick() {
    if (!m_env.makeInternalPortal || m_internalPortalShown)
        return;
    m_internalPortalController = m_env.makeInternalPortal();
    if (auto* portal = qobject_cast<InternalPortalViewController*>(m_internalPortalController.get()))
        connect(portal, &InternalPortalViewController::dismissRequested, this,
                &MainViewController::internalPortalClosed);
    m_internalPortalShown = true;
    emit internalPortalChanged();
}

void MainViewController::internalPortalClosed() {
    if (!m_internalPortalShown)
        return;
    m_internalPortalShown = false;
    // Released after the view has let go of it.
    const auto released = std::move(m_internalPortalController);
    emit internalPortalChanged();
}

// ---- A kiosk left alone ---------------------------------------------------------------------------------

void MainViewController::userActivity() {
    m_idleWatch->touched();
}

IdleWatch::Rule MainViewController::idleRule() const {
    using Kind = IdleWatch::Rule::Kind;
    const std::chrono::milliseconds staffIdle = m_staffAccess->idleLogout();
    if (m_popViewShown)
        return {Kind::None, staffIdle}; // the content page counts down and closes itself
    if (m_staffAccess->passwordAccepted() || m_host->staffScreenShown())
        return {staffIdle.count() > 0 ? Kind::Staff : Kind::None, staffIdle};
    return {isAtStartState() ? Kind::None : Kind::Guest, staffIdle};
}

bool MainViewController::isAtStartState() const {
    return !m_host->shown() && !m_internalPortalShown && !m_topMenuBarIsVisible && !m_subMenuShown &&
           m_hallwiseScreenShown;
}

void MainViewController::returnToStartState() {
    qCInfo(lcMenu) << "back to the start state";
    m_idleWatch->stop();
    m_env.alerts.dismissAll();
    m_host->closeAll();
    hidePopView();
    internalPortalClosed();
    m_staffAccess->returnToStart();
    emit staffChanged();
    restoreStartNavigation();
    showHallwiseScreen();
    emit startStateRestored();
}

void MainViewController::restoreStartNavigation() {
    // As the opening leaves it: the opening graphics over the home screen, nothing open.
    m_topMenuBarIsVisible = false;
    m_showIndex = 0;
    m_flowShowIndex = -1;
    m_entryOpen.fill(false);
    m_labelBlack.fill(false);
    emit navigationChanged();
    m_subMenuShown = false;
    emit subMenuChanged();
    ++m_carouselGeneration;
    m_carouselShown = false;
    emit carouselChanged();
    setRoomUpgradeShown(false);
    m_openingGraphicsReleased = false;
    m_openingGraphicsShown = true;
    m_homePhoneAlpha = 0;
    emit openingChanged();
    m_topBarShown = false;
    emit barsChanged();
}

bool MainViewController::allows(FeatureScreen::Access access) const {
    return m_staffAccess->grants(levelFor(access));
}

void MainViewController::askFor(FeatureScreen::Access access, std::function<void()> granted) {
    m_staffAccess->askForPassword(levelFor(access), [this, granted = std::move(granted)] {
        emit staffChanged();
        granted();
    });
}

// ---- Content page viewer ----------------------------------------------------------------------------------

void MainViewController::showPopView(const QString& title, const QString& content, const QStringList& images,
                                     const QString& fileName) {
    if (!m_env.makePopView)
        return;
    ++m_popViewGeneration;
    const auto previous = std::move(m_popViewController);
    m_popViewController = m_env.makePopView();
    if (!m_popViewController) {
        emit popViewChanged();
        return;
    }
    m_popViewController->setStrContent(content);
    m_popViewController->setArrayImages(images);
    m_popViewController->setLabelTitle(title);
    m_popViewController->setStrLocalFileName(fileName);
    connect(m_popViewController.get(), &PopViewController::closeRequested, this, [this] {
        hidePopView();
        // The page's own idle rule hands over to the kiosk's: a page that closed itself was left alone.
        m_idleWatch->touched();
    });
    m_popViewController->reloadContent();
    m_popViewShown = true;
    emit popViewChanged();
}

void MainViewController::hidePopView() {
    if (!m_popViewShown)
        return;
    m_popViewShown = false;
    emit popViewChanged();
    const int generation = ++m_popViewGeneration;
    m_env.scheduler.after(popViewFade, this, [this, generation] {
        if (generation != m_popViewGeneration)
            return;
        const auto released = std::move(m_popViewController);
        emit popViewChanged();
    });
}

QObject* MainViewController::popViewController() const {
    return m_popViewController.get();
}

// ---- Staff ------------------------------------------------------------------------------------------------

void MainViewController::vantorelBtnClick() {
    m_staffAccess->vantorelBtnClick();
    emit staffChanged();
}

void MainViewController::passwordDoneClick(const QString& enteredText) {
    m_staffAccess->passwordDoneClick(enteredText);
    emit staffChanged();
}

void MainViewController::showSecretFeature(StaffLevel level) {
    setStaffIconsShown(level);
    updateRoomUpgradeButton();
}

void MainViewController::hideSecretFeature() {
    setStaffIconsShown(StaffLevel::Guest);
    if (m_showIndex == roomUpgradeItem)
        setRoomUpgradeShown(false);
}

void MainViewController::setStaffIconsShown(StaffLevel level) {
    for (std::size_t index = 0; index < StaffIcons::table.size(); ++index)
        m_staffIconShown[index] = StaffIcons::isVisible(StaffIcons::table[index], level);
    emit staffChanged();
}

void MainViewController::staffIconClick(int index) {
    if (index < 0 || index >= int(StaffIcons::table.size()) || !m_staffIconShown[std::size_t(index)])
        return;
    if (index == internalPortalIcon)
        internalPortalBtnClick();
    else if (const QString name = m_host->screenForStaffIcon(actionOf(StaffIcons::table[std::size_t(index)]));
             !name.isEmpty())
        m_host->show(name);
}

// The front desk's mode buttons take the staff icons' place in the bottom bar: the icons give way to them,
// so that a tap meant for a mode never opens a staff screen.
QVariantList MainViewController::staffIconShown() const {
    if (m_checkInOutPanelShown)
        return toVariantList(std::array<bool, StaffIcons::table.size()>{});
    return toVariantList(m_staffIconShown);
}

QVariantList MainViewController::staffIconEnabled() const {
    QVariantList enabled;
    for (std::size_t index = 0; index < StaffIcons::table.size(); ++index) {
        const bool screenExists =
            index == internalPortalIcon
                ? bool(m_env.makeInternalPortal)
                : !m_host->screenForStaffIcon(actionOf(StaffIcons::table[index])).isEmpty();
        enabled << (StaffIcons::table[index].enabled && screenExists);
    }
    return enabled;
}

QStringList MainViewController::staffIconPictures() const {
    QStringList pictures;
    for (const StaffIcon& icon : StaffIcons::table)
        pictures << QString::fromUtf8(icon.picture.data(), qsizetype(icon.picture.size()));
    return pictures;
}

QVariantList MainViewController::staffIconCentres() const {
    QVariantList centres;
    for (const StaffIcon& icon : StaffIcons::table)
        centres << icon.xCentre;
    return centres;
}

QVariantList MainViewController::swipeOptionEnabled() const {
    QVariantList enabled;
    for (int option = firstSwipeOption; option < firstSwipeOption + swipeOptionCount; ++option)
        enabled << !m_host->screenForSwipeOption(option).isEmpty();
    return enabled;
}

void MainViewController::showHallwiseScreen() {
    showHallwiseScreen(QString::fromLatin1(defaultTopTitle));
}

void MainViewController::hideHallwiseScreen() {
    hideHallwiseScreen(restoredTopBarText());
}

void MainViewController::showHallwiseScreen(const QString& topBarText) {
    setTopBarText(topBarText);
    // An earlier instance goes once the view has the new one.
    const auto previous = std::move(m_hallwiseController);
    m_hallwiseController = m_env.makeHallwiseScreen ? m_env.makeHallwiseScreen() : nullptr;
    if (auto* swipe = qobject_cast<HallwiseViewController*>(m_hallwiseController.get())) {
        connect(swipe, &HallwiseViewController::menuRequested, this, &MainViewController::displaySwipeOption);
        connect(swipe, &HallwiseViewController::emailSettingsRequested, this,
                &MainViewController::emailsettingsBtnClick);
    }
    enableSwipeOptions();
    // A swipe menu none of whose options has a screen would only cover the main screen.
    m_hallwiseScreenShown = swipeOptionEnabled().contains(QVariant(true));
    emit hallwiseScreenChanged();
    setHallwiseScreenOnTop(m_hallwiseScreenShown);
}

void MainViewController::setHallwiseScreenOnTop(bool onTop) {
    if (m_hallwiseScreenOnTop == onTop)
        return;
    m_hallwiseScreenOnTop = onTop;
    emit hallwiseScreenChanged();
}

void MainViewController::hideHallwiseScreen(const QString& topBarText) {
    setTopBarText(topBarText);
    if (!m_hallwiseScreenShown)
        return;
    m_hallwiseScreenShown = false;
    emit hallwiseScreenChanged();
}

void MainViewController::displaySwipeOption(int optionTag) {
    if (const QString name = m_host->screenForSwipeOption(optionTag); !name.isEmpty())
        m_host->show(name);
}

void MainViewController::emailsettingsBtnClick() {
    m_host->show(QString::fromLatin1(FeatureScreen::Names::serviceEmail));
}

void MainViewController::enableSwipeOptions() {
    auto* swipe = qobject_cast<HallwiseViewController*>(m_hallwiseController.get());
    if (!swipe)
        return;
    const QVariantList enabled = swipeOptionEnabled();
    for (int index = 0; index < enabled.size(); ++index)
        swipe->setOptionEnabled(firstSwipeOption + index, enabled[index].toBool());
    // Without a service e-mail settings screen the two-finger swipe asks for nothing.
    swipe->setEmailSettingsEnabled(
        m_host->isAvailable(QString::fromLatin1(FeatureScreen::Names::serviceEmail)));
}

void MainViewController::setTopBarText(const QString& text) {
    m_lblTopBar = text;
    emit lblTopBarChanged();
    emit topBarBounced();
}

void MainViewController::closeCurrentFeature() {
    m_host->hideCurrentFeatureView();
    // A screen left in place after the logout must not keep showing what only staff may see.
    if (m_host->staffScreenShown())
        m_host->closeAll();
}

void MainViewController::setUserInteractionEnabled(bool enabled) {
    if (m_userInteractionEnabled == enabled)
        return;
    m_userInteractionEnabled = enabled;
    emit userInteractionEnabledChanged();
}

} // namespace hallwise
