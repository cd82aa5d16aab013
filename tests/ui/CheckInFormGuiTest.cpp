// The guest's check-in form, the group check-in form and the room key card panel on a whole kiosk against
// the simulator, driven through their QML, with the picture-file camera: a check-in with its card photo
// reaches the simulator, which serves the photo back; a group check-in arrives; a key card is written and
// erased on the simulated encoder and its failures show their texts; with the simulator stopped each form
// shows its failure and keeps what was typed. No QML warning on the way.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "checkin/CheckInMakeRoomKey.h"
#include "checkin/CheckInPlaceholder.h"
#include "checkin/CheckInViewController.h"
#include "checkin/GroupCheckInViewController.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/ServerConnection.h"
#include "screens/ScreenContext.h"
#include "settings/ApplicationIdentity.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "json/JsonConvenience.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <optional>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

// Returns the string under the key, or an empty string when the field is missing or holds no
// string, so a comparison against an expected name simply fails instead of dereferencing null.
std::string textOf(const Value& record, std::string_view key) {
    const std::string* text = record[key].asString();
    return text ? *text : std::string();
}

// Test-only registrations: the front desk embeds these forms; here each is opened on its own.
constexpr const char* checkInForm = "checkInFormTest";
// Both names are used three ways: at registration in SetUp, with showScreen, and with shownScreen.
// They must match for the form to open.
constexpr const char* groupForm = "groupCheckInFormTest";

class CheckInFormGuiTest : public KioskOnSimulator {
protected:
    // Runs before SetUp, so cameraPicture already points at the 2400x1500 JPEG when the base SetUp
    // runs. The photo is later expected as 1600x1000, the same 1.6 ratio scaled down.
    CheckInFormGuiTest() {
        QImage card(2400, 1500, QImage::Format_RGB32);
        card.fill(QColor(30, 60, 120));
        const QString path = pictureDir.filePath("card.jpg");
        EXPECT_TRUE(card.save(path, "jpeg"));
        cameraPicture = path;
    }

    void SetUp() override {
        // When the base SetUp fails fatally, kiosk or main may be unusable, so the fixture stops
        // here rather than touching them.
        KioskOnSimulator::SetUp();
        if (HasFatalFailure())
            return;
        KioskContext& c = kiosk->context();
        // The optional lets the context be built only after the kiosk exists. The controllers get
        // *context by reference through this, so it must live as long as the fixture, which it
        // does as a member.
        context.emplace(ScreenContext{c.settings(), c.identity(), c.connection(), c.scheduler(),
                                      c.dispatcher(), kiosk->alerts(), kiosk->busyView(), c.content(),
                                      main->featureScreens(), kiosk->camera(), kiosk->pictures()});
        // The placeholder is computed once and copied into the factory. An empty one would leave
        // the check-in form without its default picture, so the test stops.
        const QByteArray placeholder = CheckInPlaceholder::jpeg(c.bundle(), c.codec());
        ASSERT_FALSE(placeholder.isEmpty());
        // Each call of the factory makes a new controller over the same shared context.
        main->registerFeatureScreen(formScreen(checkInForm, "checkin/CheckInView", [this, placeholder] {
            return std::make_unique<CheckInViewController>(*context, placeholder);
        }));
        main->registerFeatureScreen(formScreen(groupForm, "checkin/GroupCheckInView", [this] {
            return std::make_unique<GroupCheckInViewController>(*context);
        }));
    }

    // Adapts a factory that takes no argument to makeController, which takes a Value; the Value is
    // ignored.
    static FeatureScreen formScreen(const char* name, const char* file,
                                    std::function<std::unique_ptr<QObject>()> make) {
        FeatureScreen screen;
        screen.name = QString::fromLatin1(name);
        screen.interfaceFile = QString::fromLatin1(file);
        screen.makeController = [make = std::move(make)](const Value&) { return make(); };
        return screen;
    }

    // Answers the alert in front after checking its title and message.
    void expectAlert(const QString& message) {
        // ASSERT inside this void helper only leaves the helper. choose(0) answers with the first
        // button, so the next alert can be awaited.
        QmlAlerts& alerts = kiosk->alerts();
        ASSERT_TRUE(processEventsUntil([&] { return alerts.shown(); }, 30s)) << message.toStdString();
        EXPECT_EQ(alerts.title(), QStringLiteral("Portiva Message"));
        EXPECT_EQ(alerts.message(), message);
        alerts.choose(0);
    }

