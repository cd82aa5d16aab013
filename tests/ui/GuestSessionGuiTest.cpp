// Every guest starts clean: on a whole kiosk against the simulator, each journey is walked as a guest
// would (typing, photographing, filling the cart), then left alone until the kiosk returns to its start
// state. Nothing of the guest is left: no screen, photo, alert, pop-up or staff login in memory, and none of
// the typed text anywhere in the kiosk's data folder.
#include "EventLoopWait.h"
#include "KioskOnSimulator.h"
#include "checkin/CheckInViewController.h"
#include "dining/DiningViewController.h"
#include "dining/ItemPopupHost.h"
#include "frontdesk/CheckOutViewController.h"
#include "frontdesk/StaffPasswordGate.h"
#include "remoteprint/DocuvaneViewController.h"
#include "services/HouseCleanViewController.h"
#include "settings/SettingsStore.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace hallwise;
using namespace hallwise::test;
using namespace std::chrono_literals;

namespace {

// Texts only this test types, looked for in every file of the data folder.
const QString guestName = QStringLiteral("Quillfeather");
const QString guestMail = QStringLiteral("ada.quill@example.org");

class GuestSessionGuiTest : public KioskOnSimulator {
protected:
    GuestSessionGuiTest() {
        QImage card(1200, 750, QImage::Format_RGB32);
        card.fill(QColor(30, 60, 120));
        cameraPicture = pictureDir.filePath("card.jpg");
        EXPECT_TRUE(card.save(cameraPicture, "jpeg"));
    }

    // What the idle count-down does when it runs out, then the checks that nothing of the guest is left.
    void leaveAlone(const char* journey) {
        SCOPED_TRACE(journey);
        main->returnToStartState();
        FeatureScreenHost& host = main->featureScreens();
        EXPECT_TRUE(processEventsUntil([&] { return host.controller() == nullptr; }, 5s));
        // Pictures, files and the stored lists are let go of on later turns of the event loop and on
        // background threads: wait for them before looking.
        const auto temporaryFiles = [&] {
            return QDir(kiosk->context().temporaryFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        };
        processEventsUntil(
            [&] {
                return kiosk->pictures().count() == 0 && !kiosk->alerts().shown() &&
                       temporaryFiles().isEmpty() && filesHolding(guestName).isEmpty() &&
                       filesHolding(guestMail).isEmpty();
            },
            10s);
        EXPECT_FALSE(host.shown());
        EXPECT_EQ(kiosk->pictures().count(), 0);
        EXPECT_FALSE(kiosk->alerts().shown());
        EXPECT_FALSE(main->staffPasswordAccepted());
        EXPECT_FALSE(main->popView()->shown());
        EXPECT_TRUE(main->swipeMenu()->shown());
        EXPECT_EQ(filesHolding(guestName), QStringList());
        EXPECT_EQ(filesHolding(guestMail), QStringList());
        EXPECT_EQ(temporaryFiles(), QStringList());
    }

    // The files of the kiosk's data folder that hold the text (as UTF-8).
    QStringList filesHolding(const QString& text) const {
        QStringList holding;
        QDirIterator files(deviceDir.filePath("device"), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
                holding << file.fileName();
        }
        return holding;
    }

    QTemporaryDir pictureDir;
};

TEST_F(GuestSessionGuiTest, EveryJourneyLeftAloneReturnsToAStartWithNothingOfTheGuest) {
    waitForOpening();

    // A housekeeping request typed and left.
    chooseSwipeOption(1001);
    ASSERT_NE(shownScreen<HouseCleanViewController>(FeatureScreen::Names::houseClean), nullptr);
    type(QStringLiteral("textFieldName"), guestName);
    type(QStringLiteral("textFieldRoomNumber"), QStringLiteral("512"));
    leaveAlone("housekeeping");
    chooseSwipeOption(1001);
    auto* houseClean = shownScreen<HouseCleanViewController>(FeatureScreen::Names::houseClean);
    ASSERT_NE(houseClean, nullptr);
    EXPECT_TRUE(houseClean->textFieldName().isEmpty());
    main->featureScreens().hideScreen(FeatureScreen::Names::houseClean);

    // A dining cart filled and left.
    main->featureScreens().showScreen(FeatureScreen::Names::dining);
    auto* dining = shownScreen<DiningViewController>(FeatureScreen::Names::dining);
    ASSERT_NE(dining, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return dining->carouselShown(); }, 20s));
    click(QStringLiteral("btnAdd2Cart"));
    answerAlert(QStringLiteral("Add to Cart"), 1);
    ASSERT_EQ(dining->arrayOrder()->rowCount(), 1);
    // The item pop-up with its pages open: it goes with the session, its pages' profile with it.
    dining->flowCoverDidSelect(dining->flowCoverView(), 0);
    ASSERT_TRUE(kiosk->itemPopup().shown());
    ASSERT_NE(waitForItem(QStringLiteral("barPopView")), nullptr);
    screenshot(QStringLiteral("guest-item-popup"));
    leaveAlone("dining");
    EXPECT_FALSE(kiosk->itemPopup().shown());
    EXPECT_EQ(kiosk->itemPopup().popup(), nullptr);
    main->featureScreens().showScreen(FeatureScreen::Names::dining);
    dining = shownScreen<DiningViewController>(FeatureScreen::Names::dining);
    ASSERT_NE(dining, nullptr);
    EXPECT_EQ(dining->arrayOrder()->rowCount(), 0);
    main->featureScreens().hideScreen(FeatureScreen::Names::dining);

