/*
 * Drives the PDF receipt viewer and its room-bill subclass through the fixture's fake writer,
 * renderer, alerts, transport and dispatcher, and checks what each button tap produces. Most tests
 * build a viewer through open(), which reloads the receipt and drains the dispatcher, so the
 * background drawing and its main-thread follow-up have both finished. The email() and print()
 * helpers likewise queue an answer, tap, then drain. Sent requests are compared byte for byte
 * against bodies built from field, fileField and closing, so the order of the form parts and the
 * boundary text both matter. The room-bill fixture reuses the receipt fixture and keeps a downcast
 * pointer for the bill's own buttons.
 */
#include "checkout/CheckoutPDFReceiptViewController.h"

#include "BadAnswers.h"
#include "FakePdfPageRenderer.h"
#include "FakeReceiptWriter.h"
#include "ScreenFixture.h"
#include "checkout/CheckoutRoomBillViewController.h"
#include "checkout/DeviceEmail.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

#include <memory>
#include <set>

namespace hallwise {
namespace {

// Builds one multipart form-data part: the boundary line, a Content-Disposition naming the field,
// a blank line, then the value and CRLF. Expected bodies concatenate these in the order the viewer
// must send them.
std::string field(const std::string& name, const std::string& value) {
    return "--0xSbGiHwHaDfJwS\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value +
           "\r\n";
}

// Adds a filename and an octet-stream content type to the part, and appends the bytes raw through
// toStdString, so a PDF with arbitrary bytes still compares exactly.
std::string fileField(const std::string& name, const std::string& fileName, const QByteArray& bytes) {
    return "--0xSbGiHwHaDfJwS\r\nContent-Disposition: form-data; name=\"" + name + "\"; filename=\"" +
           fileName + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes.toStdString() + "\r\n";
}

// The boundary followed by "--"; it ends every expected body and must use the same boundary text
// as field and fileField.
const std::string closing = "--0xSbGiHwHaDfJwS--";
// The A0 value of the standard record; it serves as the expected prompt default and as the address
// typed in the success cases.
const QString guestAddress = QStringLiteral("ada@example.com");

// XI and XB hold JSON text, not parsed values. The G# of the first XB entry becomes the
// confirmation number behind "Conf#134542" and "guest_folio134542.pdf", and ID 4711 appears in the
// forms and in "receipt-4711.pdf".
Value checkOutRecord() {
    return Dictionary{{"ID", Value("4711")},
                      {"InputTime", Value("1700000000")},
                      {"RoomNumber", Value("512")},
                      {"LastName", Value("Quillfeather")},
                      {"RequestType", Value("CheckOut")},
                      {"Status", Value("2")},
                      {"XI", Value(R"([{"RN":"512","G#":"134542","FD":"Y","BD":"Room","BI":"12000"}])")},
                      {"XB", Value(R"([{"RN":"512","G#":"134542","BA":"12000"}])")},
                      {"CheckoutStatus", Value("OK")},
                      {"A0", Value(guestAddress.toStdString())}};
}

// Takes the record by value and returns the edited copy, so each case starts from a fresh record
// and the caller's record is untouched; an existing key is replaced.
Value with(Value record, const char* key, Value value) {
    record.toDictionary().insert(key, std::move(value));
    return record;
}

// Returns a copy without the key, giving the "key missing" case as opposed to a null or empty
// value.
Value without(Value record, const char* key) {
    record.toDictionary().remove(key);
    return record;
}

// The two viewers: every rule of the receipt holds for the room bill too.
enum class Viewer { Receipt, RoomBill };

// Stores the menu name under SettingsKeys::MenuName. The receipt write is expected to carry it as
// propertyName, and the room-bill check out sends it as "location".
struct ReceiptViewerTest : ::testing::Test, test::ScreenFixture {
    ReceiptViewerTest() { settings.setObject(Value("Zede-Dezur-001"), SettingsKeys::MenuName); }

    // Destroys the previous viewer first, so a test that reopens holds only the new viewer's
    // pages. The closed callback just counts calls. Both kinds go into the same base-class
    // pointer.
    void open(Value record = checkOutRecord(), Viewer kind = Viewer::Receipt) {
        viewer.reset();
        const CheckoutPDFReceiptViewController::Environment environment{context, writer, renderer};
        auto closed = [this] { ++closedCount; };
        if (kind == Viewer::Receipt)
            viewer =
                std::make_unique<CheckoutPDFReceiptViewController>(environment, std::move(record), closed);
        else
            viewer = std::make_unique<CheckoutRoomBillViewController>(environment, std::move(record), closed);
        viewer->reloadReceipt();
        dispatcher.drain();
    }
    // E-mails the receipt to the address typed into the prompt.
    void email(const QString& address) {
        // Queued before the tap so the prompt is answered as soon as it appears; button 1 is "Ok"
        // in the prompt's Cancel, Ok order.
        alerts.queueAnswer(1, address);
        viewer->emailBtnClick();
        dispatcher.drain();
    }
    void print() {
        viewer->printBtnClick();
        dispatcher.drain();
    }
    // Callers must make sure an alert exists; expectAlert asserts this first.
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }
    // The ASSERT_FALSE only leaves this helper, so the calling test goes on after a missing alert.
    void expectAlert(const char* title, const QString& message) const {
        ASSERT_FALSE(alerts.alerts().empty());
        EXPECT_EQ(lastAlert().title, QString::fromLatin1(title));
        EXPECT_EQ(lastAlert().message, message);
        EXPECT_EQ(lastAlert().buttons, QStringList{QStringLiteral("OK")});
    }
    // Parts go in the order UDID, ID, Subject, toAddress, theFile. ID is fixed at "4711", so this
    // only fits records that keep the standard ID.
    std::string emailForm(const std::string& subject, const std::string& address, const std::string& fileName,
                          const QByteArray& pdf) const {
        return field("UDID", identity.getDeviceID()) + field("ID", "4711") + field("Subject", subject) +
               field("toAddress", address) + fileField("theFile", fileName, pdf) + closing;
    }

    // Records every write with its layout, property name and bytes; setting fails makes writing
    // fail.
    test::FakeReceiptWriter writer;
    // pageCount and unreadable decide what the background drawing returns.
    test::FakePdfPageRenderer renderer;
    int closedCount = 0;
    std::unique_ptr<CheckoutPDFReceiptViewController> viewer;
};

// The viewer is built by hand instead of through open, so the spy is attached before reloadReceipt
// and the dispatcher can be stepped one phase at a time.
TEST_F(ReceiptViewerTest, TheEmailReceiptIsWrittenAndItsPagesAreDrawnOffTheMainThreadIntoMemory) {
    renderer.pageCount = 3;
    viewer = std::make_unique<CheckoutPDFReceiptViewController>(
        CheckoutPDFReceiptViewController::Environment{context, writer, renderer}, checkOutRecord(), [] {});
    QSignalSpy pagesChanged(viewer.get(), &CheckoutPDFReceiptViewController::pagesChanged);
    viewer->reloadReceipt();

    ASSERT_EQ(writer.writes().size(), 1u);
    EXPECT_EQ(writer.writes()[0].layout, ReceiptWriter::Layout::Email);
    EXPECT_EQ(writer.writes()[0].propertyName, QStringLiteral("Zede-Dezur-001"));
    EXPECT_EQ(viewer->lastWritten(), writer.lastBytes());
    EXPECT_TRUE(renderer.calls().empty()) << "nothing is drawn on the main thread";
    EXPECT_TRUE(viewer->drawing());
    EXPECT_TRUE(viewer->pages().isEmpty());

    // Runs only the background work: the renderer is called at width 816, but the pages are not
    // yet published to the viewer.
    dispatcher.runPendingBackground();
    ASSERT_EQ(renderer.calls().size(), 1u);
    EXPECT_EQ(renderer.calls()[0].pdf, writer.lastBytes());
    EXPECT_EQ(renderer.calls()[0].width, 816);
    EXPECT_TRUE(viewer->pages().isEmpty()) << "the pages are shown on the main thread";

    // Delivers the main-thread step that publishes the pages and ends drawing.
    dispatcher.drain();
    EXPECT_FALSE(viewer->drawing());
    ASSERT_EQ(viewer->pages().size(), 3);
    // At least two changes are required, and extra emissions are allowed.
    EXPECT_GE(pagesChanged.count(), 2);
    EXPECT_EQ(pictures.count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString& address = viewer->pages()[i];
        // A page is an address into the in-memory image store; pictures holds the PNG bytes under
        // that address.
        EXPECT_TRUE(address.startsWith(QStringLiteral("image://memory/")));
        const QImage page = QImage::fromData(pictures.bytes(address).value_or(QByteArray()), "PNG");
        EXPECT_EQ(page.size(), QSize(816, 1122));
        // The fake renderer marks page i with pixel value i+1, so the first page must be
        // 0xFF000001. This checks that the pages are kept in order.
        EXPECT_EQ(page.pixel(400, 500), 0xFF000000u + quint32(i + 1)) << "pages in their order";
    }
    EXPECT_EQ(viewer->lastName(), QStringLiteral("Quillfeather"));
    EXPECT_EQ(viewer->roomNumber(), QStringLiteral("512"));
}

TEST_F(ReceiptViewerTest, NewPagesReplaceAndReleaseTheOldAndPagesOfAnEarlierReloadAreDropped) {
    renderer.pageCount = 2;
    open();
    const QStringList first = viewer->pages();
    ASSERT_EQ(first.size(), 2);

    // Sequence: the second reload's four pages finish drawing in the background, but a third
    // reload starts before they reach the main thread. After the drain only the third reload's
    // single page may be shown or stored.
    renderer.pageCount = 4;
    viewer->reloadReceipt();
    dispatcher.runPendingBackground(); // the second document's four pages are drawn
    renderer.pageCount = 1;
    viewer->reloadReceipt(); // ...but a third reload comes before they are shown
    dispatcher.drain();
    EXPECT_EQ(viewer->pages().size(), 1);
    EXPECT_EQ(pictures.count(), 1) << "only the newest pages are held";
    // The pages from the first reload must have been released from the store, not just replaced in
    // the list.
    for (const QString& address : first)
        EXPECT_FALSE(pictures.bytes(address).has_value());
}

TEST_F(ReceiptViewerTest, CloseReleasesThePagesTellsTheOpenerAndDropsPagesStillBeingDrawn) {
    // drawnFirst true closes with pages on screen. False starts another reload without draining,
    // so the close happens while drawing is still out.
    for (const bool drawnFirst : {true, false}) {
        SCOPED_TRACE(drawnFirst);
        open();
        // open resets the viewer but not the counter, so it is cleared on each pass.
        closedCount = 0;
        if (!drawnFirst)
            viewer->reloadReceipt();
        viewer->closeBtnClick();
        // This also runs the leftover drawing from the false case; its pages must not appear after
        // the close.
        dispatcher.drain();
        EXPECT_EQ(closedCount, 1);
        EXPECT_TRUE(viewer->pages().isEmpty());
        EXPECT_EQ(pictures.count(), 0);
    }
    // A viewer that goes without Close lets go of its pages too.
    open();
    ASSERT_GT(pictures.count(), 0);
    // Destroying the viewer, without any Close, must empty the image store.
    viewer.reset();
    EXPECT_EQ(pictures.count(), 0);
}

TEST_F(ReceiptViewerTest, AnUnreadableReceiptShowsNoPages) {
    // The renderer reports the PDF as unreadable; drawing must still end, with nothing stored.
    renderer.unreadable = true;
    open();
    EXPECT_FALSE(viewer->drawing());
    EXPECT_TRUE(viewer->pages().isEmpty());
    EXPECT_EQ(pictures.count(), 0);
}

TEST_F(ReceiptViewerTest, TheEmailGoesOffTheMainThreadWithItsFieldsInOrderAndIsConfirmed) {
    open();
    viewer->emailBtnClick();
    ASSERT_EQ(alerts.pendingCount(), 1);
    const AlertRequest& prompt = lastAlert();
    EXPECT_EQ(prompt.title, QStringLiteral("Confirm Email Address"));
    // The prompt repeats its title and adds blank lines; the test pins the exact text.
    EXPECT_EQ(prompt.message, QStringLiteral("Confirm Email Address\n\n\n\n\n"));
    EXPECT_EQ(prompt.buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Ok")}));
    EXPECT_EQ(prompt.textEntry, AlertTextEntry::Plain);
    EXPECT_EQ(prompt.initialText, guestAddress);

    // The transport answer is queued before the prompt is answered, because answering starts the
    // send.
    transport.queueAnswer(200, "1");
    // The typed address has surrounding spaces; the body below expects it trimmed.
    ASSERT_TRUE(alerts.answerPending(1, QStringLiteral("  desk@example.org ")));
    EXPECT_EQ(transport.requestCount(), 0u) << "sent off the main thread";
    // The busy view stays up while the request is out and must be hidden once the answer is
    // handled.
    EXPECT_TRUE(busyView.isShown());
    dispatcher.drain();
    EXPECT_FALSE(busyView.isShown());

    ASSERT_EQ(transport.requestCount(), 1u);
    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.url, "https://checkouthost.example/site/vexo/demo/send_folio.php");
    // The subject is the last name, "Conf#" and the first XB entry's G#. The file name carries the
    // same number, and the PDF is the email-layout write made when the viewer opened.
    EXPECT_EQ(sent.body, emailForm("Quillfeather Conf#134542", "desk@example.org", "guest_folio134542.pdf",
                                   writer.writes()[0].bytes));
    expectAlert("Email message", QStringLiteral("Succesfully sent to \r\ndesk@example.org"));
}

TEST_F(ReceiptViewerTest, WithoutTheGuestsAddressBothViewersOfferTheKiosksOwn) {
    // A missing, null or empty A0 all fall back to deviceEmailAddress.
    const struct {
        const char* name;
        Value record;
        QString offered;
    } cases[] = {
        {"address", checkOutRecord(), guestAddress},
        {"no A0", without(checkOutRecord(), "A0"), QString::fromLatin1(deviceEmailAddress)},
        {"null A0", with(checkOutRecord(), "A0", Value()), QString::fromLatin1(deviceEmailAddress)},
        {"empty A0", with(checkOutRecord(), "A0", Value("")), QString::fromLatin1(deviceEmailAddress)},
    };
    for (const Viewer kind : {Viewer::Receipt, Viewer::RoomBill}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (kind == Viewer::Receipt ? " receipt" : " room bill"));
            open(c.record, kind);
            viewer->emailBtnClick();
            ASSERT_EQ(alerts.pendingCount(), 1);
            EXPECT_EQ(lastAlert().initialText, c.offered);
            // Button 0 is Cancel; the drain shows that nothing is queued behind it.
            ASSERT_TRUE(alerts.answerPending(0)); // Cancel
            dispatcher.drain();
        }
    }
    EXPECT_EQ(transport.requestCount(), 0u) << "Cancel sends nothing";
    // Two viewers times four cases gives eight prompts and no other alerts.
    EXPECT_EQ(alerts.alerts().size(), 8u) << "and shows nothing after the prompt";
    EXPECT_FALSE(busyView.isShown());
}

TEST_F(ReceiptViewerTest, WhatIsPlainlyNoAddressIsNotSentAndFails) {
    open();
    // The cases cover empty and blank input, a missing or doubled "@", an inner space, and a CRLF
    // with a header after it. None of them may reach the transport.
    for (const char* typed : {"", "   ", "frontdesk", "@example.com", "ada@", "ada@example@com",
                              "ada lovelace@example.com", "ada@example.com\r\nBcc: all@example.com"}) {
        SCOPED_TRACE(typed);
        email(QString::fromLatin1(typed));
        EXPECT_EQ(transport.requestCount(), 0u);
        // The failure message shows the trimmed typed text, so "   " is reported as an empty
        // address.
        expectAlert("Email message", "Failed sending to \r\n" + QString::fromLatin1(typed).trimmed());
    }
}

TEST_F(ReceiptViewerTest, PrintWritesThePrintReceiptAndALaterEmailSendsThoseBytes) {
    open();
    transport.queueAnswer(200, "1");
    viewer->printBtnClick();
    // Print writes a second receipt in the Print layout, and lastWritten switches to those bytes.
    ASSERT_EQ(writer.writes().size(), 2u);
    EXPECT_EQ(writer.writes()[1].layout, ReceiptWriter::Layout::Print);
    const QByteArray printed = writer.writes()[1].bytes;
    EXPECT_EQ(viewer->lastWritten(), printed);
    EXPECT_EQ(transport.requestCount(), 0u) << "sent off the main thread";
    dispatcher.drain();

    ASSERT_EQ(transport.requestCount(), 1u);
    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.url, "https://printservicehost.example/site/page2/main.asp");
    // The print form has only UID and myFile; the file name is "receipt-" plus the record ID.
    EXPECT_EQ(sent.body, field("UID", identity.getDeviceID()) +
                             fileField("myFile", "receipt-4711.pdf", printed) + closing);
    expectAlert("Print message", QStringLiteral("Print job submitted"));

    transport.queueAnswer(200, "1");
    // The later e-mail carries the printed bytes, the most recently written receipt, while the
    // displayed pages stay unchanged.
    email(guestAddress);
    ASSERT_EQ(transport.requestCount(), 2u);
    EXPECT_EQ(transport.lastRequest().body, emailForm("Quillfeather Conf#134542", guestAddress.toStdString(),
                                                      "guest_folio134542.pdf", printed));
    EXPECT_EQ(viewer->pages().size(), 2) << "the pages shown stay those of the e-mail receipt";
}

TEST_F(ReceiptViewerTest, WithoutABalanceRecordTheConfirmationNumberIsEmpty) {
    // With no XB at all, the confirmation number is empty: the subject ends in "Conf#" and the
    // file name has no number.
    open(without(checkOutRecord(), "XB"));
    transport.queueAnswer(200, "1");
    email(guestAddress);
    EXPECT_EQ(transport.lastRequest().body, emailForm("Quillfeather Conf#", guestAddress.toStdString(),
                                                      "guest_folio.pdf", writer.lastBytes()));
    // These cover null, empty text, an empty list, text that is not JSON, an object instead of a
    // list, and a first entry without G#. All of them give the same empty result.
    for (const Value& balance : {Value(), Value(""), Value("[]"), Value("not json"), Value(R"({"G#":"1"})"),
                                 Value(R"([{"RN":"512"}])")}) {
        SCOPED_TRACE(balance.description().value_or("null"));
        open(with(checkOutRecord(), "XB", balance));
        transport.queueAnswer(200, "1");
        email(guestAddress);
        EXPECT_EQ(transport.lastRequest().body, emailForm("Quillfeather Conf#", guestAddress.toStdString(),
                                                          "guest_folio.pdf", writer.lastBytes()));
    }
}

// Server texts reach a form header (the file name) only as one plain file name; the subject, which the
// mail service makes a header of, keeps to one line.
TEST_F(ReceiptViewerTest, ServerTextsThatAreNoPlainNameAreNotPutIntoFileNames) {
    // The values are raw JSON text spliced into XB. The C++ literal 12\\\"34 becomes JSON 12\"34,
    // meaning 12"34, and \\r\\n becomes a JSON CRLF, which the subject shows as two spaces. Each
    // case falls back to "guest_folio.pdf".
    const struct {
        const char* value;
        std::string subject;
    } confirmations[] = {
        {"../../etc/passwd", "Quillfeather Conf#../../etc/passwd"},
        {"12/34", "Quillfeather Conf#12/34"},
        {"12\\\"34", "Quillfeather Conf#12\"34"},
        {"12\\r\\nX-Header: 1", "Quillfeather Conf#12  X-Header: 1"},
    };
    for (const auto& c : confirmations) {
        SCOPED_TRACE(c.value);
        open(with(checkOutRecord(), "XB", Value(std::string(R"([{"G#":")") + c.value + R"("}])")));
        transport.queueAnswer(200, "1");
        email(guestAddress);
        EXPECT_EQ(transport.lastRequest().body,
                  emailForm(c.subject, guestAddress.toStdString(), "guest_folio.pdf", writer.lastBytes()));
    }
    // An ID holding a path step, slash, quote or CRLF, or an empty ID, gives the plain
    // "receipt.pdf".
    for (const char* id : {"../4711", "47/11", "47\"11", "47\r\n11", ""}) {
        SCOPED_TRACE(id);
        open(with(checkOutRecord(), "ID", Value(id)));
        transport.queueAnswer(200, "1");
        print();
        EXPECT_EQ(transport.lastRequest().body, field("UID", identity.getDeviceID()) +
                                                    fileField("myFile", "receipt.pdf", writer.lastBytes()) +
                                                    closing);
    }
}

TEST_F(ReceiptViewerTest, EveryBadAnswerEndsWithOneAlertAndAFailedExchangeSaysSo) {
    // Only these bad answers count as failures; every other entry in test::badAnswers is expected
    // to end in the success alert.
    const std::set<std::string> failures = {"status 500", "32 MiB", "reset connection", "host never answers"};
    std::set<std::string> seen;
    open();
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        seen.insert(bad.name);
        const bool fails = failures.contains(bad.name);

        transport.queueResult(bad.result);
        email(guestAddress);
        // E-mail and print word their failures differently; each exchange must add exactly one
        // alert.
        expectAlert("Email message",
                    (fails ? "Failed sending to \r\n" : "Succesfully sent to \r\n") + guestAddress);

        transport.queueResult(bad.result);
        const std::size_t alertsBefore = alerts.alerts().size();
        print();
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
        expectAlert("Print message", fails ? QStringLiteral("There was a network error\n\nPlease try again")
                                           : QStringLiteral("Print job submitted"));
        EXPECT_FALSE(busyView.isShown());
        // Neither a failed nor a successful exchange closes the viewer.
        EXPECT_EQ(closedCount, 0);
    }
    // Checks that each failure name still appears in the table, so a renamed entry cannot quietly
    // turn these checks into success checks.
    for (const std::string& name : failures)
        EXPECT_TRUE(seen.contains(name)) << name << " is no longer in the table";
}

TEST_F(ReceiptViewerTest, ASecondTapWhileAnExchangeIsOutDoesNothing) {
    open();
    transport.queueAnswer(200, "1");
    // Only one answer is queued. The second print and the e-mail tap arrive while the first print
    // is out and must be ignored.
    viewer->printBtnClick();
    viewer->printBtnClick();
    viewer->emailBtnClick();
    EXPECT_EQ(alerts.alerts().size(), 0u) << "no prompt while the print is out";
    EXPECT_TRUE(viewer->exchangeOut());
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 1u);
    // One write came from open and one from the first print; the ignored tap wrote nothing.
    EXPECT_EQ(writer.writes().size(), 2u) << "the second print wrote nothing";
    EXPECT_EQ(busyView.shownMessages().size(), 1);

    transport.queueAnswer(200, "1");
    print();
    // Once the answer has been handled, the viewer accepts a new print.
    EXPECT_EQ(transport.requestCount(), 2u) << "possible again once the answer came";
}

TEST_F(ReceiptViewerTest, AReceiptThatCannotBeWrittenIsNotSent) {
    // With writing failing, both buttons must fail before reaching the transport and show their
    // own failure texts.
    writer.fails = true;
    open();
    email(guestAddress);
    expectAlert("Email message", "Failed sending to \r\n" + guestAddress);
    print();
    expectAlert("Print message", QStringLiteral("There was a network error\n\nPlease try again"));
    EXPECT_EQ(transport.requestCount(), 0u);
}

TEST_F(ReceiptViewerTest, AnswersAfterCloseAreDropped) {
    open();
    transport.queueAnswer(200, "1");
    viewer->printBtnClick();
    // The close comes before the drain, so the print's answer arrives after the viewer has closed.
    viewer->closeBtnClick();
    dispatcher.drain();
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_FALSE(busyView.isShown());

    // A prompt answered after the viewer went sends nothing.
    open();
    viewer->emailBtnClick();
    viewer.reset();
    ASSERT_TRUE(alerts.answerPending(1, guestAddress));
    dispatcher.drain();
    // The one request is the print from the first half; the prompt answered after the viewer was
    // destroyed adds nothing.
    EXPECT_EQ(transport.requestCount(), 1u);
}

struct RoomBillViewerTest : ReceiptViewerTest {
    // Opens a RoomBill record. The static_cast matches because open created a
    // CheckoutRoomBillViewController; every reopen must refresh bill, as the failure test does.
    RoomBillViewerTest() {
        open(with(checkOutRecord(), "RequestType", Value("RoomBill")), Viewer::RoomBill);
        bill = static_cast<CheckoutRoomBillViewController*>(viewer.get());
    }
    void checkOut() {
        bill->checkOutBtnClick();
        dispatcher.drain();
    }

    CheckoutRoomBillViewController* bill = nullptr;
};

TEST_F(RoomBillViewerTest, CheckOutPostsItsFieldsInOrderOffTheMainThreadAndClosesTheBill) {
    transport.queueAnswer(200, "1");
    bill->checkOutBtnClick();
    EXPECT_EQ(transport.requestCount(), 0u) << "sent off the main thread";
    EXPECT_TRUE(busyView.isShown());
    dispatcher.drain();

    ASSERT_EQ(transport.requestCount(), 1u);
    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.url, "https://ipaddress.example/site/front_roombill_change.php");
    // The check-out form is location (the menu name), UDID and ID, in that order.
    EXPECT_EQ(sent.body, field("location", "Zede-Dezur-001") + field("UDID", identity.getDeviceID()) +
                             field("ID", "4711") + closing);
    // A successful check out closes the bill with no alert and releases its pages.
    EXPECT_EQ(closedCount, 1);
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_EQ(pictures.count(), 0) << "the closed bill lets go of its pages";
    EXPECT_FALSE(busyView.isShown());
}

TEST_F(RoomBillViewerTest, AFailedCheckOutIsReportedAndTheBillStays) {
    const std::set<std::string> failures = {"status 500", "32 MiB", "reset connection", "host never answers"};
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        const bool fails = failures.contains(bad.name);
        // Each bad answer gets a fresh bill, so an earlier close does not affect the next case.
        open(with(checkOutRecord(), "RequestType", Value("RoomBill")), Viewer::RoomBill);
        bill = static_cast<CheckoutRoomBillViewController*>(viewer.get());
        // A stroke on the pad shows whether a failed check out keeps the signature.
        bill->signaturePad().touchBegan({100, 100}, 1);
        bill->signaturePad().touchMoved({140, 120});
        closedCount = 0;
        const std::size_t alertsBefore = alerts.alerts().size();
        transport.queueResult(bad.result);
        checkOut();
        EXPECT_FALSE(busyView.isShown());
        if (fails) {
            ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
            expectAlert("Hallwise Message",
                        QStringLiteral("Submission failed\nNetwork communications error"));
            EXPECT_EQ(closedCount, 0);
            EXPECT_EQ(bill->pages().size(), 2) << "the bill stays on screen";
            EXPECT_FALSE(bill->signaturePad().empty()) << "with its signature";
        } else {
            EXPECT_EQ(alerts.alerts().size(), alertsBefore);
            EXPECT_EQ(closedCount, 1);
        }
    }
}

TEST_F(RoomBillViewerTest, ASecondTapWhileTheCheckOutIsOutDoesNothing) {
    // The first check out is answered with status 500. The second check-out tap and the print tap
    // arrive while it is out and send nothing.
    transport.queueAnswer(500, "busy");
    bill->checkOutBtnClick();
    bill->checkOutBtnClick();
    bill->printBtnClick();
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 1u);
    transport.queueAnswer(200, "1");
    // After the failure the bill stays open, so a second check out goes through and closes it
    // once.
    checkOut();
    EXPECT_EQ(transport.requestCount(), 2u);
    EXPECT_EQ(closedCount, 1);
}

TEST_F(RoomBillViewerTest, TheSignatureIsTheViewsPadAndClearEmptiesIt) {
    // signature() must point at the same pad the view draws into, not a copy.
    ASSERT_EQ(bill->signature(), &bill->signaturePad());
    bill->signaturePad().touchBegan({10, 10}, 1);
    bill->signaturePad().touchMoved({30, 30});
    ASSERT_FALSE(bill->signaturePad().empty());
    bill->clearSignature();
    EXPECT_TRUE(bill->signaturePad().empty());
}

} // namespace
} // namespace hallwise
