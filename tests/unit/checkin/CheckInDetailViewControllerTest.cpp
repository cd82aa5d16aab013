/*
 * Checks the check-in detail screen against the scripted transport, dispatcher, scheduler, picture
 * store, settings and alert list that the screen fixture supplies. A test loads a check-in record
 * as JSON and calls reload to fill the labels and fetch the card photo. It then drives mark,
 * update, complete and cancel, and inspects the posted URLs and form bodies, the alerts raised,
 * and when a close is requested. Request URLs use the site directory from the CheckoutHotelName
 * setting, and every expected form starts with the device id field. The time zone is forced to UTC
 * so that date labels come out fixed.
 */
#include "checkin/CheckInDetailViewController.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "forms/MultipartForm.h"
#include "net/AnswerLimits.h"

#include "TestValues.h"

#include <gtest/gtest.h>

#include <ctime>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

using test::json;
using F = FormField;

// A check-in with every field. Its Date_Time doubles as the id sent in each request, its third
// guest name has only two characters, and status 1 leaves it editable.
const char* const fullCheckIn =
    R"({"Date_Time":"1704101103","Guest_Name":"Ann Lee","Guest_Name2":"Bo Lee","Guest_Name3":"Cy",)"
    R"("address":"1 Harbour Road","city":"Kelso","state":"ME","zipcode":"04011","phone":"555-0100",)"
    R"("email":"ann@example.com","special1":"Late arrival","special2":"Quiet room","special3":"",)"
    R"("smoking":"1","nights":"3","status":"1","status_comment":"Card checked","roomNumber":"1204",)"
    R"("updateTime":"1704101200"})";

// Byte strings that begin with the PNG and JPEG signatures and go on with filler, which is enough
// for the screen to take them as pictures.
const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + "rest of a picture";
const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0", 4) + "rest of a photo";

struct CheckInDetailViewControllerTest : ::testing::Test, test::ScreenFixture {
    CheckInDetailViewControllerTest() {
        // With inline dispatching each request finishes inside the call that sends it, so results
        // can be checked straight away.
        dispatcher.setInline(true);
        // UTC fixes how the epoch times in the records are rendered in the date label.
        qputenv("TZ", "UTC");
        tzset();
        // The site directory used in every request URL.
        settings.setObject(Value("grandhotel"), "CheckoutHotelName");
        // Counts close requests over a whole test; tests that open a check-in repeatedly reset it
        // themselves.
        QObject::connect(&detail, &CheckInDetailViewController::closeRequested, [this] { ++closes; });
    }

    /// Opens the check-in as the board does, its card photo answered.
    void open(const std::string& record, TransportResult photo = HttpAnswer{200, {}, png.toStdString()}) {
        // Queued before reload, because reload fetches the photo at once under inline dispatching.
        transport.queueResult(std::move(photo));
        detail.setReceipt(json(record));
        detail.reload();
    }
    std::optional<std::string> form(std::vector<FormField> fields) const {
        // Every expected form starts with the device id field, as the screen sends it.
        fields.insert(fields.begin(), FormField::text("A888", identity.getDeviceID()));
        return MultipartForm::encode(fields, FormStyle::Standard).body;
    }
    // The picture stored under the key the screen shows, or empty when there is none.
    QByteArray shownPicture() const { return pictures.bytes(detail.imgCC()).value_or(QByteArray()); }

    CheckInDetailViewController detail{context};
    int closes = 0;
};