    // The front desk opened by staff, a check-out typed and a card photographed for a check-in, then left.
    main->featureScreens().showScreen(FeatureScreen::Names::checkInOut);
    auto* frontDesk = shownScreen<CheckOutViewController>(FeatureScreen::Names::checkInOut);
    ASSERT_NE(frontDesk, nullptr);
    SettingsStore& settings = kiosk->context().settings();
    ASSERT_TRUE(processEventsUntil([&] { return settings.objectForKey("localPWD").has_value(); }, 20s));
    frontDesk->gate()->checkPassword(QStringLiteral("desk2468"));
    ASSERT_TRUE(processEventsUntil([&] { return frontDesk->gate()->passed(); }, 20s));
    EXPECT_EQ(main->idleRule().kind, IdleWatch::Rule::Kind::Staff);
    type(QStringLiteral("textFieldLastName"), guestName);
    main->frontDeskModes()->press(FrontDeskModePanel::checkInTag);
    click(QStringLiteral("btnCC"));
    click(QStringLiteral("btnCameraTake"));
    auto* checkIn = qobject_cast<CheckInViewController*>(frontDesk->checkInController());
    ASSERT_NE(checkIn, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return checkIn->photo().has_value(); }, 30s));
    EXPECT_GT(kiosk->pictures().count(), 0);
    leaveAlone("front desk");
    main->featureScreens().showScreen(FeatureScreen::Names::checkInOut);
    frontDesk = shownScreen<CheckOutViewController>(FeatureScreen::Names::checkInOut);
    ASSERT_NE(frontDesk, nullptr);
    EXPECT_FALSE(frontDesk->gate()->passed());
    EXPECT_TRUE(frontDesk->textFieldLastName().isEmpty());
    main->featureScreens().hideScreen(FeatureScreen::Names::checkInOut);

    // The remote print keypad typed and left.
    ASSERT_TRUE(main->featureScreens().showScreen(FeatureScreen::Names::remotePrint));
    ASSERT_NE(shownScreen<DocuvaneViewController>(FeatureScreen::Names::remotePrint), nullptr);
    type(QStringLiteral("txtEmailAddress"), guestMail);
    type(QStringLiteral("txtDocumentID"), QStringLiteral("204817"));
    leaveAlone("remote print");
    ASSERT_TRUE(main->featureScreens().showScreen(FeatureScreen::Names::remotePrint));
    auto* print = shownScreen<DocuvaneViewController>(FeatureScreen::Names::remotePrint);
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->txtEmailAddress().isEmpty());
    EXPECT_TRUE(print->txtDocumentID().isEmpty());

    EXPECT_TRUE(warnings.list().isEmpty()) << warnings.list().join("\n").toStdString();
}

} // namespace
