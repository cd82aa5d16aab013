/*
 * Keeps the item pop-up's state for its view and hands page loading, zoom and printing to a
 * PageViewer, whose signals it relays as its own. The host sets the item and then calls
 * reloadContent(); the private setters emit only on a real change. Orders leave through
 * orderPlaced with the current quantity, and the quantity picker is built on first use and then
 * kept.
 */
#include "dining/BarPopViewController.h"

#include "dining/MenuType.h"
#include "menu/WebNavigationRule.h"
#include "net/Endpoints.h"
#include "net/ServerConnection.h"
#include "runtime/Scheduler.h"

#include <utility>

namespace hallwise {

BarPopViewController::BarPopViewController(Environment environment, QObject* parent)
    : QObject(parent)
    , m_env(environment)
    , m_page(std::move(environment), {Endpoints::printServiceUpload, QStringLiteral("Portiva message")}) {
    // The page properties name these relayed signals as NOTIFY, so the view's bindings refresh
    // whenever the viewer changes.
    connect(&m_page, &PageViewer::reloadRequested, this, &BarPopViewController::reloadRequested);
    connect(&m_page, &PageViewer::zoomedChanged, this, &BarPopViewController::zoomedChanged);
    connect(&m_page, &PageViewer::printingChanged, this, &BarPopViewController::printingChanged);
    connect(&m_page, &PageViewer::renderRequested, this, &BarPopViewController::renderRequested);
}

BarPopViewController::~BarPopViewController() = default;

// Emits even for an equal item, so every item property is read again.
void BarPopViewController::setItem(Item item) {
    m_item = std::move(item);
    emit itemChanged();
}

void BarPopViewController::setIntQty(int quantity) {
    if (quantity == m_intQty)
        return;
    m_intQty = quantity;
    emit intQtyChanged();
}

bool BarPopViewController::showsGlassAndBottle() const {
    // Only the bar's own menu type shows Glass and Bottle; any other type, an empty one included,
    // shows the single button.
    return m_item.type == QLatin1String(MenuType::bar.data(), qsizetype(MenuType::bar.size()));
}

int BarPopViewController::tabCentreX(int tab) const {
    // Tab 1 gives 363, while tab 3 or -1 gives 0.
    return tab >= 0 && tab < int(tabMarkerCentres.size()) ? tabMarkerCentres[std::size_t(tab)] : 0;
}

QString BarPopViewController::tabAddress(int tab) const {
    if (tab < 0 || tab >= int(m_item.tabs.size()))
        return {};
    const QString& own = m_item.tabs[std::size_t(tab)];
    if (!own.isEmpty())
        return own;
    // With no service host base URL, or an empty one, the tab has no address.
    const std::string base = m_env.connection.hosts().baseUrl(HostRole::ServiceHost).value_or(std::string());
    if (base.empty())
        return {};
    return QString::fromStdString(
        HostDirectory::joinUrl(base, Endpoints::itemTabPages[std::size_t(tab)].path));
}

// An item without a first page of its own shows the first tab's page, as the first tab does.
void BarPopViewController::reloadContent() {
    m_page.load(m_item.content.isEmpty() ? tabAddress(0) : m_item.content, QString());
}

// Tab, face and picker are reset before the host closes the pop-up, so the next item opens on the
// first tab's general face; the blank page drops the previous item's content.
void BarPopViewController::btnCloseClick() {
    selectTab(0);
    setDetailsShown(false);
    setPickerShown(false);
    m_page.showBlankPage();
    emit closeRequested();
}

void BarPopViewController::bottomPosition(int tab) {
    // Out-of-range tabs change nothing. Otherwise the marker moves and the tab's page is requested
    // again, even when that tab is already selected.
    if (tab < 0 || tab >= int(tabMarkerCentres.size()))
        return;
    selectTab(tab);
    m_page.request(tabAddress(tab));
}

void BarPopViewController::showDetailView() {
    setDetailsShown(true);
}

void BarPopViewController::showGeneralInfo() {
    setDetailsShown(false);
}

void BarPopViewController::btnQuantityPressed() {
    // Built on the first press and kept; its row callback reports each choice through
    // didSelectRow.
    if (!m_picker) {
        m_picker =
            std::make_unique<MenuPickerpopController>(m_env.scheduler, MenuPickerpopController::quantities,
                                                      [this](const QString& value) { didSelectRow(value); });
    }
    // Each opening starts over at the first row with a quantity of 1, whatever was picked before.
    m_picker->selectRow(0);
    setIntQty(1);
    setPickerShown(true);
}

void BarPopViewController::dismissPicker() {
    setPickerShown(false);
}

void BarPopViewController::didSelectRow(const QString& value) {
    // Only a quantities picker sets the quantity, and text that is not a number becomes 0 through
    // toInt.
    if (m_picker && m_picker->dataType() == MenuPickerpopController::quantities)
        setIntQty(value.toInt());
}

void BarPopViewController::placeOrder() {
    emit orderPlaced(Order::Single, QString::number(m_intQty));
}

void BarPopViewController::placeOrderGlass() {
    emit orderPlaced(Order::Glass, QString::number(m_intQty));
}

void BarPopViewController::placeOrderBottle() {
    emit orderPlaced(Order::Bottle, QString::number(m_intQty));
}

void BarPopViewController::zoomOut() {
    m_page.setZoomed(true);
}

void BarPopViewController::zoomIn() {
    m_page.setZoomed(false);
}

void BarPopViewController::printBtnClick() {
    m_page.startPrinting();
}

void BarPopViewController::pageRendered(const QVariant& picture) {
    m_page.pageRendered(picture);
}

QSize BarPopViewController::printGrabSize(const QSizeF& contentsSize, const QSizeF& viewSize) const {
    return PageViewer::printGrabSize(contentsSize, viewSize);
}

bool BarPopViewController::allowsNavigation(const QUrl& url, bool requestedByView) const {
    return WebNavigationRule::allows(url, WebNavigationRule::originOf(requestedByView));
}

void BarPopViewController::selectTab(int tab) {
    if (tab == m_tabIndex)
        return;
    m_tabIndex = tab;
    emit tabChanged();
}

void BarPopViewController::setDetailsShown(bool shown) {
    if (shown == m_detailsShown)
        return;
    m_detailsShown = shown;
    emit detailsShownChanged();
}

void BarPopViewController::setPickerShown(bool shown) {
    if (shown == m_pickerShown)
        return;
    m_pickerShown = shown;
    emit pickerChanged();
}

} // namespace hallwise