    // The simulator's check-ins of the demo site, newest first.
    Array checkIns(const Endpoint& list) {
        // Posts the kiosk's device ID under "A888" plus the menu name, or empty when none. A
        // failed post, an unparsable reply or a non-array reply all yield an empty array, so
        // callers see no records rather than an error.
        const ServerConnection& connection = kiosk->context().connection();
        const auto answer = connection.post(
            list, {FormField::text("A888", kiosk->context().identity().getDeviceID()),
                   IdentityFields::location(kiosk->context().identity().getMenuName().value_or(""))});
        auto records = answer ? JSONValue(answer.value()) : std::nullopt;
        return records && records->asArray() ? *records->asArray() : Array();
    }

    // Runs one encoder operation through the panel and waits for its result.
    QString runKeyOperation(CheckInMakeRoomKey& panel, const QString& button) {
        // On timeout the EXPECT fails but the current status text is still returned, so the
        // caller's comparison also reports what the panel showed.
        click(button);
        EXPECT_TRUE(processEventsUntil([&] { return !panel.waiting(); }, 30s));
        return panel.lblStatus();
    }

    // Holds the camera picture for the fixture's life; it is declared before use in the
    // constructor body, so it already exists there.
    QTemporaryDir pictureDir;
    std::optional<ScreenContext> context;
};

} // namespace

