// The receipt and room bill viewers on a whole kiosk against the simulator, driven through their QML: an
// answered check-out opens as a receipt whose pages show, is e-mailed to the address the prompt offers (the
// folio arrives in the simulator's outbox) and printed (the print host keeps the job); an answered room
// bill is signed with the finger, wiped with a triple tap, signed again and checked out, which the property
// server records. No QML warning on the way.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "QtPdfPageRenderer.h"
#include "checkout/CheckoutPDFReceiptViewController.h"
#include "checkout/CheckoutRoomBillViewController.h"
#include "checkout/DeviceEmail.h"
#include "checkout/ReceiptPages.h"
#include "content/MemoryPictures.h"
#include "foundation/TextConversion.h"
#include "frontdesk/PropertyName.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/ServerConnection.h"
#include "screens/ScreenContext.h"
#include "settings/ApplicationIdentity.h"
#include "json/JsonConvenience.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointingDevice>

#include <gtest/gtest.h>

#include <optional>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

// Test-only registrations: the check-out board opens the viewers; here each is opened on its own.
constexpr const char* receiptViewer = "receiptViewerTest";
constexpr const char* roomBillViewer = "roomBillViewerTest";

std::string textOf(const Value& record, std::string_view key) {
    return TextConversion::displayText(record, key).toStdString();
}

// A stand-in receipt of two letter pages naming the guest, the room and the layout: a real PDF document, so
// that the viewers show real pages, without depending on the receipt's own layout.
class StandInReceiptWriter : public ReceiptWriter {
public:
    QByteArray write(const Value& record, Layout layout, const QString&) const override {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 16));
        for (int page = 1; page <= 2; ++page) {
            if (page > 1)
                writer.newPage();
            painter.drawText(QPointF(45, 80),
                             layout == Layout::Email ? "Guest folio" : "Guest folio (print)");
            painter.drawText(QPointF(45, 120), "Name: " + TextConversion::displayText(record, "LastName"));
            painter.drawText(QPointF(412, 120),
                             "ROOM #  " + TextConversion::displayText(record, "RoomNumber"));
            painter.drawLine(QPointF(45, 140), QPointF(567, 140));
            painter.drawText(QPointF(45, 740), QStringLiteral("Page %1 of 2").arg(page));
        }
        painter.end();
        return pdf;
    }
};

class CheckOutViewerGuiTest : public KioskOnSimulator {
protected:
    void SetUp() override {
        KioskOnSimulator::SetUp();
        if (HasFatalFailure())
            return;
        KioskContext& c = kiosk->context();
        context.emplace(ScreenContext{c.settings(), c.identity(), c.connection(), c.scheduler(),
                                      c.dispatcher(), kiosk->alerts(), kiosk->busyView(), c.content(),
                                      main->featureScreens(), kiosk->camera(), kiosk->pictures()});
        main->registerFeatureScreen(
            viewerScreen<CheckoutPDFReceiptViewController>(receiptViewer, "checkout/CheckoutPDFReceiptView"));
        main->registerFeatureScreen(
            viewerScreen<CheckoutRoomBillViewController>(roomBillViewer, "checkout/CheckoutRoomBillView"));
    }

    template <class Viewer> FeatureScreen viewerScreen(const char* name, const char* file) {
        FeatureScreen screen;
        screen.name = QString::fromLatin1(name);
        screen.interfaceFile = QString::fromLatin1(file);
        screen.makeController = [this, name](const Value& record) {
            auto viewer = std::make_unique<Viewer>(
                CheckoutPDFReceiptViewController::Environment{*context, writer, renderer}, record,
                [this, name] { main->featureScreens().hideScreen(name); });
            viewer->reloadReceipt();
            return viewer;
        };
        return screen;
    }

