/*
 * Tests the remote print screen, DocuvaneViewController, through the screen fixture's fake
 * transport, dispatcher, busy view, alerts, navigator and settings. A lookup of an e-mail address
 * and a document ID is a GET to the print host's retrieve page, run as a background job. Its
 * comma-separated answer fills the ConfirmViewController panel once it is back on the main thread.
 * Submitting from the panel sends a move request that carries a location, and its answer picks one
 * of the fixed alert messages. The answer helper runs the one pending background job with a queued
 * result and then the main-thread work, so each step can be checked in between.
 */
#include "remoteprint/DocuvaneViewController.h"

#include "BadAnswers.h"
#include "LogCapture.h"
#include "ScreenFixture.h"
#include "settings/SettingsKeys.h"

#include <QSignalSpy>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace hallwise {
namespace {

const QString printHost = QStringLiteral("https://printservicehost.example/site");
const QString notLocated = QStringLiteral("I'm sorry.\r\nWe could not locate your document.");
const QString networkProblem =
    QStringLiteral("I'm sorry.\r\nThere was a network problem during your submission.");
const QString thankYou = QStringLiteral("Thank you!\r\nYour document is being submitted to the printer.");
const QString reprintLimit = QStringLiteral("I'm sorry.\r\nYou have exceed the number of allowed reprints.");
// Six fields whose first two match the address and document ID that findJob types.
const std::string foundAnswer =
    "anna.weber@example.com,204817,Boarding pass LX 1873.pdf,1,2024-01-01 08:00,3";

// The query of a sent address as its fields, decoded.
std::vector<std::pair<QString, QString>> queryOf(const std::string& url) {
    std::vector<std::pair<QString, QString>> fields;
    // StrictMode parsing with FullyDecoded items gives each value back exactly as typed, so an
    // escaping problem shows up as a changed value or an extra field.
    const QUrlQuery query(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        fields.emplace_back(name, value);
    return fields;
}

struct DocuvaneViewControllerTest : ::testing::Test, test::ScreenFixture {
    void type(const QString& email, const QString& documentId) {
        screen->setTxtEmailAddress(email);
        screen->setTxtDocumentID(documentId);
    }
    // Lets the request that is out go and its answer come back to the main thread.
    void answer(TransportResult result) {
        transport.queueResult(std::move(result));
        // Exactly one background job, the request, must be pending; its result is then delivered
        // on the main thread.
        ASSERT_EQ(dispatcher.runPendingBackground(), 1);
        dispatcher.runPendingMain();
    }
    void answer(std::string body) { answer(HttpAnswer{200, {}, std::move(body)}); }
    // Looks the demo job up and answers with it: the panel is in.
    void findJob() {
        type(QStringLiteral("anna.weber@example.com"), QStringLiteral("204817"));
        screen->btnCheckDocumentID();
        answer(foundAnswer);
        ASSERT_NE(screen->cvc(), nullptr);
        ASSERT_TRUE(screen->cvc()->slidIn());
    }
    QStringList alertMessages() const {
        QStringList messages;
        for (const AlertRequest& alert : alerts.alerts())
            messages << alert.message;
        return messages;
    }
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }

    // Each test gets a fresh screen; looping tests replace it so that no panel or entry carries
    // over between cases.
    std::unique_ptr<DocuvaneViewController> screen = std::make_unique<DocuvaneViewController>(context);
};

TEST_F(DocuvaneViewControllerTest, TheLookupIsAGetOffTheMainThreadBehindTheBusyView) {
    type(QStringLiteral("anna.weber@example.com"), QStringLiteral("204817"));
    screen->btnCheckDocumentID();
    EXPECT_TRUE(busyView.isShown());
    EXPECT_EQ(busyView.shownMessages(), QStringList{QStringLiteral("Looking for your document....")});
    // The request is only queued as a background job, so nothing has reached the transport yet.
    EXPECT_EQ(transport.requestCount(), 0u) << "the main thread does not wait for it";

    transport.queueAnswer(200, foundAnswer);
    ASSERT_EQ(dispatcher.runPendingBackground(), 1);
    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(QString::fromStdString(sent.url),
              printHost + "/zova_email_retrieve.asp?ID=204817&EMAIL=anna.weber%40example.com");
    EXPECT_FALSE(sent.body);
    EXPECT_TRUE(busyView.isShown()) << "until the answer is on the main thread";
    EXPECT_EQ(screen->cvc(), nullptr);

    dispatcher.runPendingMain();
    EXPECT_FALSE(busyView.isShown());
    EXPECT_TRUE(alerts.alerts().empty());
    ASSERT_NE(screen->cvc(), nullptr);
    EXPECT_TRUE(screen->cvc()->slidIn());
}

// The first four fields fill the panel; five fields are a job, four are not; an answer that names
// another document is no job either.
TEST_F(DocuvaneViewControllerTest, AnAnswerOfFiveFieldsFillsThePanelAndFewerAreNotLocated) {
    struct Case {
        const char* name;
        std::string answer;
        bool found;
    };
    // The typed address differs in case from the answer's and still matches; here only a different
    // document ID makes five fields a miss.
    const Case cases[] = {
        {"five fields", "Guest@Example.com,20481 7,report.pdf,12,x", true},
        {"six fields, the last with a line feed", "Guest@Example.com,20481 7,report.pdf,12,x,3\n", true},
        {"four fields", "Guest@Example.com,20481 7,report.pdf,12", false},
        {"not found", "not found", false},
        {"nothing", "", false},
        {"five fields of another document", "Guest@Example.com,999999,report.pdf,12,x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so a panel from an earlier case cannot pass for this one.
        screen = std::make_unique<DocuvaneViewController>(context);
        type(QStringLiteral("guest@example.com"), QStringLiteral("20481 7"));
        // Alerts pile up in the fixture across cases, so only those raised after this count are
        // checked.
        const std::size_t alertsBefore = alerts.alerts().size();
        screen->btnCheckDocumentID();
        answer(c.answer);
        if (!c.found) {
            ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
            EXPECT_EQ(lastAlert().title, QStringLiteral("Hallwise"));
            EXPECT_EQ(lastAlert().message, notLocated);
            EXPECT_EQ(lastAlert().buttons, QStringList{QStringLiteral("OK")});
            EXPECT_EQ(screen->cvc(), nullptr);
            continue;
        }
        EXPECT_EQ(alerts.alerts().size(), alertsBefore);
        const ConfirmViewController* panel = screen->cvc();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->slidIn());
        EXPECT_EQ(panel->slideMs(), 200);
        EXPECT_EQ(panel->lblEmailAddress(), QStringLiteral("Guest@Example.com"));
        EXPECT_EQ(panel->lblDocumentID(), QStringLiteral("20481 7"));
        EXPECT_EQ(panel->lblFileName(), QStringLiteral("report.pdf"));
        EXPECT_EQ(panel->lblPageNumbers(), QStringLiteral("12"));
        EXPECT_EQ(panel->strEmail(), QStringLiteral("guest@example.com")) << "as typed";
        EXPECT_EQ(panel->strID(), QStringLiteral("20481 7"));
        EXPECT_EQ(screen->txtEmailAddress(), QStringLiteral("guest@example.com")) << "the fields stay";
    }
}

// Short entries are named, each in its own alert, and the lookup still goes out.
TEST_F(DocuvaneViewControllerTest, ShortEntriesAreNamedAndStillLookedUp) {
    const QString shortEmail = QStringLiteral("Incomplete Email address");
    const QString shortId = QStringLiteral("Incomplete Document ID");
    struct Case {
        QString email;
        QString documentId;
        QStringList alerts;
    };
    // In these cases an address of three characters is short and one of four is enough; a document
    // ID of four characters is short and one of five is enough.
    const Case cases[] = {
        {"a@b", "204817", {shortEmail}},
        {"a@bc", "2048", {shortId}},
        {"", "", {shortEmail, shortId}},
        {"a@bc", "20481", {}},
        // Characters count, not the bytes or UTF-16 units they take.
        {QString::fromUtf8("é\xF0\x9F\x98\x80@"), "204817", {shortEmail}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email.toStdString() + " / " + c.documentId.toStdString());
        screen = std::make_unique<DocuvaneViewController>(context);
        const std::size_t alertsBefore = alerts.alerts().size();
        const std::size_t requestsBefore = transport.requestCount();
        type(c.email, c.documentId);
        screen->btnCheckDocumentID();
        // Only the alerts raised by this press, in the order they were shown.
        QStringList shown = alertMessages().mid(int(alertsBefore));
        EXPECT_EQ(shown, c.alerts);
        for (std::size_t i = alertsBefore; i < alerts.alerts().size(); ++i) {
            EXPECT_EQ(alerts.alerts()[i].title, QStringLiteral("Docuvane Error"));
            EXPECT_EQ(alerts.alerts()[i].buttons, QStringList{QStringLiteral("OK")});
        }
        // The lookup went out despite the alerts; answering it keeps the request count right for
        // the next case and brings the not-located alert.
        answer("not found");
        EXPECT_EQ(transport.requestCount(), requestsBefore + 1);
        EXPECT_EQ(lastAlert().message, notLocated);
    }
}

TEST_F(DocuvaneViewControllerTest, ReturnMovesToTheDocumentFieldThenLooksUpWhenBothAreLongEnough) {
    QSignalSpy focusDocument(screen.get(), &DocuvaneViewController::documentFieldFocusRequested);
    QSignalSpy endEditing(screen.get(), &DocuvaneViewController::endEditingRequested);
    type(QStringLiteral("a@bcd"), QStringLiteral("204817"));
    // Return in the address field only moves focus, and it starts no lookup even though both
    // entries are long enough.
    screen->emailFieldShouldReturn();
    EXPECT_EQ(focusDocument.count(), 1);
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 0);