TEST_F(CheckInDetailViewControllerTest, TheLabelsShowTheCheckIn) {
    open(fullCheckIn);
    EXPECT_EQ(detail.serviceID(), "1704101103");
    // 1704101103 in UTC is 09:25:03 on 1 January 2024, shown with a 12-hour clock and AM/PM.
    EXPECT_EQ(detail.lblDateTime(), "01-01-2024 09:25:03 AM");
    EXPECT_EQ(detail.lblGuestName(), "Ann Lee ; Bo Lee") << "a third name of 2 characters is left out";
    EXPECT_EQ(detail.lblAddress(), "1 Harbour Road  ,  Kelso ,  ME   04011");
    EXPECT_EQ(detail.lblPhone(), "555-0100");
    EXPECT_EQ(detail.lblEmail(), "ann@example.com");
    EXPECT_EQ(detail.lblSpecial1(), "Late arrival");
    EXPECT_EQ(detail.lblSpecial2(), "Quiet room");
    EXPECT_EQ(detail.lblSpecial3(), "");
    EXPECT_EQ(detail.lblNights(), "3");
    EXPECT_EQ(detail.lblSmoking(), "Smoking");
    EXPECT_EQ(detail.txtRoomNumber(), "1204");
    EXPECT_EQ(detail.txtStatusComment(), "Card checked");
    EXPECT_TRUE(detail.editable());

    // Status 2 marks a done check-in. Smoking 0 gives Non Smoking, and the missing fields show
    // empty.
    open(R"({"Date_Time":"1704142800","Guest_Name":"Ann Lee","smoking":"0","status":"2"})");
    EXPECT_EQ(detail.lblDateTime(), "01-01-2024 09:00:00 PM");
    // With no address fields, only the separators and spaces remain.
    EXPECT_EQ(detail.lblAddress(), "  ,   ,     ");
    EXPECT_EQ(detail.lblSmoking(), "Non Smoking");
    EXPECT_EQ(detail.txtRoomNumber(), "") << "missing: empty";
    EXPECT_EQ(detail.txtStatusComment(), "");
    EXPECT_FALSE(detail.editable()) << "a done check-in is locked";
}

TEST_F(CheckInDetailViewControllerTest, TheGuestLineAddsFurtherGuestsLongerThanTwoCharacters) {
    struct Case {
        const char* second;
        const char* third;
        const char* line;
    };
    // A further name is kept only when it is longer than two characters, so Bo is dropped while
    // Bob and Cy Day stay; empty names add nothing.
    const Case cases[] = {{"", "", "Ann Lee"},
                          {"Bo", "Cy Day", "Ann Lee ; Cy Day"},
                          {"Bob", "Cy Day", "Ann Lee ; Bob ; Cy Day"},
                          {"Zoë", "", "Ann Lee ; Zoë"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Value record = json(std::string(R"({"Guest_Name":"Ann Lee","Guest_Name2":")") + c.second +
                                  R"(","Guest_Name3":")" + c.third + R"("})");
        EXPECT_EQ(CheckInDetailViewController::guestLine(record), QString::fromUtf8(c.line));
    }
}

TEST_F(CheckInDetailViewControllerTest, TheCardPhotoIsFetchedKeptInMemoryAndReleasedOnClose) {
    open(fullCheckIn);
    // The photo comes from the site directory's image page, with the check-in id as the only field
    // after the device id.
    EXPECT_EQ(transport.lastRequest().url, "https://checkinhost.example/site/grandhotel/ipad_list_image.php");
    EXPECT_EQ(transport.lastRequest().body, form({F::text("id", "1704101103")}));
    EXPECT_EQ(shownPicture(), png);
    EXPECT_EQ(pictures.count(), 1);

    // Each answer replaces the picture: a picture shows, bytes that are no picture show nothing, a failed
    // fetch keeps what was shown.
    struct Case {
        const char* name;
        TransportResult answer;
        QByteArray shown;
    };
    const Case cases[] = {
        {"a JPEG", HttpAnswer{200, {}, jpeg.toStdString()}, jpeg},
        {"a failed fetch", TransportFailure{TransportErrorKind::TimedOut, "late"}, jpeg},
        {"an error status", HttpAnswer{404, {}, png.toStdString()}, jpeg},
        {"no picture", HttpAnswer{200, {}, "<html>gone</html>"}, {}},
        {"a PNG", HttpAnswer{200, {}, png.toStdString()}, png},
    };
    // The cases run in order on one screen, each starting from whatever the previous case left
    // shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport.queueResult(c.answer);
        detail.reload();
        EXPECT_EQ(shownPicture(), c.shown);
        EXPECT_EQ(pictures.count(), c.shown.isEmpty() ? 0 : 1) << "the replaced picture is released";
    }
    // Cancel clears the shown key and releases the stored picture.
    detail.cancel();
    EXPECT_EQ(detail.imgCC(), "");
    EXPECT_EQ(pictures.count(), 0);
}