    // The answered record of that kind on the simulator's check-out board ("OK" in its result field).
    std::optional<Value> answeredRecord(const char* type, const char* resultKey) const {
        const ApplicationIdentity& identity = kiosk->context().identity();
        const auto answer = kiosk->context().connection().post(
            Endpoints::checkOutList,
            {FormField::text("UDID", identity.getDeviceID()),
             IdentityFields::location(PropertyName::of(identity)), FormField::text("UpdateTime", "0")});
        const auto records = answer ? JSONValue(answer.value()) : std::nullopt;
        if (!records || !records->asArray())
            return std::nullopt;
        for (const Value& record : *records->asArray()) {
            if (textOf(record, "RequestType") == type && textOf(record, "Status") == "2" &&
                textOf(record, resultKey) == "OK")
                return record;
        }
        return std::nullopt;
    }

    template <class Viewer> Viewer* openViewer(const char* name, const Value& record) {
        EXPECT_TRUE(main->featureScreens().showScreen(name, record));
        auto* viewer = shownScreen<Viewer>(name);
        if (!viewer)
            return nullptr;
        EXPECT_TRUE(processEventsUntil([&] { return viewer->pages().size() == 2; }, 30s));
        QQuickItem* page = waitForItem("receiptPage");
        EXPECT_NE(page, nullptr);
        EXPECT_TRUE(page && processEventsUntil([&] { return page->property("status").toInt() == 1; }, 30s))
            << "the first page shows";
        EXPECT_TRUE(page && page->property("implicitWidth").toInt() == ReceiptPages::pageWidth)
            << "at the width it was drawn at, though taller than the screen";
        return viewer;
    }

    // Waits for the alert in front, checks it and answers it.
    void expectAlert(const QString& title, const QString& message) {
        QmlAlerts& alerts = kiosk->alerts();
        ASSERT_TRUE(processEventsUntil([&] { return alerts.shown() && alerts.textEntry() == 0; }, 30s))
            << message.toStdString();
        EXPECT_EQ(alerts.title(), title);
        EXPECT_EQ(alerts.message(), message);
        alerts.choose(0);
    }

    QWindow* window() const { return kiosk->window(); }

    // A mouse event of the finger on the pad, 20 ms after the previous one (Qt Test spaces its clicks
    // too far apart for a triple tap).
    void send(QEvent::Type type, QQuickItem* pad, QPointF point) {
        const QPointF scene = pad->mapToScene(point);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, scene, scene, window()->mapToGlobal(scene), Qt::LeftButton, held,
                          Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        timestamp += 20;
        event.setTimestamp(timestamp);
        QCoreApplication::sendEvent(window(), &event);
    }
    // One stroke of the finger across the pad.
    void stroke(QQuickItem* pad, const std::vector<QPointF>& points) {
        send(QEvent::MouseButtonPress, pad, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            send(QEvent::MouseMove, pad, points[i]);
        send(QEvent::MouseButtonRelease, pad, points.back());
    }
    void tap(QQuickItem* pad, QPointF point) {
        send(QEvent::MouseButtonPress, pad, point);
        send(QEvent::MouseButtonRelease, pad, point);
    }

    StandInReceiptWriter writer;
    QtPdfPageRenderer renderer;
    std::optional<ScreenContext> context;
    quint64 timestamp = 1'000'000;
};

} // namespace