    struct Case {
        QString email;
        QString documentId;
        bool looksUp;
    };
    // In these cases Return is stricter than the button: it looks up with five address characters
    // and a six-character ID, but not with four or five, which the button accepts without an
    // alert.
    const Case cases[] = {
        {"a@bcd", "204817", true},
        {"a@bc", "204817", false},
        {"a@bcd", "20481", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email.toStdString() + " / " + c.documentId.toStdString());
        const int endsBefore = int(endEditing.count());
        const std::size_t alertsBefore = alerts.alerts().size();
        type(c.email, c.documentId);
        screen->documentFieldShouldReturn();
        EXPECT_EQ(endEditing.count(), endsBefore + 1);
        EXPECT_EQ(dispatcher.pendingBackgroundCount(), c.looksUp ? 1 : 0);
        EXPECT_EQ(alerts.alerts().size(), alertsBefore) << "return names no short entry";
        // Clears the pending lookup, so the next case starts with no background job.
        dispatcher.drain();
    }
}

// Whatever is typed stays inside its own query value: it cannot end the value, add a field, start a
// fragment or put raw bytes into the address.
TEST_F(DocuvaneViewControllerTest, TypedValuesAreEscapedSoThatTheyCannotAddQueryFields) {
    const QString email = QString::fromUtf8("zoë+1@exämple.com&LOCATIONID=Elsewhere");
    const QString documentId = QStringLiteral("20 48=17&EMAIL=x#frag");
    type(email, documentId);
    screen->btnCheckDocumentID();
    // Answering with the typed values keeps the document ID matching, so the panel opens for the
    // move request below.
    answer(email.toStdString() + "," + documentId.toStdString() + ",a.pdf,1,x");
    const std::string lookup = transport.lastRequest().url;
    // Searches only for a raw space, a raw '#' and two bytes above 0x7f.
    EXPECT_EQ(lookup.find_first_of(" #\x80\xff"), std::string::npos) << lookup;
    const std::vector<std::pair<QString, QString>> expectedLookup{{"ID", documentId}, {"EMAIL", email}};
    EXPECT_EQ(queryOf(lookup), expectedLookup);

    ASSERT_NE(screen->cvc(), nullptr);
    // A location holding '&' and '=' must also stay a single value.
    settings.setObject(Value("Lobby & Bar=1"), SettingsKeys::DocuvaneLocale);
    screen->cvc()->btnSubmitEntry();
    answer("good");
    const std::vector<std::pair<QString, QString>> expectedMove{
        {"ID", documentId}, {"EMAIL", email}, {"LOCATIONID", "Lobby & Bar=1"}};
    EXPECT_EQ(queryOf(transport.lastRequest().url), expectedMove);
}