TEST_F(CheckInFormGuiTest, ACheckInWithItsPhotoAndAGroupCheckInReachTheSimulatorAndKeyCardsAreWritten) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    // The form is opened by its test-only name, not from the front desk.
    ASSERT_TRUE(main->featureScreens().showScreen(checkInForm));
    auto* form = shownScreen<CheckInViewController>(checkInForm);
    ASSERT_NE(form, nullptr);
    screenshot("checkin-form-empty");

    type("textFieldFirstName1", "Ada");
    type("textFieldLastName1", "Quillfeather");
    // The second guest's name fields are typed only after btnAddGuest.
    click("btnAddGuest");
    type("textFieldFirstName2", "Bram");
    type("textFieldLastName2", "Quillfeather");
    type("textFieldAddress", "12 Harbour Lane");
    type("textFieldCity", "Portsea");
    type("textFieldNights", "3");
    click("segmentSmoking");
    type("textFieldSpecial1", "Late arrival");
    EXPECT_EQ(form->field("textFieldLastName2"), QStringLiteral("Quillfeather"));
    // The smoking segment clicked once reads 1; the simulator later stores it as the string "1"
    // under "smoking".
    EXPECT_EQ(form->segmentSmoke(), 1);

    // The card photo, through the viewfinder pop-over of the picture-file camera.
    click("btnCC");
    QQuickItem* take = waitForItem("btnCameraTake");
    ASSERT_NE(take, nullptr);
    // The take button can exist before the pop-over is visible, so the test waits for visibility
    // before clicking.
    ASSERT_TRUE(processEventsUntil([&] { return take->isVisible(); }, 10s));
    screenshot("checkin-camera-popover");
    click("btnCameraTake");
    ASSERT_TRUE(processEventsUntil([&] { return form->photo().has_value(); }, 30s));
    // The photo is copied before submitting because a successful submit clears it, as the checks
    // below expect.
    const QByteArray photo = *form->photo();
    EXPECT_EQ(QImage::fromData(photo, "jpeg").size(), QSize(1600, 1000));
    QQuickItem* table = itemNamed("tableViewContent");
    ASSERT_NE(table, nullptr);
    // Scrolls the form content down by 300 so the screenshot shows the lower part.
    table->setProperty("contentY", 300);
    screenshot("checkin-form-with-photo");

    form->submitBtnClick();
    expectAlert(QStringLiteral("Successfully sent request."));
    EXPECT_EQ(form->field("textFieldFirstName1"), QString());
    EXPECT_FALSE(form->photo().has_value());

    // The simulator holds the check-in and serves its photo back byte for byte.
    std::optional<Value> mine;
    // The loop keeps the last record in list order whose guest name matches.
    for (const Value& record : checkIns(Endpoints::checkInList)) {
        if (textOf(record, "Guest_Name") == "Ada Quillfeather")
            mine = record;
    }
    ASSERT_TRUE(mine.has_value());
    EXPECT_EQ(textOf(*mine, "Guest_Name2"), "Bram Quillfeather");
    EXPECT_EQ(textOf(*mine, "smoking"), "1");
    EXPECT_EQ(textOf(*mine, "special1"), "Late arrival");
    // The record's Date_Time serves as the id that asks the simulator for the photo. The hotel
    // name setting, or empty when unset, goes with the request.
    const std::string id = textOf(*mine, "Date_Time");
    const auto image = kiosk->context().connection().postForBytes(
        Endpoints::checkInImage,
        {FormField::text("A888", kiosk->context().identity().getDeviceID()), FormField::text("id", id)},
        kiosk->context().settings().readSettingsData(SettingsKeys::CheckoutHotelName).value_or(""));
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(QByteArray::fromStdString(image.value().data), photo);

    // The room key card panel against the simulated encoder.
    click("btnCreateRoomKey");
    CheckInMakeRoomKey* panel = form->roomKeyPanel();
    ASSERT_NE(panel, nullptr);
    // In the encoder's default mode the write and then the erase both succeed.
    EXPECT_EQ(runKeyOperation(*panel, "btnWriteKey"), QStringLiteral("SUCCESSFULLY CREATED ROOM KEY CARD"));
    screenshot("checkin-key-written");
    EXPECT_EQ(runKeyOperation(*panel, "btnEraseCard"), QStringLiteral("SUCCESSFULLY ERASED CARD"));
    screenshot("checkin-key-erased");
    const struct {
        services::EncoderMode mode;
        const char* write;
        const char* erase;
        const char* shot;
    } failures[] = {
        {services::EncoderMode::CardError, "ERROR CREATING ROOM KEY CARD", "FAILED TO ERASE CARD",
         "checkin-key-card-error"},
        {services::EncoderMode::Refused, "COULD NOT CONNECT TO ENCODER", "COULD NOT CONNECT TO ENCODER",
         "checkin-key-refused"},
        {services::EncoderMode::NoAnswer, "FAILED TO CREATE ROOM KEY CARD", "FAILED TO ERASE CARD",
         "checkin-key-no-answer"},
    };
    // In each failure mode the erase runs before the write. Refused gives the same text for both,
    // while CardError and NoAnswer differ between write and erase. The last mode stays set after
    // the loop.
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.write);
        simulator->keyEncoder().setMode(failure.mode);
        EXPECT_EQ(runKeyOperation(*panel, "btnEraseCard"), QString::fromLatin1(failure.erase));
        EXPECT_EQ(runKeyOperation(*panel, "btnWriteKey"), QString::fromLatin1(failure.write));
        screenshot(failure.shot);
    }
    // Back hides the key panel but leaves the check-in form in place.
    click("btnKeyBack");
    EXPECT_FALSE(form->roomKeyShown());

    // The group form.
    ASSERT_TRUE(main->featureScreens().showScreen(groupForm));
    auto* group = shownScreen<GroupCheckInViewController>(groupForm);
    ASSERT_NE(group, nullptr);
    type("textFieldFirstName", "Cyra");
    type("textFieldLastName", "Vellacott");
    type("textFieldRoomNumber", "415");
    screenshot("group-checkin-form");
    group->submitBtnClick();
    expectAlert(QStringLiteral("Successfully sent request."));
    // The check-in counts as arrived when any record has both the first name and the room number.
    bool arrived = false;
    for (const Value& record : checkIns(Endpoints::groupCheckInList)) {
        arrived =
            arrived || (textOf(record, "nameFirst_1") == "Cyra" && textOf(record, "roomNumber") == "415");
    }
    EXPECT_TRUE(arrived);

    // With the simulator stopped, each form shows its failure and keeps what was typed.
    simulator->stop();
    type("textFieldFirstName", "Cyra");
    type("textFieldRoomNumber", "415");
    group->submitBtnClick();
    // The group form's network failure text differs from the check-in form's one below.
    expectAlert(QStringLiteral("Submission failed\nNetwork communications error"));
    EXPECT_EQ(group->textFieldFirstName(), QStringLiteral("Cyra"));
    EXPECT_EQ(group->textFieldRoomNumber(), QStringLiteral("415"));

    ASSERT_TRUE(main->featureScreens().showScreen(checkInForm));
    form = shownScreen<CheckInViewController>(checkInForm);
    ASSERT_NE(form, nullptr);
    // A photo is taken again, because a failed submit should keep both the typed name and the
    // photo.
    type("textFieldFirstName1", "Dov");
    click("btnCC");
    click("btnCameraTake");
    ASSERT_TRUE(processEventsUntil([&] { return form->photo().has_value(); }, 30s));
    form->submitBtnClick();
    expectAlert(QStringLiteral("please check your internet connection\nand try again."));
    EXPECT_EQ(form->field("textFieldFirstName1"), QStringLiteral("Dov"));
    EXPECT_TRUE(form->photo().has_value());
    screenshot("checkin-form-failed");
    // Warnings gathered during the whole test must be empty; the joined list is printed on
    // failure.
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
}