TEST_F(CheckInDetailViewControllerTest, APhotoOfAnEarlierCheckInArrivingLateIsNotShown) {
    // With queued dispatching, requests wait until drain, so the first check-in's photo answer is
    // handled after the screen has moved to the second record.
    dispatcher.setInline(false);
    detail.setReceipt(json(fullCheckIn));
    detail.reload();
    detail.cancel();
    detail.setReceipt(json(R"({"Date_Time":"1704142800","Guest_Name":"Bo Day","status":"0"})"));
    detail.reload();
    // The picture is queued first and answers the first request, which carried the earlier
    // check-in's id.
    transport.queueAnswer(200, png.toStdString());
    transport.queueAnswer(200, "1");
    transport.queueFailure(TransportErrorKind::TimedOut);
    dispatcher.drain();
    EXPECT_EQ(transport.requests()[0].body, form({F::text("id", "1704101103")}));
    // The late picture is neither shown nor stored.
    EXPECT_EQ(detail.imgCC(), "");
    EXPECT_EQ(pictures.count(), 0);
}

TEST_F(CheckInDetailViewControllerTest, MarksAreSentWithTheIdAndCloseCancelsTheMarkBeforeTheBoardPolls) {
    open(fullCheckIn);
    // Marking posts the in-progress page with the id.
    detail.mark();
    EXPECT_EQ(transport.lastRequest().url, "https://checkinhost.example/site/grandhotel/ipad_inprogress.php");
    EXPECT_EQ(transport.lastRequest().body, form({F::text("id", "1704101103")}));
    int cancelsBeforeClose = -1;
    // Runs when the close is requested and counts the cancel posts already sent, which shows that
    // the cancel goes out before closeRequested.
    QObject::connect(&detail, &CheckInDetailViewController::closeRequested, [&] {
        const std::vector<TransportRequest> sent = transport.requests();
        cancelsBeforeClose = int(std::count_if(sent.begin(), sent.end(), [](const TransportRequest& request) {
            return request.url.ends_with("/ipad_canceledit.php");
        }));
    });
    detail.cancel();
    EXPECT_EQ(cancelsBeforeClose, 1);
    EXPECT_EQ(transport.lastRequest().url, "https://checkinhost.example/site/grandhotel/ipad_canceledit.php");
    EXPECT_EQ(transport.lastRequest().body, form({F::text("id", "1704101103")}));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(alerts.alerts().empty()) << "marks report nothing";
}

