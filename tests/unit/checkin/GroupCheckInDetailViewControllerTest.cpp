/*
 * Tests the group check-in detail screen against the shared screen fixture's scripted transport,
 * camera, picture store, alerts and scheduler. Each test opens the detail with a receipt whose
 * status string decides several things: which host pages are asked for on opening and on closing,
 * whether the fields are editable, and whether the camera buttons show. Photos come from the
 * host's image page or from the fake camera. They are checked by reading the bytes back from the
 * picture store under the address the detail exposes. Updates are checked by their exact multipart
 * body, the alert text, and the close signal that follows after a 500 ms delay on the scheduler.
 */
#include "checkin/GroupCheckInDetailViewController.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "forms/MultipartForm.h"

#include "TestValues.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

using test::json;
using F = FormField;

// The three photos differ in their fourth byte and trailing text, so each comparison tells which
// one reached the screen. The placeholder is what the detail's factory hands out for a photo that
// was never taken.
const QByteArray cardPhoto = QByteArray("\xff\xd8\xff\xe0", 4) + "the card";
const QByteArray documentPhoto = QByteArray("\xff\xd8\xff\xe1", 4) + "the passport";
const QByteArray placeholder = QByteArray("\xff\xd8\xff\xdb", 4) + "the placeholder";

// Only the status varies between receipts. Its Date_Time value reappears as the detail's serviceID
// and as the "id" field of every form the detail sends.
std::string groupCheckIn(const char* status) {
    return std::string(
               R"({"Date_Time":"1704101103","Guest_Name":"Ann Lee","firstname":"Ann","lastname":"Lee",)") +
           R"("roomNumber":"1204","status":")" + status + R"("})";
}

struct GroupCheckInDetailViewControllerTest : ::testing::Test, test::ScreenFixture {
    GroupCheckInDetailViewControllerTest() {
        // Inline dispatch finishes each background post inside the call that starts it, so
        // expectations can follow each action directly. The waiting-cover test turns this off.
        dispatcher.setInline(true);
        // The hotel name becomes the site path segment of every host page, as the expected URLs
        // show.
        settings.setObject(Value("grandhotel"), "CheckoutHotelName");
        camera.nextPhoto = cardPhoto;
        // Counting closeRequested lets tests see whether cancel or a successful update closed the
        // detail.
        QObject::connect(&detail, &GroupCheckInDetailViewController::closeRequested, [this] { ++closes; });
    }

    // setReceipt alone sends nothing; reload is what reads the status and asks the host.
    void open(const char* status) {
        detail.setReceipt(json(groupCheckIn(status)));
        detail.reload();
    }
    // Every host form begins with the device ID under A888, so the expected body is built the same
    // way and compared whole. The fields are taken by value, so the insert leaves the caller's
    // list alone.
    std::optional<std::string> form(std::vector<FormField> fields) const {
        fields.insert(fields.begin(), FormField::text("A888", identity.getDeviceID()));
        return MultipartForm::encode(fields, FormStyle::Standard).body;
    }
    /// The pages asked since `from`, by their last path segment.
    QStringList pages(std::size_t from = 0) const {
        // Cutting each URL after its last slash keeps comparisons to page names. The `from` index
        // skips requests made before a given point, because the transport keeps every request for
        // the whole test.
        QStringList names;
        const std::vector<TransportRequest> sent = transport.requests();
        for (std::size_t i = from; i < sent.size(); ++i)
            names << QString::fromStdString(sent[i].url.substr(sent[i].url.rfind('/') + 1));
        return names;
    }
    // An address with no stored bytes reads as an empty array, so a missing picture never equals
    // any of the photos.
    QByteArray shown(const QString& address) const { return pictures.bytes(address).value_or(QByteArray()); }

    GroupCheckInDetailViewController detail{context, [] { return placeholder; }};
    int closes = 0;
};

