/*
 * Drives the bar item pop-up on the shared screen fixture. The tests show an item with a type and
 * three tab pages, pick a quantity, switch tabs, close the pop-up and print the rendered page to
 * the print service. They also hand orders through ItemPopupHost to the screen that opened the
 * pop-up. A picked quantity reaches the pop-up only after the fixture's scheduler advances.
 * Printing needs printBtnClick before pageRendered delivers the picture, since the press starts
 * the render and the delivery sends the upload.
 */
#include "dining/BarPopViewController.h"

#include "dining/ItemPopupHost.h"
#include "net/Endpoints.h"

#include "BadAnswers.h"
#include "QtPdfPageWriter.h"
#include "ScreenFixture.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

// The alert text a failed print shows; the tests compare it exactly, blank line included.
const QString networkError = QStringLiteral("There was a network error\n\nPlease try again");

struct BarPopViewControllerTest : ::testing::Test, test::ScreenFixture {
    // Builds a pop-up from the fixture's shared services, so the fixture and the host test get the
    // same kind of pop-up.
    std::unique_ptr<BarPopViewController> make() {
        return std::make_unique<BarPopViewController>(
            BarPopViewController::Environment{scheduler, settings, webpages, bundle, identity, connection,
                                              pdfWriter, dir.temporaryPath(), &alerts});
    }
    // Tab 0's address doubles as the item's own content; with the default empty tabs the pop-up
    // falls back to the hosted default pages.
    void showItem(const QString& type, std::array<QString, 3> tabs = {}) {
        BarPopViewController::Item item;
        item.title = "Merlot";
        item.price = "$7.99";
        item.content = tabs[0];
        item.tabs = tabs;
        item.type = type;
        popup->setItem(item);
        popup->reloadContent();
    }

    // Declared before popup because members are initialised in declaration order and make() reads
    // pdfWriter and webpages.
    QtPdfPageWriter pdfWriter;
    ContentStore webpages = content.webpagesStore();
    std::unique_ptr<BarPopViewController> popup = make();
};