TEST_F(DocuvaneViewControllerTest, TheConfirmationMovesTheJobAndOnlyGoodIsGood) {
    struct Case {
        const char* name;
        TransportResult result;
        QString message;
    };
    const Case cases[] = {
        {"good", HttpAnswer{200, {}, "good"}, thankYou},
        {"good and a line feed", HttpAnswer{200, {}, "good\n"}, reprintLimit},
        {"Good", HttpAnswer{200, {}, "Good"}, reprintLimit},
        {"limit reached", HttpAnswer{200, {}, "reprint limit reached"}, reprintLimit},
        {"not found", HttpAnswer{200, {}, "not found"}, reprintLimit},
        {"refused", HttpAnswer{503, {}, "good"}, networkProblem},
        {"no connection", TransportFailure{TransportErrorKind::NoConnection, "refused"}, networkProblem},
    };
    findJob();
    // The same panel object is kept across the cases; each case ends by sliding it in again.
    ConfirmViewController* panel = screen->cvc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->btnSubmitEntry();
        EXPECT_EQ(busyView.shownMessages().back(),
                  QStringLiteral("Sending your document to the printer...."));
        answer(c.result);
        EXPECT_FALSE(busyView.isShown());
        EXPECT_EQ(QString::fromStdString(transport.lastRequest().url),
                  printHost +
                      "/move_job_site.asp?ID=204817&EMAIL=anna.weber%40example.com&LOCATIONID=Vantorel");
        EXPECT_EQ(lastAlert().title, QStringLiteral("Hallwise"));
        EXPECT_EQ(lastAlert().message, c.message);
        EXPECT_EQ(lastAlert().buttons, QStringList{QStringLiteral("OK")});
        EXPECT_FALSE(panel->slidIn()) << "the panel slides out whatever the outcome";
        // A printed job is dropped and its entries emptied for the next guest; after a failure all stays
        // for another try.
        const bool printed = c.message == thankYou;
        EXPECT_EQ(screen->txtDocumentID(), printed ? QString() : QStringLiteral("204817"));
        EXPECT_EQ(screen->txtEmailAddress(), printed ? QString() : QStringLiteral("anna.weber@example.com"));
        EXPECT_EQ(panel->strID(), printed ? QString() : QStringLiteral("204817"));
        EXPECT_EQ(panel->lblFileName(), printed ? QString() : QStringLiteral("Boarding pass LX 1873.pdf"));

        // The next lookup slides the same panel in again.
        type(QStringLiteral("anna.weber@example.com"), QStringLiteral("204817"));
        screen->btnCheckDocumentID();
        answer(foundAnswer);
        // The lookup reuses the existing panel instead of making a new one.
        EXPECT_EQ(screen->cvc(), panel);
        EXPECT_TRUE(panel->slidIn());
    }
}