TEST_F(CheckInDetailViewControllerTest, AnUpdateSendsTheRoomAndNoteAndItsAnswerChoosesTheMessage) {
    const QString networkError = "There was a network error\n\nPlease try again.";
    const QString recordingError = "There was an error recording your response.\n\nPlease try again.";
    const QString thanks = "Thank You, update received successfully!";
    struct Case {
        const char* name;
        TransportResult answer;
        QString message;
    };
    const Case cases[] = {
        {"one", HttpAnswer{200, {}, "1"}, thanks},
        {"any other text", HttpAnswer{200, {}, "OK"}, thanks},
        {"zero", HttpAnswer{200, {}, "0"}, recordingError},
        {"error status", HttpAnswer{500, {}, "1"}, networkError},
        {"no connection", TransportFailure{TransportErrorKind::NoConnection, "refused"}, networkError},
    };
    // Update and complete send the same body and read the answer the same way; only the page
    // differs.
    for (const bool complete : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(complete ? "complete: " : "modify: ") + c.name);
            open(fullCheckIn);
            // open does not reset the counter, so it is zeroed for each case.
            closes = 0;
            detail.setTxtRoomNumber("1206");
            detail.setTxtStatusComment("Moved to a quiet room");
            transport.queueResult(c.answer);
            complete ? detail.complete() : detail.update();
            EXPECT_EQ(transport.lastRequest().url,
                      std::string("https://checkinhost.example/site/grandhotel/") +
                          (complete ? "ipad_update.php" : "ipad_modify.php"));
            EXPECT_EQ(transport.lastRequest().body,
                      form({F::text("id", "1704101103"), F::text("roomNumber", "1206"),
                            F::text("notes", "Moved to a quiet room")}));
            ASSERT_FALSE(alerts.alerts().empty());
            EXPECT_EQ(alerts.alerts().back().title, "Portiva message");
            EXPECT_EQ(alerts.alerts().back().message, c.message);
            EXPECT_EQ(alerts.alerts().back().buttons, QStringList({"OK"}));
            // The close comes 500 ms after the answer, and only after the thanks message; at 499
            // ms nothing has closed yet.
            scheduler.advance(499ms);
            EXPECT_EQ(closes, 0);
            scheduler.advance(1ms);
            EXPECT_EQ(closes, c.message == thanks ? 1 : 0);
            // After any other message the screen keeps what was typed.
            if (closes == 0) {
                EXPECT_EQ(detail.txtRoomNumber(), "1206") << "the input stays";
                EXPECT_EQ(detail.txtStatusComment(), "Moved to a quiet room");
            }
        }
    }
}

TEST_F(CheckInDetailViewControllerTest, EveryBadAnswerKeepsTheInputAndThePhotoAndShowsOneOfTheMessages) {
    // Every answer in the shared bad-answer table must leave the screen usable and show one of its
    // own messages.
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        open(fullCheckIn);
        detail.setTxtStatusComment("Typed note");
        transport.queueResult(bad.result);
        detail.update();
        EXPECT_EQ(detail.txtStatusComment(), "Typed note");
        EXPECT_EQ(shownPicture(), png);
        EXPECT_FALSE(detail.waiting());
        ASSERT_FALSE(alerts.alerts().empty());
        const QString message = alerts.alerts().back().message;
        EXPECT_TRUE(message.startsWith("There was") || message.startsWith("Thank You"))
            << message.toStdString();

        // The same bad result is now fed to a photo fetch.
        transport.queueResult(bad.result);
        detail.reload();
        // No exchange, an error status, or a body above the picture size limit counts as a failed
        // fetch, which keeps the photo. Any other answer is one that is not a picture, and it
        // clears the photo.
        const bool failed = !bad.result || bad.result.value().status >= 400 ||
                            bad.result.value().body.size() > AnswerLimits::picture;
        if (failed)
            EXPECT_EQ(shownPicture(), png) << "a failed fetch keeps the photo";
        else
            EXPECT_EQ(detail.imgCC(), "") << "an answer that is no picture shows none";
    }
}

TEST_F(CheckInDetailViewControllerTest, ADoneCheckInSendsNoUpdate) {
    open(R"({"Date_Time":"1704142800","status":"2"})");
    // Counted after open, so the photo fetch is already included.
    const std::size_t before = transport.requestCount();
    detail.update();
    detail.complete();
    EXPECT_EQ(transport.requestCount(), before);
}

TEST_F(CheckInDetailViewControllerTest, ASiteDirectoryThatIsNoSinglePathSegmentIsNeverUsed) {
    // "../admin" is not a single path segment, so no request goes out at all, not even the photo
    // fetch or the mark, and a single network-error alert is raised.
    settings.setObject(Value("../admin"), "CheckoutHotelName");
    detail.setReceipt(json(fullCheckIn));
    detail.reload();
    detail.mark();
    detail.update();
    EXPECT_EQ(transport.requestCount(), 0u);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts()[0].message, "There was a network error\n\nPlease try again.");
}

} // namespace
} // namespace hallwise