TEST_F(BarPopViewControllerTest, OnlyTheBarOrdersByTheGlassAndTheBottle) {
    const struct {
        const char* type;
        bool glassAndBottle;
    } cases[] = {{"arrayBarFoods", true}, {"arrayMiniBarFoods", false}, {"arrayAllFoods", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        showItem(c.type);
        EXPECT_EQ(popup->showsGlassAndBottle(), c.glassAndBottle);
    }
}

TEST_F(BarPopViewControllerTest, ThePickerOffersOneToOneHundredAndSetsTheQuantity) {
    popup->setIntQty(4);
    popup->btnQuantityPressed();
    ASSERT_NE(popup->picker(), nullptr);
    EXPECT_TRUE(popup->pickerShown());
    // The quantity set beforehand, 4, is dropped when the picker opens.
    EXPECT_EQ(popup->intQty(), 1) << "opening the picker starts over at 1";
    const QStringList rows = popup->picker()->rows();
    ASSERT_EQ(rows.size(), 100);
    EXPECT_EQ(rows.front(), "1");
    EXPECT_EQ(rows.back(), "100");
    // Row indices start at 0 for the label "1", so row 11 picks a quantity of 12.
    popup->picker()->didSelectRow(11);
    EXPECT_EQ(popup->intQty(), 1) << "the choice arrives after a zero delay";
    scheduler.advance(0ms);
    EXPECT_EQ(popup->intQty(), 12);
    QString ordered;
    QObject::connect(popup.get(), &BarPopViewController::orderPlaced,
                     [&](BarPopViewController::Order, const QString& quantity) { ordered = quantity; });
    popup->placeOrderBottle();
    EXPECT_EQ(ordered, "12");

    // A picker built with 2 as its second argument has no rows at all.
    MenuPickerpopController other(scheduler, 2, [](const QString&) {});
    EXPECT_TRUE(other.rows().isEmpty()) << "only the quantity picker has rows";
}

TEST_F(BarPopViewControllerTest, TabsLoadTheirPagesOrTheHotelHostsDefaults) {
    showItem("arrayBarFoods", {"https://wine.example/merlot", "", ""});
    EXPECT_TRUE(popup->pageIsRequest());
    EXPECT_EQ(popup->pageUrl(), QUrl("https://wine.example/merlot"));
    const struct {
        int tab;
        QString url;
        int markerX;
    } cases[] = {
        {1, "https://servicehost.example/site/pages/wine-health.html", 363},
        {2, "https://servicehost.example/site/pages/video.html", 633},
        {0, "https://wine.example/merlot", 104},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // Each switch moves the tab marker and loads that tab's page as a request, ending back on
        // tab 0's own address.
        popup->bottomPosition(c.tab);
        EXPECT_EQ(popup->tabIndex(), c.tab);
        EXPECT_EQ(popup->tabMarkerX(), c.markerX);
        EXPECT_TRUE(popup->pageIsRequest());
        EXPECT_EQ(popup->pageUrl(), QUrl(c.url));
    }
    // With no tab pages of its own, tab 0 falls back to the hosted wine-history page.
    showItem("arrayBarFoods");
    popup->bottomPosition(0);
    EXPECT_EQ(popup->pageUrl(), QUrl("https://servicehost.example/site/pages/wine-history.html"));
}

TEST_F(BarPopViewControllerTest, ClosingGoesBackToTheFirstTabTheGeneralFaceAndTheBlankPage) {
    showItem("arrayBarFoods");
    popup->bottomPosition(2);
    popup->showDetailView();
    EXPECT_TRUE(popup->detailsShown());
    int closes = 0;
    QObject::connect(popup.get(), &BarPopViewController::closeRequested, [&] { ++closes; });
    popup->btnCloseClick();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup->tabIndex(), 0);
    EXPECT_FALSE(popup->detailsShown());
    EXPECT_TRUE(popup->pageIsHtml());
    // The pop-up resets to the viewer's blank page on close, so a page from the previous item
    // cannot show when it reopens.
    EXPECT_EQ(popup->pageHtml(), QString::fromLatin1(PageViewer::blankPageHtml));
}

// Only failure or success of the exchange counts: an answer the server gave with a success status is a
// submitted job, whatever it says; a failed exchange or an error status is a network error.
TEST_F(BarPopViewControllerTest, PrintingPostsThePageToThePrintServiceAndShowsTheOutcome) {
    int renders = 0;
    QObject::connect(popup.get(), &BarPopViewController::renderRequested, [&] { ++renders; });
    std::vector<test::BadAnswer> cases = test::badAnswers();
    cases.push_back({"answered", HttpAnswer{200, {}, "1"}});
    for (const test::BadAnswer& c : cases) {
        SCOPED_TRACE(c.name);
        // The same rule the pop-up applies: a failed exchange, a status of 400 or more, or a body
        // longer than the upload's answer limit counts as a network error.
        const bool failed = !c.result.ok() || c.result.value().status >= 400 ||
                            c.result.value().body.size() > Endpoints::printServiceUpload.answerLimit;
        transport.queueResult(c.result);
        const std::size_t alertsBefore = alerts.alerts().size();
        const std::size_t requestsBefore = transport.requests().size();
        const int rendersBefore = renders;
        // Each press asks for exactly one render and stays printing until pageRendered delivers a
        // result.
        popup->printBtnClick();
        EXPECT_EQ(renders, rendersBefore + 1);
        EXPECT_TRUE(popup->printing());
        // Any filled picture will do; the test checks only where the upload goes and what the
        // alert says.
        popup->pageRendered(QVariant::fromValue(Image::filled(300, 500, 0xff336699)));
        EXPECT_FALSE(popup->printing());
        ASSERT_EQ(transport.requests().size(), requestsBefore + 1);
        EXPECT_EQ(transport.requests().back().url, "https://printservicehost.example/site/page2/main.php");
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
        EXPECT_EQ(alerts.alerts().back().title, "Portiva message");
        EXPECT_EQ(alerts.alerts().back().message, failed ? networkError : "Thank You, Print job submitted");
    }
}

