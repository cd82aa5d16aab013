// The check-out board on a whole kiosk against the simulator, driven through its QML: staff pass the front
// desk's gate and open the board with Status; the simulator's check-outs show; the board answers the newest
// new request with the folio the hotel's system left on it and e-mails that folio to the guest (its PDF in
// the simulator's outbox reads right); a failed check-out is reported to the property server; the receipt
// opens, is e-mailed and printed; a room bill opens and is checked out; an express check-out sent from the
// form appears within one poll and is answered. No QML warning on the way.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "checkout/CheckOutStatusViewController.h"
#include "checkout/CheckoutRoomBillViewController.h"
#include "frontdesk/CheckOutViewController.h"
#include "net/HostRole.h"
#include "screens/FeatureScreen.h"
#include "settings/SettingsStore.h"

#include "CurlTransport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

class CheckOutBoardGuiTest : public KioskOnSimulator {
protected:
    // Opens the front desk and passes its gate with the simulator's password.
    CheckOutViewController* openFrontDesk() {
        main->swipeMenu()->openOption(1000);
        auto* desk = shownScreen<CheckOutViewController>(FeatureScreen::Names::checkInOut);
        if (!desk)
            return nullptr;
        SettingsStore& settings = kiosk->context().settings();
        if (!processEventsUntil([&] { return settings.objectForKey("localPWD").has_value(); }, 20s))
            return nullptr;
        type("textFieldAppPassword", "desk2468");
        QMetaObject::invokeMethod(waitForItem("textFieldAppPassword"), "accepted");
        return processEventsUntil([&] { return desk->gate()->passed(); }, 10s) ? desk : nullptr;
    }

    // The record of the board whose field has the value; null when none.
    static const Value* recordWith(CheckOutStatusViewController& board, std::string_view key,
                                   const std::string& value) {
        for (const BoardRecord& record : board.board().records()) {
            if (const std::string* text = (*record.value)[key].asString(); text && *text == value)
                return record.value.get();
        }
        return nullptr;
    }

    // The displayed row of the record whose field has the value; -1 when none.
    static int displayedRow(CheckOutStatusViewController& board, std::string_view key,
                            const std::string& value) {
        for (int row = 0; row < board.model()->rowCount(); ++row) {
            const Value* record = board.board().displayedRecord(row);
            if (const std::string* text = record ? (*record)[key].asString() : nullptr;
                text && *text == value)
                return row;
        }
        return -1;
    }

    // Waits for the alert, checks its title and message, and answers it with the button.
    void answerAlert(const QString& title, const QString& message, int button = 0) {
        QmlAlerts& alerts = kiosk->alerts();
        ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 20s)) << title.toStdString();
        EXPECT_EQ(alerts.title(), title);
        EXPECT_EQ(alerts.message(), message);
        alerts.choose(button);
        ASSERT_TRUE(processEventsUntil([&] { return !alerts.shown(); }, 5s));
    }

    std::string simulatorBytes(HostRole role, const std::string& path) const {
        CurlTransport curl;
        TransportRequest request;
        request.url = simulator->server().baseUrl(role) + path;
        const auto answer = curl.send(request);
        return answer ? answer.value().body : std::string();
    }

    // The text of a PDF as poppler reads it; empty when the tool is missing.
    static QString pdfText(const std::string& pdf) {
        const QString tool = QStandardPaths::findExecutable("pdftotext");
        QTemporaryDir dir;
        QFile file(dir.filePath("folio.pdf"));
        if (tool.isEmpty() || !file.open(QIODevice::WriteOnly))
            return {};
        file.write(pdf.data(), qint64(pdf.size()));
        file.close();
        QProcess process;
        process.start(tool, {"-layout", file.fileName(), "-"});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

} // namespace

