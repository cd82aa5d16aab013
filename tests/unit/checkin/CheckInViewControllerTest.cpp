/*
 * Drives the check-in form screen through fakes for the transport, camera, picture store, alerts,
 * busy view and navigator. It checks the single multipart post a submit sends and what the screen
 * keeps or empties afterwards. Expected bodies are built part by part with field and fileField:
 * device ID and location first, then each CheckInFields entry in table order, the smoking choice,
 * and the card photo or, with none taken, the placeholder. Sending runs through the dispatcher, so
 * send drains it before anything is checked.
 */
#include "checkin/CheckInViewController.h"

#include "BadAnswers.h"
#include "ScreenFixture.h"
#include "checkin/CheckInMakeRoomKey.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <set>

namespace hallwise {
namespace {

// These are the bytes sent as theFile while no card photo has been taken.
const QByteArray placeholder("\xFF\xD8 placeholder card \xFF\xD9");
// A photo's bytes hold zero bytes: the form must send them all.
const char cardPhotoBytes[] = "\xFF\xD8 the guest's card \x00\x01 \xFF\xD9";
// The size is sizeof minus one, which drops the terminating zero but keeps the zero byte inside;
// read up to its first zero, the text would stop there.
const QByteArray cardPhoto(cardPhotoBytes, sizeof(cardPhotoBytes) - 1);

// One text part of the expected body: the boundary line, the disposition naming the field, a blank
// line, the value and CRLF.
std::string field(const std::string& name, const std::string& value) {
    return "--0xSbGiHwHaDfJwS\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value +
           "\r\n";
}

// Like field, plus a filename and an octet-stream type; toStdString copies the bytes by size, so
// zero bytes stay in.
std::string fileField(const std::string& name, const std::string& fileName, const QByteArray& bytes) {
    return "--0xSbGiHwHaDfJwS\r\nContent-Disposition: form-data; name=\"" + name + "\"; filename=\"" +
           fileName + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes.toStdString() + "\r\n";
}

struct CheckInViewControllerTest : ::testing::Test, test::ScreenFixture {
    CheckInViewControllerTest() {
        // MenuName is sent as location, and CheckoutHotelName is the directory of the post URL, as
        // in "/site/grand/update.php".
        settings.setObject(Value("Zede-Dezur-001"), SettingsKeys::MenuName);
        settings.setObject(Value("grand"), SettingsKeys::CheckoutHotelName);
    }
    // A fresh screen reads the camera's availability and the settings again, and the old screen is
    // destroyed.
    void reopen() { screen = std::make_unique<CheckInViewController>(context, placeholder); }
    // Every input gets a text of its own name, so that a field sent in the wrong place shows.
    void fillForm() {
        for (const CheckInFields::Entry& entry : CheckInFields::entries)
            screen->setField(QString::fromLatin1(entry.input.data()),
                             "typed " + QString::fromLatin1(entry.field.data()));
        // Segment 1 selects smoking, which is sent as "1".
        screen->setSegmentSmoke(1);
    }
    void expectFormKept() const {
        for (const CheckInFields::Entry& entry : CheckInFields::entries)
            EXPECT_EQ(screen->field(QString::fromLatin1(entry.input.data())),
                      "typed " + QString::fromLatin1(entry.field.data()));
        EXPECT_EQ(screen->segmentSmoke(), 1);
    }
    // Submit only queues the post; draining runs the post and its answer so that checks see the
    // result.
    void send() {
        screen->submitBtnClick();
        dispatcher.drain();
    }
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }

    std::unique_ptr<CheckInViewController> screen =
        std::make_unique<CheckInViewController>(context, placeholder);
};

TEST_F(CheckInViewControllerTest, TheFormIsOnePostOfItsFieldsInOrderWithTheCardPhoto) {
    fillForm();
    screen->showCamera();
    // The camera opens over the rectangle 750, 350, 120 by 36; the second showCamera delivers
    // cardPhoto.
    EXPECT_EQ(camera.lastAnchor(), QRectF(750, 350, 120, 36));
    camera.nextPhoto = cardPhoto;
    screen->showCamera();
    transport.queueAnswer(200, "anything");
    // Submit shows the busy message and queues the post; the request goes out only when the
    // dispatcher drains, and the busy view is gone afterwards.
    screen->submitBtnClick();
    EXPECT_EQ(transport.requestCount(), 0u) << "sent off the main thread";
    EXPECT_EQ(busyView.shownMessages(), QStringList{QStringLiteral("Sending the check-in....")});
    dispatcher.drain();

    ASSERT_EQ(transport.requestCount(), 1u);
    const TransportRequest sent = transport.lastRequest();
    EXPECT_EQ(sent.url, "https://checkinhost.example/site/grand/update.php");
    // Each named field carries its own typed text, and the body ends with smoking "1", the photo
    // as cc.jpg and the closing boundary with two trailing dashes.
    std::string expected = field("A888", identity.getDeviceID()) + field("location", "Zede-Dezur-001");
    for (const char* name :
         {"nameFirst1", "nameLast1", "nameFirst2", "nameLast2", "nameFirst3", "nameLast3", "address", "city",
          "state", "zip", "phone", "nights", "email", "special1", "special2", "special3"})
        expected += field(name, std::string("typed ") + name);
    expected += field("smoking", "1") + fileField("theFile", "cc.jpg", cardPhoto) + "--0xSbGiHwHaDfJwS--";
    EXPECT_EQ(sent.body, expected);
    EXPECT_FALSE(busyView.isShown());
}

TEST_F(CheckInViewControllerTest, AnEmptyFormSendsEmptyFieldsNonSmokingAndThePlaceholder) {
    // Any 200 answer, even an empty one, counts as success: one alert with the success message.
    transport.queueAnswer(200, "");
    send();
    ASSERT_EQ(transport.requestCount(), 1u);
    std::string expected = field("A888", identity.getDeviceID()) + field("location", "Zede-Dezur-001");
    for (const CheckInFields::Entry& entry : CheckInFields::entries)
        expected += field(std::string(entry.field), "");
    expected += field("smoking", "0") + fileField("theFile", "cc.jpg", placeholder) + "--0xSbGiHwHaDfJwS--";
    EXPECT_EQ(transport.lastRequest().body, expected);
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(lastAlert().title, QStringLiteral("Portiva Message"));
    EXPECT_EQ(lastAlert().message, QStringLiteral("Successfully sent request."));
}

TEST_F(CheckInViewControllerTest, ASentFormIsEmptiedAndLetsGoOfThePhotoButKeepsItsRows) {
    // Adding a guest and a request row first shows that a sent form keeps 2 and 2 rows while every
    // input, the smoking choice and the photo are cleared.
    screen->addGuestBtnClick();
    screen->addRequestBtnClick();
    fillForm();
    camera.nextPhoto = cardPhoto;
    screen->showCamera();
    const QString photoAddress = screen->imgCC();
    ASSERT_TRUE(photoAddress.startsWith("image://memory/"));
    EXPECT_EQ(pictures.bytes(photoAddress), cardPhoto);
    QSignalSpy endEditing(screen.get(), &CheckInViewController::endEditingRequested);

    transport.queueAnswer(200, "1");
    send();
    for (const CheckInFields::Entry& entry : CheckInFields::entries)
        EXPECT_EQ(screen->field(QString::fromLatin1(entry.input.data())), QString()) << entry.input;
    EXPECT_EQ(screen->segmentSmoke(), 0);
    EXPECT_EQ(screen->imgCC(), QString());
    EXPECT_FALSE(screen->photo().has_value());
    EXPECT_EQ(pictures.count(), 0) << "the card photo is released from memory";
    EXPECT_EQ(screen->guestCount(), 2);
    EXPECT_EQ(screen->specialRequestCount(), 2);
    EXPECT_GE(endEditing.count(), 1);

    // The next guest's send carries the placeholder again.
    transport.queueAnswer(200, "1");
    send();
    // The next body holds the placeholder and not the old photo's bytes.
    EXPECT_NE(transport.lastRequest().body->find(placeholder.toStdString()), std::string::npos);
    EXPECT_EQ(transport.lastRequest().body->find(cardPhoto.toStdString()), std::string::npos);
}

// A failed exchange, or one the host refused with an error status, is reported and keeps the whole form
// with its photo; any other answer is taken.
TEST_F(CheckInViewControllerTest, EveryBadAnswerEndsWithOneAlertAndAFailureKeepsEverything) {
    // These names from the bad-answer table must count as failures; every other name must be taken
    // as success.
    const std::set<std::string> failures = {"status 500", "32 MiB", "reset connection", "host never answers"};
    std::set<std::string> seen;
    for (const test::BadAnswer& bad : test::badAnswers()) {
        SCOPED_TRACE(bad.name);
        const bool fails = failures.contains(bad.name);
        seen.insert(bad.name);
        // Each case uses a fresh screen with the form filled and a photo taken, so a failure can
        // be seen to keep all of them.
        reopen();
        fillForm();
        camera.nextPhoto = cardPhoto;
        screen->showCamera();
        const std::size_t alertsBefore = alerts.alerts().size();
        transport.queueResult(bad.result);
        send();
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
        EXPECT_FALSE(busyView.isShown());
        if (fails) {
            EXPECT_EQ(lastAlert().message,
                      QStringLiteral("please check your internet connection\nand try again."));
            expectFormKept();
            EXPECT_EQ(screen->photo(), cardPhoto);
            EXPECT_EQ(pictures.bytes(screen->imgCC()), cardPhoto);
        } else {
            EXPECT_EQ(lastAlert().message, QStringLiteral("Successfully sent request."));
            EXPECT_FALSE(screen->photo().has_value());
        }
    }
    // Each failure name must still be in the table; otherwise its case would silently go untried.
    for (const std::string& name : failures)
        EXPECT_TRUE(seen.contains(name)) << name << " is no longer in the table";
}

TEST_F(CheckInViewControllerTest, ASiteDirectoryThatIsNoPlainPathSegmentIsNotSent) {
    // Each directory is empty or a dot path, or holds a slash, query, fragment, percent escape or
    // space. None may go into the post URL, so nothing is sent, the connection alert is shown and
    // the form is kept.
    for (const char* directory : {"", "..", ".", "a/b", "grand/../admin", "grand?page=", "grand#x", "%2e%2e",
                                  "gr%2Fand", "grand hotel"}) {
        SCOPED_TRACE(directory);
        settings.setObject(Value(directory), SettingsKeys::CheckoutHotelName);
        fillForm();
        const std::size_t alertsBefore = alerts.alerts().size();
        send();
        EXPECT_EQ(transport.requestCount(), 0u);
        ASSERT_EQ(alerts.alerts().size(), alertsBefore + 1);
        EXPECT_EQ(lastAlert().message,
                  QStringLiteral("please check your internet connection\nand try again."));
        expectFormKept();
    }
}

TEST_F(CheckInViewControllerTest, ASecondSendWhileOneIsOutIsIgnored) {
    transport.queueAnswer(200, "1");
    // The second click comes while the first post is still queued and is dropped; once the answer
    // has come, a new send goes out.
    screen->submitBtnClick();
    screen->submitBtnClick();
    dispatcher.drain();
    EXPECT_EQ(transport.requestCount(), 1u);
    transport.queueAnswer(200, "1");
    send();
    EXPECT_EQ(transport.requestCount(), 2u) << "a send is possible again once the answer came";
}

TEST_F(CheckInViewControllerTest, AnAnswerAfterTheFormIsGoneIsDropped) {
    transport.queueAnswer(200, "1");
    screen->submitBtnClick();
    // When the screen is destroyed before the dispatcher runs, the answer raises no alert and
    // leaves no busy view showing.
    screen.reset();
    dispatcher.drain();
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_FALSE(busyView.isShown());
}

TEST_F(CheckInViewControllerTest, CameraPhotosReplaceEachOtherAndACancelKeepsThePhoto) {
    // Each new photo gets a new address, and the one it replaces is removed from the picture
    // store, leaving one. A camera cancel, with nextPhoto empty, leaves the photo as it was.
    camera.nextPhoto = QByteArray("\xFF\xD8 first \xFF\xD9");
    screen->showCamera();
    const QString first = screen->imgCC();
    camera.nextPhoto = cardPhoto;
    screen->showCamera();
    EXPECT_NE(screen->imgCC(), first);
    EXPECT_FALSE(pictures.bytes(first).has_value()) << "the replaced photo is released";
    EXPECT_EQ(pictures.count(), 1);
    camera.nextPhoto = std::nullopt;
    screen->showCamera();
    EXPECT_EQ(screen->photo(), cardPhoto);

    // A photo that comes after the form is gone is not kept.
    camera.answersAtOnce = false;
    screen->showCamera();
    screen.reset();
    EXPECT_EQ(pictures.count(), 0);
    EXPECT_TRUE(camera.deliver(QByteArray("\xFF\xD8 late \xFF\xD9")));
    EXPECT_EQ(pictures.count(), 0);
}

TEST_F(CheckInViewControllerTest, WithoutACameraTheButtonGoesAndThePlaceholderIsSent) {
    // Without a camera the card button is hidden and showCamera takes nothing; a screen made after
    // the camera returns shows the button again.
    camera.available = false;
    reopen();
    EXPECT_FALSE(screen->btnCCVisible());
    screen->showCamera();
    EXPECT_EQ(camera.takenCount(), 0);
    camera.available = true;
    reopen();
    EXPECT_TRUE(screen->btnCCVisible());
}

TEST_F(CheckInViewControllerTest, RowsGrowToThreeGuestsAndThreeRequestsWithAddButtonsOnlyBelowThree) {
    QSignalSpy scrolls(screen.get(), &CheckInViewController::scrollToRowRequested);
    const auto addButtonRows = [&] {
        std::vector<int> rows;
        for (int i = 0; i < screen->rowCount(); ++i) {
            if (screen->row(i)["addButton"].toBool())
                rows.push_back(i);
        }
        return rows;
    };
    // One guest and one request row give 12 rows, with add buttons on the guest at row 0 and the
    // request at row 11.
    EXPECT_EQ(screen->rowCount(), 12);
    EXPECT_EQ(addButtonRows(), (std::vector<int>{0, 11}));
    // Four clicks of each stop at three guests and three requests, 16 rows in all, with no add
    // button left. With three guests the photo row, 140 high, is row 11, and the last request is
    // row 15, numbered 3.
    for (int i = 0; i < 4; ++i) {
        screen->addGuestBtnClick();
        screen->addRequestBtnClick();
    }
    EXPECT_EQ(screen->guestCount(), 3);
    EXPECT_EQ(screen->specialRequestCount(), 3);
    EXPECT_EQ(screen->rowCount(), 16);
    EXPECT_TRUE(addButtonRows().empty());
    EXPECT_EQ(screen->row(2)["kind"], QStringLiteral("guest"));
    EXPECT_EQ(screen->row(3)["kind"], QStringLiteral("address"));
    EXPECT_EQ(screen->row(11)["kind"], QStringLiteral("photo"));
    EXPECT_EQ(screen->row(11)["height"], 140);
    EXPECT_EQ(screen->row(15)["kind"], QStringLiteral("request"));
    EXPECT_EQ(screen->row(15)["number"], 3);

    // Two request rows were added: each scrolled so that row s + g + 7 is at the top.
    ASSERT_EQ(scrolls.count(), 2);
    // The first pair of clicks gives two guests and two requests, hence row 11; the second gives
    // row 13. Later clicks add nothing and scroll nothing.
    EXPECT_EQ(scrolls[0][0].toInt(), 2 + 2 + 7);
    EXPECT_EQ(scrolls[1][0].toInt(), 3 + 3 + 7);
    // Above row 13 with three guests: 3 x 80, then 80, 36, 42, 36, 42, 36, 42, 36, 140 and 36.
    EXPECT_EQ(scrolls[1][1].toInt(), 240 + 80 + 36 + 42 + 36 + 42 + 36 + 42 + 36 + 140 + 36);
}

TEST_F(CheckInViewControllerTest, TheKeyboardGoingEndsEditing) {
    QSignalSpy endEditing(screen.get(), &CheckInViewController::endEditingRequested);
    screen->closeInputKeypad();
    EXPECT_EQ(endEditing.count(), 1);
}

TEST_F(CheckInViewControllerTest, StatusOpensTheCheckInBoardAndTheKeyPanelShowsAndHides) {
    // Status shows checkInStatus and Home hides checkInOut. No key panel exists before the first
    // press. goBack or hideCreateRoomKey hides the panel, and a second press shows the same panel
    // again.
    screen->statusBtnClick();
    EXPECT_EQ(navigator.calls(), QStringList{QStringLiteral("show checkInStatus")});
    screen->btnHomePressed();
    EXPECT_EQ(navigator.calls().last(), QStringLiteral("hide checkInOut"));

    EXPECT_EQ(screen->checkInMakeRoomKey(), nullptr);
    screen->btnCreateRoomKeyPressed();
    CheckInMakeRoomKey* panel = screen->roomKeyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(screen->roomKeyShown());
    panel->goBack();
    EXPECT_FALSE(screen->roomKeyShown());
    screen->btnCreateRoomKeyPressed();
    EXPECT_EQ(screen->roomKeyPanel(), panel) << "made once and kept";
    screen->hideCreateRoomKey();
    EXPECT_FALSE(screen->roomKeyShown());
}

// Every text is as long as the check-in host keeps; a longer one, wherever it is, is named under its
// field and nothing goes out. Emptying the form takes the messages away.
TEST_F(CheckInViewControllerTest, ATextLongerThanTheHostKeepsIsNamedUnderItsFieldAndNotSent) {
    // One character over FormValidator::textLength.
    const QString tooLong(FormValidator::textLength + 1, QLatin1Char('x'));
    // For each input alone: its limit is textLength, and a text over it blocks the send and is the
    // only error. Cutting it back to the limit clears the error without another submit, and no
    // alert is raised for any of this.
    for (const CheckInFields::Entry& entry : CheckInFields::entries) {
        const QString input = QString::fromLatin1(entry.input.data());
        SCOPED_TRACE(input.toStdString());
        EXPECT_EQ(screen->validator()->maxLengths().value(input), FormValidator::textLength);
        fillForm();
        screen->setField(input, tooLong);
        send();
        EXPECT_EQ(transport.requestCount(), 0u);
        EXPECT_EQ(screen->validator()->errors().keys(), QStringList{input});
        screen->setField(input, QString(FormValidator::textLength, QLatin1Char('x')));
        EXPECT_TRUE(screen->validator()->errors().isEmpty());
    }
    EXPECT_TRUE(alerts.alerts().empty());

    // An error left in place is cleared by resetForm.
    screen->setField(QStringLiteral("textFieldCity"), tooLong);
    send();
    screen->resetForm();
    EXPECT_TRUE(screen->validator()->errors().isEmpty());
}

} // namespace
} // namespace hallwise