TEST_F(DocuvaneViewControllerTest, TheLocationIsTheDocuvaneLocaleSettingOrVantorel) {
    const struct {
        const char* name;
        std::optional<std::string> setting;
        const char* sent;
    } cases[] = {
        {"absent", std::nullopt, "Vantorel"},
        {"empty", "", "Vantorel"},
        {"set", "Harbour-Lobby", "Harbour-Lobby"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        findJob();
        if (c.setting)
            settings.setObject(Value(*c.setting), SettingsKeys::DocuvaneLocale);
        else
            settings.removeObject(SettingsKeys::DocuvaneLocale);
        screen->cvc()->btnSubmitEntry();
        answer("good");
        const auto query = queryOf(transport.lastRequest().url);
        // Three fields, ID, EMAIL and LOCATIONID, in that order.
        ASSERT_EQ(query.size(), 3u);
        EXPECT_EQ(query[2], std::pair(QStringLiteral("LOCATIONID"), QString::fromLatin1(c.sent)));
    }
}

// A printed job cannot be printed again from the panel: it sends nothing once its job is dropped.
TEST_F(DocuvaneViewControllerTest, APrintedJobIsNotSentAgain) {
    findJob();
    screen->cvc()->btnSubmitEntry();
    answer("good");
    const std::size_t requests = transport.requestCount();
    const std::size_t alertsShown = alerts.alerts().size();
    screen->cvc()->btnSubmitEntry();
    // The second press brings no background job, no request, no alert and no busy view.
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 0);
    EXPECT_EQ(transport.requestCount(), requests);
    EXPECT_EQ(alerts.alerts().size(), alertsShown);
    EXPECT_FALSE(busyView.isShown());
}

TEST_F(DocuvaneViewControllerTest, BackSlidesThePanelOutWithoutPrinting) {
    findJob();
    screen->cvc()->btnBack();
    EXPECT_FALSE(screen->cvc()->slidIn());
    // The one request is the lookup that findJob made.
    EXPECT_EQ(transport.requestCount(), 1u);
    EXPECT_TRUE(alerts.alerts().empty());
}