TEST_F(BarPopViewControllerTest, AnUnusableRenderingSendsNothing) {
    popup->printBtnClick();
    // An empty QVariant carries no image, so nothing is uploaded but the failure still raises the
    // network-error alert.
    popup->pageRendered(QVariant());
    EXPECT_TRUE(transport.requests().empty());
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts().back().message, networkError);
}

// The host fills the pop-up from the item, sets the quantity to 1, and hands an order to the screen's
// action for that button before the pop-up closes.
TEST_F(BarPopViewControllerTest, TheHostFillsThePopupAndHandsOrdersToTheScreen) {
    QStringList calls;
    // The inner lambda copies kind because the outer call returns long before any order arrives;
    // calls is captured by reference so each order appends kind followed by the quantity.
    auto record = [&](const char* kind) { return [&, kind](const QString& q) { calls.append(kind + q); }; };
    const ItemPopupHost::Orders orders{record("single "), record("glass "), record("bottle ")};
    const QObject screen;
    ItemPopupHost host(content, [this] { return make(); });
    const Dictionary item{{"Title", "Merlot"}, {"Price", "7.99"}, {"ContentTwo", "https://wine.example/two"}};
    host.show(item, "arrayBarFoods", orders, &screen);
    ASSERT_NE(host.popup(), nullptr);
    EXPECT_TRUE(host.shown());
    BarPopViewController& shown = *host.popup();
    EXPECT_EQ(shown.labelTitle(), "Merlot");
    // A bare price "7.99" from the item comes back with a dollar sign.
    EXPECT_EQ(shown.labelPrice(), "$7.99");
    EXPECT_EQ(shown.strType(), "arrayBarFoods");
    EXPECT_TRUE(shown.strContent().isEmpty());
    EXPECT_EQ(shown.pageUrl(), QUrl("https://servicehost.example/site/pages/wine-history.html"))
        << "no first page of its own: the first tab's page";
    shown.bottomPosition(1);
    // The item's ContentTwo address becomes tab 1's page.
    EXPECT_EQ(shown.pageUrl(), QUrl("https://wine.example/two"));
    shown.btnQuantityPressed();
    // Row 2 is quantity 3, which the glass action receives as "glass 3".
    shown.picker()->didSelectRow(2);
    scheduler.advance(0ms);
    shown.placeOrderGlass();
    EXPECT_EQ(calls, QStringList{"glass 3"});
    EXPECT_FALSE(host.shown()) << "ordering closes the pop-up";
    // Reopening resets the quantity to 1 and reuses the pop-up the factory made the first time.
    host.show(item, "arrayMiniBarFoods", orders, &screen);
    EXPECT_EQ(host.popup(), &shown) << "made once and reused";
    EXPECT_EQ(shown.intQty(), 1);
    shown.placeOrder();
    EXPECT_EQ(calls, (QStringList{"glass 3", "single 1"}));

    // Only the screen that opened it closes it; once closed for it, its actions take no order.
    host.show(item, "arrayMiniBarFoods", orders, &screen);
    const QObject otherScreen;
    // A close from a screen that did not open the pop-up is ignored.
    host.closeFor(&otherScreen);
    EXPECT_TRUE(host.shown());
    host.closeFor(&screen);
    EXPECT_FALSE(host.shown());
    // Once its opener has closed it, an order reaches no action, so calls stays as it was.
    shown.placeOrder();
    EXPECT_EQ(calls, (QStringList{"glass 3", "single 1"}));
}

} // namespace
} // namespace hallwise