TEST_F(CheckOutBoardGuiTest, TheBoardAnswersMailsReportsAndShowsANewCheckOut) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    CheckOutViewController* desk = openFrontDesk();
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(desk->btnStatusEnabled());
    click("btnStatus");
    auto* board = qobject_cast<CheckOutStatusViewController*>(desk->boards()->shownController());
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return board->model()->rowCount() >= 13; }, 20s));
    screenshot("01-checkout-board");

    // The newest new request carries its folio: it is answered "OK" and the folio is e-mailed.
    ASSERT_TRUE(processEventsUntil(
        [&] {
            const Value* moreau = recordWith(*board, "LastName", "Moreau");
            return moreau && (*moreau)["CheckoutStatus"] == Value("OK");
        },
        30s));
    Array folios;
    ASSERT_TRUE(processEventsUntil(
        [&] {
            folios = simulatorList(HostRole::CheckOutHost, "/vexo/demo/folios");
            return !folios.empty();
        },
        30s));
    const Value& folio = folios.back();
    EXPECT_EQ(folio["toAddress"], Value("room1204@guests.hallwise.example"));
    const std::string* subject = folio["Subject"].asString();
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->rfind("Moreau Conf#", 0), 0u) << *subject;
    const std::string pdf =
        simulatorBytes(HostRole::CheckOutHost, "/vexo/demo/folios/" + *folio["id"].asString());
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    if (const QString text = pdfText(pdf); !text.isEmpty()) {
        EXPECT_TRUE(text.contains("Moreau"));
        EXPECT_TRUE(text.contains("Main Bar"));
        EXPECT_TRUE(text.contains("41.24")) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromStdString(subject->substr(subject->find('#') + 1))));
    }

    // The check-out whose date is not today reaches the property server's report page.
    Array reports;
    ASSERT_TRUE(processEventsUntil(
        [&] {
            reports = simulatorList(HostRole::PropertyServer, "/checkout/failures");
            return !reports.empty();
        },
        30s));
    EXPECT_EQ(reports.front()["lastname"], Value("Dubois"));
    EXPECT_EQ(reports.front()["firstname"], Value("Claire"));
    screenshot("02-checkout-board-answered");

    // Staff open the answered check-out's receipt, e-mail it to the address they type and print it.
    board->showDetailsAt(displayedRow(*board, "LastName", "Moreau"));
    auto* receipt = qobject_cast<CheckoutPDFReceiptViewController*>(board->detailObject());
    ASSERT_NE(receipt, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return board->detailShown() && !receipt->pages().isEmpty(); }, 20s));
    screenshot("03-checkout-receipt", 1s);
    QmlAlerts& alerts = kiosk->alerts();
    click("btnEmail");
    ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 5s));
    EXPECT_EQ(alerts.title(), "Confirm Email Address");
    alerts.choose(1, "claude.moreau@example.com");
    answerAlert("Email message", "Succesfully sent to \r\nclaude.moreau@example.com");
    const Array mailed = simulatorList(HostRole::CheckOutHost, "/vexo/demo/folios");
    ASSERT_EQ(mailed.size(), folios.size() + 1);
    EXPECT_EQ(mailed.back()["toAddress"], Value("claude.moreau@example.com"));
    click("btnPrint");
    answerAlert("Print message", "Print job submitted");
    click("btnClose");
    ASSERT_TRUE(processEventsUntil([&] { return board->detailObject() == nullptr; }, 5s));

    // The answered room bill opens to be signed and checked out.
    board->showDetailsAt(displayedRow(*board, "LastName", "Nakamura"));
    auto* bill = qobject_cast<CheckoutRoomBillViewController*>(board->detailObject());
    ASSERT_NE(bill, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return board->detailShown() && !bill->pages().isEmpty(); }, 20s));
    screenshot("04-checkout-room-bill", 1s);
    click("btnCheckOut");
    ASSERT_TRUE(processEventsUntil([&] { return board->detailObject() == nullptr; }, 10s));
    EXPECT_FALSE(alerts.shown());

    // An express check-out sent from the form shows within one poll and is answered.
    board->backBtnClick();
    ASSERT_TRUE(processEventsUntil([&] { return desk->boards()->shownController() == nullptr; }, 5s));
    type("textFieldLastName", "Fairbanks");
    type("textFieldRoomNumber", "0861");
    click("btnAutoSendEmail");
    click("btnExpress");
    answerAlert("Hallwise Message", "Successfully sent request.");
    click("btnStatus");
    ASSERT_TRUE(processEventsUntil([&] { return recordWith(*board, "RoomNumber", "861") != nullptr; }, 15s));
    ASSERT_TRUE(processEventsUntil(
        [&] {
            const Value* sent = recordWith(*board, "RoomNumber", "861");
            return sent && (*sent)["Status"] != Value("0") && (*sent)["Status"] != Value(std::int64_t(0));
        },
        40s));
    screenshot("05-checkout-board-new-request");
}