TEST_F(CheckOutViewerGuiTest, AReceiptIsEmailedAndPrintedAndARoomBillIsSignedAndCheckedOut) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    const std::optional<Value> checkOut = answeredRecord("CheckOut", "CheckoutStatus");
    const std::optional<Value> roomBill = answeredRecord("RoomBill", "RoomBillStatus");
    ASSERT_TRUE(checkOut && roomBill) << "the simulator's demo board has answered requests of both kinds";
    const std::string id = textOf(*checkOut, "ID");

    // The receipt: its pages show.
    auto* receipt = openViewer<CheckoutPDFReceiptViewController>(receiptViewer, *checkOut);
    ASSERT_NE(receipt, nullptr);
    screenshot("checkout-receipt");

    // E-mail: the prompt offers the guest's address (or the kiosk's own) in its field.
    const std::string guestAddress = textOf(*checkOut, "A0");
    const QString offered = QString::fromStdString(guestAddress.empty() ? deviceEmailAddress : guestAddress);
    click("btnEmail");
    QmlAlerts& alerts = kiosk->alerts();
    ASSERT_TRUE(processEventsUntil([&] { return alerts.shown() && alerts.textEntry() == 1; }, 10s));
    EXPECT_EQ(alerts.title(), QStringLiteral("Confirm Email Address"));
    QQuickItem* prompt = itemNamed("alertPromptNormal");
    ASSERT_NE(prompt, nullptr);
    QQuickItem* field = itemNamed(prompt, "field");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return field->property("text").toString() == offered; }, 10s))
        << field->property("text").toString().toStdString();
    screenshot("checkout-receipt-email-prompt");
    ASSERT_TRUE(QMetaObject::invokeMethod(field, "accepted")); // the keyboard's return key: "Ok"
    expectAlert(QStringLiteral("Email message"), "Succesfully sent to \r\n" + offered);

    bool mailed = false;
    for (const Value& mail : simulatorList(HostRole::CheckOutHost, "/vexo/demo/folios")) {
        if (textOf(mail, "ID") != id)
            continue;
        mailed = true;
        EXPECT_EQ(textOf(mail, "toAddress"), offered.toStdString());
        EXPECT_EQ(textOf(mail, "Subject"), textOf(*checkOut, "LastName") + " Conf#134542");
        EXPECT_EQ(textOf(mail, "fileName"), "guest_folio134542.pdf");
        EXPECT_GT(TextConversion::longLongValue(textOf(mail, "size")), 500);
    }
    EXPECT_TRUE(mailed) << "the folio is in the simulator's outbox";

    click("btnPrint");
    expectAlert(QStringLiteral("Print message"), QStringLiteral("Print job submitted"));
    bool printed = false;
    for (const Value& job : simulatorList(HostRole::PrintServiceHost, "/page2/uploads"))
        printed = printed || textOf(job, "name") == "receipt-" + id + ".pdf";
    EXPECT_TRUE(printed) << "the print host keeps the job";

    click("btnClose");
    ASSERT_TRUE(processEventsUntil(
        [&] { return !main->featureScreens().isShown(QLatin1String(receiptViewer)); }, 10s));
    ASSERT_TRUE(processEventsUntil([&] { return kiosk->pictures().count() == 0; }, 10s))
        << "the closed receipt lets go of its pages";

    // The room bill: signed, wiped with a triple tap, signed again.
    auto* bill = openViewer<CheckoutRoomBillViewController>(roomBillViewer, *roomBill);
    ASSERT_NE(bill, nullptr);
    QQuickItem* pad = waitForItem("signaturePad");
    ASSERT_NE(pad, nullptr);
    SignaturePad& signature = bill->signaturePad();
    stroke(pad, {{60, 120}, {120, 80}, {180, 130}, {240, 70}});
    ASSERT_EQ(signature.segments().size(), 3);
    EXPECT_EQ(signature.segments().front().p1(), QPointF(45, 105)) << "the line starts beside the finger";
    tap(pad, {400, 100});
    tap(pad, {401, 101});
    EXPECT_FALSE(signature.empty()) << "a double tap keeps it";
    tap(pad, {400, 100});
    EXPECT_TRUE(signature.empty()) << "a triple tap wipes the signature";
    stroke(pad, {{80, 140}, {110, 90}, {150, 120}, {190, 80}, {230, 130}, {280, 100}, {340, 120}});
    stroke(pad, {{360, 90}, {380, 140}, {420, 100}});
    EXPECT_EQ(signature.segments().size(), 8);
    screenshot("checkout-roombill-signed");

    click("btnCheckOut");
    ASSERT_TRUE(processEventsUntil(
        [&] { return !main->featureScreens().isShown(QLatin1String(roomBillViewer)); }, 30s))
        << "a checked-out bill closes";
    EXPECT_FALSE(alerts.shown());
    const std::optional<Value> after = answeredRecord("RoomBill", "RoomBillStatus");
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(textOf(*after, "ID"), textOf(*roomBill, "ID"));
    EXPECT_EQ(textOf(*after, "CT"), "Checked out at the kiosk") << "the property server recorded it";
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
}