// Status 0 marks the check-in in progress and cancels the edit on close. Status 1 asks nothing on
// opening. Statuses 3 and 2 both fetch two photos; 3 closes without a page, while 2 is read-only
// yet still cancels the edit.
TEST_F(GroupCheckInDetailViewControllerTest, EachStatusOpensAsTheHostHoldsIt) {
    struct Case {
        const char* status;
        QStringList pagesOnOpening;
        bool editable;
        QStringList pagesOnClose;
    };
    const Case cases[] = {
        {"0", {"ipad_group_inprogress.php"}, true, {"ipad_group_canceledit.php"}},
        {"1", {}, true, {"ipad_group_canceledit.php"}},
        {"3", {"ipad_group_list_image.php", "ipad_group_list_image.php"}, true, {}},
        {"2",
         {"ipad_group_list_image.php", "ipad_group_list_image.php"},
         false,
         {"ipad_group_canceledit.php"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Counting requests before each open keeps one case's pages apart from those of earlier
        // iterations.
        std::size_t before = transport.requestCount();
        open(c.status);
        EXPECT_EQ(pages(before), c.pagesOnOpening);
        EXPECT_EQ(detail.serviceID(), "1704101103");
        EXPECT_EQ(detail.txtFirstName(), "Ann");
        EXPECT_EQ(detail.txtLastName(), "Lee");
        EXPECT_EQ(detail.txtRoomNumber(), "1204");
        EXPECT_EQ(detail.editable(), c.editable);
        // The camera buttons follow editability here only because the fixture's camera is
        // available.
        EXPECT_EQ(detail.cameraShown(), c.editable);
        before = transport.requestCount();
        closes = 0;
        detail.cancel();
        EXPECT_EQ(pages(before), c.pagesOnClose);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(GroupCheckInDetailViewControllerTest, ThePhotosTheHostHoldsAreFetchedByType) {
    // Answers are consumed in order, so the card photo answers the "cc" fetch and the document
    // photo the "id" fetch.
    transport.queueAnswer(200, cardPhoto.toStdString());
    transport.queueAnswer(200, documentPhoto.toStdString());
    open("3");
    const std::vector<TransportRequest> sent = transport.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, "https://checkinhost.example/site/grandhotel/ipad_group_list_image.php");
    EXPECT_EQ(sent[0].body, form({F::text("id", "1704101103"), F::text("type", "cc")}));
    EXPECT_EQ(sent[1].body, form({F::text("id", "1704101103"), F::text("type", "id")}));
    EXPECT_EQ(shown(detail.imgCC()), cardPhoto);
    EXPECT_EQ(shown(detail.imgID()), documentPhoto);

    detail.cancel();
    EXPECT_EQ(detail.imgCC(), "");
    EXPECT_EQ(detail.imgID(), "");
    // Cancel clears both addresses and removes the stored bytes, leaving the picture store empty.
    EXPECT_EQ(pictures.count(), 0) << "the photos leave memory with the detail";
}

TEST_F(GroupCheckInDetailViewControllerTest, AFailedOrWrongFetchLeavesThePlaceholder) {
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        // Each bad answer is queued twice, once per photo fetch, because status 2 fetches both
        // types.
        transport.queueResult(bad.result);
        transport.queueResult(bad.result);
        open("2");
        EXPECT_EQ(detail.imgCC(), "");
        EXPECT_EQ(detail.imgID(), "");
        EXPECT_EQ(pictures.count(), 0);
    }
}

// Tag 330 is the card button and 331 the document button. Each takes its picture with the camera
// anchored at its own button, and the two anchors differ only in x.
TEST_F(GroupCheckInDetailViewControllerTest, EachCameraButtonTakesItsPhotoPointingAtItsButton) {
    open("1");
    detail.showCamera(330);
    EXPECT_EQ(camera.lastAnchor(), QRectF(651, 459, 120, 36));
    EXPECT_EQ(detail.gImagePicker(), 330);
    EXPECT_EQ(shown(detail.imgCC()), cardPhoto);
    EXPECT_EQ(detail.imgID(), "");

    camera.nextPhoto = documentPhoto;
    detail.showCamera(331);
    EXPECT_EQ(camera.lastAnchor(), QRectF(366, 459, 120, 36));
    EXPECT_EQ(shown(detail.imgID()), documentPhoto);
    EXPECT_EQ(shown(detail.imgCC()), cardPhoto);

    // A nullopt photo stands for a viewfinder closed without a picture.
    camera.nextPhoto = std::nullopt;
    detail.showCamera(330);
    EXPECT_EQ(shown(detail.imgCC()), cardPhoto) << "a cancelled viewfinder changes nothing";
    detail.showCamera(332);
    // Three takes: 330, 331 and the cancelled 330. Tag 332 adds none.
    EXPECT_EQ(camera.takenCount(), 3) << "another tag opens no camera";
    // Two pictures are stored: the cancelled take stored nothing and did not remove the card
    // photo.
    EXPECT_EQ(pictures.count(), 2);
}

TEST_F(GroupCheckInDetailViewControllerTest, WithoutACameraTheButtonsAreHiddenAndOpenNothing) {
    camera.available = false;
    open("1");
    EXPECT_FALSE(detail.cameraShown());
    detail.showCamera(330);
    EXPECT_EQ(camera.takenCount(), 0);
}

TEST_F(GroupCheckInDetailViewControllerTest, APhotoTakenAfterTheDetailClosedIsDropped) {
    // The camera holds its answer until deliver, so the detail can be cancelled while a take is
    // out. Deliver returning true shows the take was still pending.
    camera.answersAtOnce = false;
    open("1");
    detail.showCamera(330);
    detail.cancel();
    ASSERT_TRUE(camera.deliver(cardPhoto));
    EXPECT_EQ(detail.imgCC(), "");
    EXPECT_EQ(pictures.count(), 0);
}

TEST_F(GroupCheckInDetailViewControllerTest, AnUpdateSendsTheNamesAndBothPhotosAndOnlyOneIsSuccess) {
    const QString networkError = "There was a network error\n\nPlease try again.";
    const QString recordingError = "There was an error recording your response.\n\nPlease try again.";
    const QString thanks = "Thank You, update received successfully!";
    struct Case {
        const char* name;
        TransportResult answer;
        QString message;
    };
    // Only status 200 with a body of exactly "1" thanks the user. Any other 200 body is a
    // recording error, while an error status or a transport failure is a network error, even with
    // "1" as the body.
    const Case cases[] = {
        {"one", HttpAnswer{200, {}, "1"}, thanks},
        {"zero", HttpAnswer{200, {}, "0"}, recordingError},
        {"any other text", HttpAnswer{200, {}, "OK"}, recordingError},
        {"error status", HttpAnswer{503, {}, "1"}, networkError},
        {"no connection", TransportFailure{TransportErrorKind::NoConnection, "refused"}, networkError},
    };
    // Both send paths share one table; only the page differs, update.php for complete and
    // modify.php for update.
    for (const bool complete : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(complete ? "complete: " : "modify: ") + c.name);
            open("1");
            closes = 0;
            detail.setTxtFirstName("Anna");
            // Only the card photo is taken, so the body must carry the placeholder under
            // theFileID.
            detail.showCamera(330);
            const std::size_t before = transport.requestCount();
            transport.queueResult(c.answer);
            complete ? detail.complete() : detail.update();
            ASSERT_EQ(transport.requestCount() - before, 1u);
            EXPECT_EQ(transport.lastRequest().url,
                      std::string("https://checkinhost.example/site/grandhotel/") +
                          (complete ? "ipad_group_update.php" : "ipad_group_modify.php"));
            EXPECT_EQ(
                transport.lastRequest().body,
                form({F::text("id", "1704101103"), F::text("firstname", "Anna"), F::text("lastname", "Lee"),
                      F::file("theFileCC", "cc.jpg", cardPhoto.toStdString()),
                      F::file("theFileID", "id.jpg", placeholder.toStdString())}))
                << "the photo taken, and the placeholder for the one not taken";
            ASSERT_FALSE(alerts.alerts().empty());
            EXPECT_EQ(alerts.alerts().back().title, "Portiva message");
            EXPECT_EQ(alerts.alerts().back().message, c.message);
            EXPECT_FALSE(detail.waiting());
            // Advancing 499 ms and then 1 ms pins the close delay at exactly 500 ms after the
            // alert, and it applies only to the thanks.
            scheduler.advance(499ms);
            EXPECT_EQ(closes, 0);
            scheduler.advance(1ms);
            EXPECT_EQ(closes, c.message == thanks ? 1 : 0);
            if (closes == 0) {
                EXPECT_EQ(detail.txtFirstName(), "Anna") << "the input stays";
                EXPECT_EQ(shown(detail.imgCC()), cardPhoto) << "and the photo";
            }
        }
    }
}

TEST_F(GroupCheckInDetailViewControllerTest, TheScreenIsCoveredWhileAnUpdateIsOut) {
    // With dispatch queued, the update stays out until drain, which lets the test act while the
    // screen is covered.
    dispatcher.setInline(false);
    open("1");
    dispatcher.drain();
    detail.update();
    EXPECT_TRUE(detail.waiting());
    // A second update, a cancel and a camera tap are all ignored while waiting: no second post, no
    // close, no take.
    detail.update();
    detail.cancel();
    detail.showCamera(330);
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1) << "nothing more is sent meanwhile";
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(camera.takenCount(), 0);
    // The answer is queued only now, so the one post gets "0". Waiting clears even on that
    // failure.
    transport.queueAnswer(200, "0");
    dispatcher.drain();
    EXPECT_FALSE(detail.waiting());
}

TEST_F(GroupCheckInDetailViewControllerTest, ADoneCheckInSendsNoUpdate) {
    // Status 2 opens read-only, and neither send path posts anything.
    open("2");
    const std::size_t before = transport.requestCount();
    detail.update();
    detail.complete();
    EXPECT_EQ(transport.requestCount(), before);
}

} // namespace
} // namespace hallwise