// A wrong field is named under it and nothing is sent; the message goes once the field is edited. Each
// input takes no more than the host keeps, and the check-in form's inputs are drawn on their pictures
// under bold 20-point black labels.
TEST_F(CheckInFormGuiTest, WrongFieldsAreNamedUnderThemAndInputsTakeNoMoreThanTheHostKeeps) {
    ASSERT_NE(main, nullptr);
    waitForOpening();
    ASSERT_TRUE(main->featureScreens().showScreen(groupForm));
    auto* group = shownScreen<GroupCheckInViewController>(groupForm);
    ASSERT_NE(group, nullptr);
    // The count is taken before submitting, so the test can later prove nothing was sent.
    const std::size_t before = checkIns(Endpoints::groupCheckInList).size();
    type("textFieldFirstName", "Cyra");
    // "41 5" contains a space, so it is not 1 to 6 digits and validation rejects it.
    type("textFieldRoomNumber", "41 5");
    group->submitBtnClick();
    QQuickItem* roomField = waitForItem("textFieldRoomNumber");
    ASSERT_NE(roomField, nullptr);
    // Each input carries its own fieldError child; the room's error shows while the valid name's
    // stays hidden.
    QQuickItem* roomError = itemNamed(roomField, "fieldError");
    QQuickItem* nameError = itemNamed(waitForItem("textFieldFirstName"), "fieldError");
    ASSERT_NE(roomError, nullptr);
    ASSERT_NE(nameError, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return roomError->isVisible(); }, 5s));
    EXPECT_EQ(roomError->property("text").toString(),
              QStringLiteral("Enter a room number of 1 to 6 digits."));
    EXPECT_FALSE(nameError->isVisible());
    // No alert shows, because the invalid field stops the submission before any request.
    EXPECT_FALSE(kiosk->alerts().shown());
    // The room field's limit of 6 matches the 1 to 6 digits the error asks for.
    EXPECT_EQ(roomField->property("maximumLength").toInt(), 6);
    screenshot("group-checkin-room-error");
    // Editing the field hides the error without submitting again, so the count is still the one
    // taken before.
    type("textFieldRoomNumber", "415");
    EXPECT_FALSE(roomError->isVisible());
    EXPECT_EQ(checkIns(Endpoints::groupCheckInList).size(), before);

    ASSERT_TRUE(main->featureScreens().showScreen(checkInForm));
    ASSERT_NE(shownScreen<CheckInViewController>(checkInForm), nullptr);
    const struct {
        const char* input;
        const char* picture;
    } inputs[] = {{"textFieldFirstName1", "vuro-input-w306.png"},
                  {"textFieldAddress", "vuro-input-w632.png"},
                  {"textFieldCity", "vuro-input-city.png"},
                  {"textFieldZipCode", "vuro-input-zipcode.png"},
                  {"textFieldSpecial1", "vuro-input-w632.png"}};
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.input);
        QQuickItem* field = waitForItem(QString::fromLatin1(input.input));
        ASSERT_NE(field, nullptr);
        // All five check-in inputs share the 341-character limit and a 20-pixel font, though their
        // pictures differ.
        EXPECT_EQ(field->property("maximumLength").toInt(), 341);
        EXPECT_EQ(field->property("fontPixelSize").toInt(), 20);
        QQuickItem* box = itemNamed(field, "boxPicture");
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->property("source").toUrl().toString().endsWith(QLatin1String(input.picture)));
        // A status of 1 is Image.Ready in QtQuick, meaning the picture loaded from the bundle.
        EXPECT_TRUE(processEventsUntil([&] { return box->property("status").toInt() == 1; }, 5s))
            << "the picture is in the bundle";
    }
    QQuickItem* address = waitForItem("textFieldAddress");
    // The address field's label is checked for size 20 and black as a sample for the form's
    // labels.
    EXPECT_EQ(address->property("labelPixelSize").toInt(), 20);
    EXPECT_EQ(address->property("labelColor").value<QColor>(), QColor(Qt::black));
    screenshot("checkin-form-inputs");
    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join('\n').toStdString();
}