// A failed lookup is not located; a failed move is a network problem; any answer of the move that is not
// "good" is the reprint message. Nothing of a bad answer reaches the panel.
TEST_F(DocuvaneViewControllerTest, EveryBadAnswerTakesTheNotLocatedOrNetworkProblemPath) {
    // The names of the table's bad answers whose move gives the network message; every other bad
    // answer gives the reprint message.
    const std::set<std::string> failures = {"status 500", "32 MiB", "reset connection", "host never answers"};
    std::set<std::string> seen;
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        seen.insert(bad.name);
        screen = std::make_unique<DocuvaneViewController>(context);
        type(QStringLiteral("anna.weber@example.com"), QStringLiteral("204817"));
        screen->btnCheckDocumentID();
        answer(bad.result);
        // Whatever goes wrong, a lookup shows only the not-located alert and opens no panel.
        EXPECT_EQ(lastAlert().message, notLocated);
        EXPECT_EQ(screen->cvc(), nullptr);
        EXPECT_FALSE(busyView.isShown());

        findJob();
        screen->cvc()->btnSubmitEntry();
        answer(bad.result);
        EXPECT_EQ(lastAlert().message, failures.contains(bad.name) ? networkProblem : reprintLimit);
        EXPECT_FALSE(screen->cvc()->slidIn());
        // A failed move keeps the typed entries for another try.
        EXPECT_EQ(screen->txtEmailAddress(), QStringLiteral("anna.weber@example.com"));
        EXPECT_FALSE(busyView.isShown());
    }
    // Fails if a name in this set is renamed or removed in the table, which would otherwise
    // quietly make that answer expect the reprint message.
    for (const std::string& name : failures)
        EXPECT_TRUE(seen.contains(name)) << name << " is no longer in the table";
}

// An answer that comes after Home, or after the screen went, is dropped with its busy view.
TEST_F(DocuvaneViewControllerTest, AnAnswerAfterTheScreenClosedIsIgnored) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "screen gone" : "Home");
        screen = std::make_unique<DocuvaneViewController>(context);
        // navigator.calls() is checked in each iteration, so the calls of earlier ones are cleared
        // first.
        navigator.clear();
        type(QStringLiteral("anna.weber@example.com"), QStringLiteral("204817"));
        screen->btnCheckDocumentID();
        ASSERT_TRUE(busyView.isShown());
        if (destroyed) {
            screen.reset();
        } else {
            screen->btnHome();
            EXPECT_EQ(navigator.calls(), QStringList{QStringLiteral("hide remotePrint")});
        }
        EXPECT_FALSE(busyView.isShown());
        const int hides = busyView.hideCount();
        // The request still runs and its answer is delivered after the screen has gone or left.
        answer(foundAnswer);
        EXPECT_TRUE(alerts.alerts().empty());
        EXPECT_EQ(busyView.hideCount(), hides) << "no busy view of another screen is taken down";
        if (screen) {
            EXPECT_EQ(screen->cvc(), nullptr);
        }
    }
}

TEST_F(DocuvaneViewControllerTest, TheTypedAddressAndDocumentNeverReachTheLog) {
    const test::LogCapture log;
    type(QStringLiteral("secret.guest@example.com"), QStringLiteral("7319902"));
    screen->btnCheckDocumentID();
    // Covers a failed lookup, a found lookup, a move answered with a body that names the guest,
    // and a move answered with status 500, so every logging path sees the typed values.
    answer(TransportFailure{TransportErrorKind::NoConnection, "refused"});
    screen->btnCheckDocumentID();
    answer("secret.guest@example.com,7319902,a.pdf,1,x");
    screen->cvc()->btnSubmitEntry();
    answer("no such job: secret.guest@example.com 7319902");
    screen->cvc()->btnSubmitEntry();
    answer(HttpAnswer{500, {}, "error"});
    const QString text = log.text();
    // The log must hold something, or the absence checks below would pass without proving
    // anything.
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains("secret.guest")) << text.toStdString();
    EXPECT_FALSE(text.contains("7319902")) << text.toStdString();
    // The percent-encoded form of the address, as it appears in a request URL, must not appear
    // either.
    EXPECT_FALSE(text.contains("%40example")) << text.toStdString();
}

} // namespace
} // namespace hallwise
