#pragma once

#include "dining/MenuPickerpopController.h"
#include "menu/PageViewer.h"

#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <array>
#include <chrono>
#include <memory>

namespace hallwise {

/// The item detail pop-up of the dining and bar screens: the item's picture, title and price, its three
/// page tabs (general information, details, and a page of the implementer's choice) with their marker, the
/// two faces (general and details) that flip, the quantity picker, the order buttons (Glass and Bottle for
/// the bar, one button for every other menu), zoom, printing of the shown page and closing.
class BarPopViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString labelTitle READ labelTitle NOTIFY itemChanged)
    Q_PROPERTY(QString labelPrice READ labelPrice NOTIFY itemChanged)
    /// The item picture's address; empty when it has none.
    Q_PROPERTY(QString imgImage READ imgImage NOTIFY itemChanged)
    Q_PROPERTY(QString strType READ strType NOTIFY itemChanged)
    Q_PROPERTY(bool showsGlassAndBottle READ showsGlassAndBottle NOTIFY itemChanged)
    Q_PROPERTY(int intQty READ intQty NOTIFY intQtyChanged)
    /// The selected tab (0 to 2) and the centre of the tab marker under it, in the pop-up's coordinates.
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabChanged)
    Q_PROPERTY(int tabMarkerX READ tabMarkerX NOTIFY tabChanged)
    Q_PROPERTY(int tabMarkerY READ tabMarkerY CONSTANT)
    Q_PROPERTY(int tabMoveMs READ tabMoveMs CONSTANT)
    /// Whether the details face shows (else the general face); the view flips between them.
    Q_PROPERTY(bool detailsShown READ detailsShown NOTIFY detailsShownChanged)
    Q_PROPERTY(int flipMs READ flipMs CONSTANT)
    Q_PROPERTY(bool pickerShown READ pickerShown NOTIFY pickerChanged)
    Q_PROPERTY(hallwise::MenuPickerpopController* picker READ picker NOTIFY pickerChanged)
    Q_PROPERTY(bool pageIsHtml READ pageIsHtml NOTIFY reloadRequested)
    Q_PROPERTY(bool pageIsRequest READ pageIsRequest NOTIFY reloadRequested)
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY reloadRequested)
    Q_PROPERTY(QString pageHtml READ pageHtml NOTIFY reloadRequested)
    Q_PROPERTY(bool zoomed READ zoomed NOTIFY zoomedChanged)
    Q_PROPERTY(int zoomFadeMs READ zoomFadeMs CONSTANT)
    Q_PROPERTY(bool printing READ printing NOTIFY printingChanged)

public:
    static constexpr std::chrono::milliseconds tabMove{500};
    static constexpr std::chrono::milliseconds flip{1000};
    static constexpr std::chrono::milliseconds zoomFade{1000};
    /// The tab marker's centre under each tab, and the height of the centres.
    static constexpr std::array<int, 3> tabMarkerCentres{104, 363, 633};
    static constexpr int tabMarkerCentreY = 649;

    /// How an order button orders the item.
    enum class Order { Single, Glass, Bottle };
    Q_ENUM(Order)

    using Environment = PageViewer::Environment;

    explicit BarPopViewController(Environment environment, QObject* parent = nullptr);
    ~BarPopViewController() override;

    /// What the host fills in before reloadContent(): the item's title, its price as shown, its picture's
    /// address, the page shown first, the three tab pages and the type code of its menu.
    struct Item {
        QString title;
        QString price;
        QString image;
        QString content;
        std::array<QString, 3> tabs;
        QString type;
    };
    void setItem(Item item);
    void setIntQty(int quantity);

    const QString& labelTitle() const { return m_item.title; }
    const QString& labelPrice() const { return m_item.price; }
    const QString& imgImage() const { return m_item.image; }
    const QString& strType() const { return m_item.type; }
    const QString& strContent() const { return m_item.content; }
    bool showsGlassAndBottle() const;
    int intQty() const { return m_intQty; }
    int tabIndex() const { return m_tabIndex; }
    int tabMarkerX() const { return tabCentreX(m_tabIndex); }
    int tabMarkerY() const { return tabMarkerCentreY; }
    /// The centre of the tab's place (the marker's under it); 0 for no tab.
    Q_INVOKABLE int tabCentreX(int tab) const;
    int tabMoveMs() const { return int(tabMove.count()); }
    bool detailsShown() const { return m_detailsShown; }
    int flipMs() const { return int(flip.count()); }
    bool pickerShown() const { return m_pickerShown; }
    MenuPickerpopController* picker() const { return m_picker.get(); }
    bool pageIsHtml() const { return m_page.pageKind() == PageViewer::PageKind::HtmlPage; }
    bool pageIsRequest() const { return m_page.pageKind() == PageViewer::PageKind::RequestPage; }
    const QUrl& pageUrl() const { return m_page.pageUrl(); }
    const QString& pageHtml() const { return m_page.pageHtml(); }
    bool zoomed() const { return m_page.zoomed(); }
    int zoomFadeMs() const { return int(zoomFade.count()); }
    bool printing() const { return m_page.printing(); }
    const PageViewer& page() const { return m_page; }

    /// The address a tab loads: its own, or the hotel host's default page for that tab when it has none.
    QString tabAddress(int tab) const;

    /// Shows the item: the page shown first is loaded (from its cached copy when the kiosk uses them).
    Q_INVOKABLE void reloadContent();
    /// Back to the first tab and the general face, the blank page, and the host closes the pop-up.
    Q_INVOKABLE void btnCloseClick();
    /// Selects the tab (0 to 2): the marker moves under it and the tab's page loads.
    Q_INVOKABLE void bottomPosition(int tab);
    Q_INVOKABLE void showDetailView();
    Q_INVOKABLE void showGeneralInfo();
    /// Opens the quantity picker on its first row; the quantity is 1 again.
    Q_INVOKABLE void btnQuantityPressed();
    Q_INVOKABLE void dismissPicker();
    /// The picker's choice as decimal text.
    void didSelectRow(const QString& value);
    Q_INVOKABLE void placeOrder();
    Q_INVOKABLE void placeOrderGlass();
    Q_INVOKABLE void placeOrderBottle();
    /// Enlarges the page (the view fades the large view in).
    Q_INVOKABLE void zoomOut();
    /// Back to the normal page.
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void printBtnClick();
    Q_INVOKABLE void pageRendered(const QVariant& picture);
    Q_INVOKABLE QSize printGrabSize(const QSizeF& contentsSize, const QSizeF& viewSize) const;
    /// Whether a web view of the pop-up may go to the address: web addresses only, and its own loads.
    Q_INVOKABLE bool allowsNavigation(const QUrl& url, bool requestedByView) const;

signals:
    void itemChanged();
    void intQtyChanged();
    void tabChanged();
    void detailsShownChanged();
    void pickerChanged();
    void reloadRequested();
    void zoomedChanged();
    void printingChanged();
    /// The view is to render the page at its full content size and hand it to pageRendered().
    void renderRequested();
    /// An order button was pressed with the quantity as decimal text.
    void orderPlaced(hallwise::BarPopViewController::Order order, const QString& quantity);
    /// The host is to hide the pop-up.
    void closeRequested();

private:
    void selectTab(int tab);
    void setDetailsShown(bool shown);
    void setPickerShown(bool shown);

    Environment m_env;
    PageViewer m_page;
    Item m_item;
    int m_intQty = 1;
    int m_tabIndex = 0;
    bool m_detailsShown = false;
    bool m_pickerShown = false;
    std::unique_ptr<MenuPickerpopController> m_picker;
};

} // namespace hallwise
