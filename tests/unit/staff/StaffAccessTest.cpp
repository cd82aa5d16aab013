/*
 * Drives StaffAccess through scripted alerts, a recording view and a manual clock to pin down how
 * typed passwords move the kiosk between the guest, concierge and administrator levels. Each test
 * builds a StaffKiosk, whose settings store is seeded from the shipped bundle and then given known
 * passwords, so every case starts at the guest level with the same values. An answer is queued on
 * RecordingAlerts before the call that raises a prompt, so the prompt is answered as soon as it
 * opens; answerPending instead answers a prompt left open, to test late answers. Screen effects
 * are checked as the view's recorded call strings, and waits after wrong passwords by advancing
 * the ManualScheduler.
 */
#include "staff/StaffAccess.h"
#include "RecordingAlerts.h"
#include "RecordingStaffAccessView.h"
#include "TempDataDir.h"
#include "TestPaths.h"
#include "settings/SettingsBundle.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "staff/StaffIcons.h"

#include <QLoggingCategory>

#include "LogCapture.h"
#include "ManualScheduler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hallwise {
namespace {

using test::RecordingAlerts;
using test::RecordingStaffAccessView;

// The fixture writes lobbyTitle to MainTopTitle, so calls that carry it (setTopBarText,
// hideHallwiseScreen) prove the stored title is read; showHallwiseScreen is expected with
// defaultTitle instead, whatever is stored.
const QString lobbyTitle = QStringLiteral("Welcome to the Lobby");
const QString defaultTitle = QStringLiteral("Welcome to Hallwise");

// A main screen's staff access over a fresh store seeded from the shipped settings bundle.
struct StaffKiosk {
    // Bundle defaults are loaded first and the four keys are overwritten afterwards, so no test
    // depends on the password values the bundle ships with.
    StaffKiosk() {
        SettingsBundle(test::sourceDir() + "/resources/Settings.bundle").initUserDefaults(settings);
        settings.setObject(Value("c"), SettingsKeys::ConciergePassword);
        settings.setObject(Value("qzv"), SettingsKeys::AdminPassword);
        settings.setObject(Value("1"), SettingsKeys::EnablrIvodovoziPassword);
        settings.setObject(Value(lobbyTitle.toStdString()), SettingsKeys::MainTopTitle);
    }

    // The logo button at the guest level, answered with the button and the typed text.
    void typePassword(int buttonIndex, const QString& typed) {
        // The answer must be queued before the click, because the click raises the prompt and
        // RecordingAlerts answers it from the queue; index 1 is "OK" and 0 is "Cancel" on the
        // password prompt.
        alerts.queueAnswer(buttonIndex, typed);
        access.vantorelBtnClick();
    }
    void logInAsAdministrator() {
        typePassword(1, QStringLiteral("qzv"));
        // Clearing the recorded calls leaves later checks seeing only what happens after the
        // login.
        view.clear();
    }
    const AlertRequest& lastAlert() const { return alerts.alerts().back(); }

    test::TempDataDir dir;
    SettingsStore settings{dir.path()};
    RecordingAlerts alerts;
    RecordingStaffAccessView view;
    test::ManualScheduler clock;
    // Members are built in declaration order, so dir exists before settings uses its path, and
    // access comes last because it is handed settings, alerts, view and clock.
    StaffAccess access{settings, alerts, view, clock};
};

// Collects every log line written while it lives.

TEST(StaffAccessTest, PasswordsOpenTheirLevelsInOrder) {
    // The admin password sets the top bar to the stored title, shows the administrator feature and
    // then the hallwise screen; the master password only shows the feature, and the concierge
    // password only shows its own feature.
    const QStringList administratorByAdminPassword{QStringLiteral("setTopBarText ") + lobbyTitle,
                                                   QStringLiteral("showSecretFeature Administrator"),
                                                   QStringLiteral("showHallwiseScreen ") + defaultTitle};
    const QStringList concierge{QStringLiteral("showSecretFeature Concierge")};
    const QStringList administratorByMaster{QStringLiteral("showSecretFeature Administrator")};
    // Sentinel meaning the key is removed from the store rather than set, so an absent setting can
    // be told apart from an empty one.
    const std::string absent = "<absent>";
    // Each row sets both passwords and EnablrIvodovoziPassword, types one text and expects a level
    // and the view calls. The capitals and trailing-space rows show matching is exact and
    // case-sensitive. With EnablrIvodovoziPassword "0" any text, even empty, opens Concierge,
    // while the admin and master texts still open Administrator. When both passwords are equal,
    // Concierge wins. An empty concierge setting matches only empty text; with both settings
    // absent, empty text opens nothing.
    const struct {
        const char* name;
        std::string conciergePassword;
        std::string adminPassword;
        const char* enablr;
        QString typed;
        StaffLevel level;
        QStringList effects;
    } cases[] = {
        {"concierge", "c", "qzv", "1", "c", StaffLevel::Concierge, concierge},
        {"admin", "c", "qzv", "1", "qzv", StaffLevel::Administrator, administratorByAdminPassword},
        {"master", "c", "qzv", "1", "mossgate!", StaffLevel::Administrator, administratorByMaster},
        {"wrong", "c", "qzv", "1", "nope", StaffLevel::Guest, {}},
        {"empty text", "c", "qzv", "1", "", StaffLevel::Guest, {}},
        {"admin in capitals", "c", "qzv", "1", "QZV", StaffLevel::Guest, {}},
        {"concierge in capitals", "c", "qzv", "1", "C", StaffLevel::Guest, {}},
        {"master in capitals", "c", "qzv", "1", "Mossgate!", StaffLevel::Guest, {}},
        {"admin with a space", "c", "qzv", "1", "qzv ", StaffLevel::Guest, {}},
        {"enablr 0, any text", "c", "qzv", "0", "anything", StaffLevel::Concierge, concierge},
        {"enablr 0, empty text", "c", "qzv", "0", "", StaffLevel::Concierge, concierge},
        {"enablr 0, admin still admin", "c", "qzv", "0", "qzv", StaffLevel::Administrator,
         administratorByAdminPassword},
        {"enablr 0, master still admin", "c", "qzv", "0", "mossgate!", StaffLevel::Administrator,
         administratorByMaster},
        {"concierge equals admin", "same", "same", "1", "same", StaffLevel::Concierge, concierge},
        {"empty setting, empty text", "", "qzv", "1", "", StaffLevel::Concierge, concierge},
        {"empty setting, some text", "", "qzv", "1", "x", StaffLevel::Guest, {}},
        {"absent settings, empty text", absent, absent, "1", "", StaffLevel::Guest, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StaffKiosk kiosk;
        // Both password keys go through the same absent-or-set step, so a row can remove either
        // one independently.
        for (const auto& [key, value] : {std::pair{SettingsKeys::ConciergePassword, c.conciergePassword},
                                         std::pair{SettingsKeys::AdminPassword, c.adminPassword}}) {
            if (value == absent)
                kiosk.settings.removeObject(key);
            else
                kiosk.settings.setObject(Value(value), key);
        }
        // Written after the two passwords so each row replaces the fixture's "1" before the logo
        // is tapped.
        kiosk.settings.setObject(Value(c.enablr), SettingsKeys::EnablrIvodovoziPassword);

        // Button 1 is "OK", so the typed text is always checked here.
        kiosk.typePassword(1, c.typed);

        EXPECT_EQ(kiosk.access.level(), c.level);
        EXPECT_EQ(kiosk.view.calls(), c.effects);
        // A refusal shows a second alert after the prompt and a success none, so two alerts mean
        // refused and one means granted.
        const bool refused = c.level == StaffLevel::Guest;
        ASSERT_EQ(kiosk.alerts.alerts().size(), refused ? 2u : 1u);
        if (refused) {
            EXPECT_EQ(kiosk.lastAlert().title, QStringLiteral("Password"));
            EXPECT_EQ(kiosk.lastAlert().message, QStringLiteral("Password does not match."));
            EXPECT_EQ(kiosk.lastAlert().buttons, QStringList{QStringLiteral("Done")});
            // The refusal alert carries no callbacks, so dismissing it cannot change the level.
            EXPECT_FALSE(kiosk.lastAlert().onChosen || kiosk.lastAlert().onEntered);
        }
    }
}

// isAuthorizedUser holds from Concierge upward and isAdminUser only at Administrator;
// setConciergeLevelSilently changes the level without any view call or alert.
TEST(StaffAccessTest, LevelsAreTheTwoFlags) {
    StaffKiosk kiosk;
    EXPECT_FALSE(kiosk.access.isAuthorizedUser());
    EXPECT_FALSE(kiosk.access.isAdminUser());
    kiosk.access.setConciergeLevelSilently();
    EXPECT_TRUE(kiosk.access.isAuthorizedUser());
    EXPECT_FALSE(kiosk.access.isAdminUser());
    EXPECT_TRUE(kiosk.view.calls().isEmpty());
    EXPECT_TRUE(kiosk.alerts.alerts().empty());

    StaffKiosk admin;
    admin.logInAsAdministrator();
    EXPECT_TRUE(admin.access.isAuthorizedUser());
    EXPECT_TRUE(admin.access.isAdminUser());
}

// With no answer queued the prompt stays pending, so its fields can be read: tag 100 marks the
// password prompt and the text entry is masked.
TEST(StaffAccessTest, LogoButtonAtGuestLevelAsksForTheSecretPassword) {
    StaffKiosk kiosk;
    kiosk.access.vantorelBtnClick();
    ASSERT_EQ(kiosk.alerts.pendingCount(), 1);
    const AlertRequest& prompt = kiosk.lastAlert();
    EXPECT_EQ(prompt.title, QStringLiteral("Password"));
    EXPECT_EQ(prompt.message, QStringLiteral("Input Password\n\n\n\n"));
    EXPECT_EQ(prompt.buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
    EXPECT_EQ(prompt.tag, 100);
    EXPECT_EQ(prompt.textEntry, AlertTextEntry::Password);
    EXPECT_TRUE(prompt.onEntered);
}

// Both a silently started concierge and a logged-in administrator get the same exit question; the
// alert count is compared with the count before the click because the administrator's login
// already left its prompt recorded.
TEST(StaffAccessTest, LogoButtonAtStaffLevelOffersLogoutNeverAPassword) {
    StaffKiosk started;
    started.access.setConciergeLevelSilently();
    StaffKiosk admin;
    admin.logInAsAdministrator();
    for (StaffKiosk* kiosk : {&started, &admin}) {
        const auto shown = kiosk->alerts.alerts().size();
        kiosk->access.vantorelBtnClick();
        ASSERT_EQ(kiosk->alerts.alerts().size(), shown + 1);
        const AlertRequest& exit = kiosk->lastAlert();
        EXPECT_EQ(exit.title, QStringLiteral("Exit"));
        EXPECT_EQ(exit.message, QStringLiteral("Are you sure want to exit?"));
        EXPECT_EQ(exit.buttons, (QStringList{QStringLiteral("NO"), QStringLiteral("YES")}));
        EXPECT_EQ(exit.tag, 200);
        EXPECT_EQ(exit.textEntry, AlertTextEntry::None);
    }
}

// Answer 1 is "YES" on the exit question. The expected calls close the open feature, hide the
// secret feature and hide the hallwise screen with the stored title, in that order.
TEST(StaffAccessTest, YesOnExitLogsOutAndClearsTheScreen) {
    StaffKiosk kiosk;
    kiosk.logInAsAdministrator();
    kiosk.alerts.queueAnswer(1);
    kiosk.access.vantorelBtnClick();
    EXPECT_EQ(kiosk.access.level(), StaffLevel::Guest);
    EXPECT_EQ(kiosk.view.calls(),
              (QStringList{QStringLiteral("closeCurrentFeature"), QStringLiteral("hideSecretFeature"),
                           QStringLiteral("hideHallwiseScreen ") + lobbyTitle}));

    // Back at the guest level the logo button asks for a password again.
    kiosk.access.vantorelBtnClick();
    // Tag 100 is the password prompt, so logout brought the logo button back to asking for a
    // password.
    EXPECT_EQ(kiosk.lastAlert().tag, 100);
}

// Answer 0 is "NO" on the exit question and "Cancel" on the password prompt; neither changes the
// level or touches the view.
TEST(StaffAccessTest, NoOnExitAndCancelOnPasswordChangeNothing) {
    StaffKiosk staff;
    staff.logInAsAdministrator();
    staff.alerts.queueAnswer(0);
    staff.access.vantorelBtnClick();
    EXPECT_EQ(staff.access.level(), StaffLevel::Administrator);
    EXPECT_TRUE(staff.view.calls().isEmpty());

    StaffKiosk guest;
    guest.typePassword(0, QStringLiteral("qzv"));
    EXPECT_EQ(guest.access.level(), StaffLevel::Guest);
    EXPECT_TRUE(guest.view.calls().isEmpty());
    EXPECT_EQ(guest.alerts.alerts().size(), 1u); // no refusal either
}

TEST(StaffAccessTest, DoneKeyHandlesTheOpenPromptOnce) {
    StaffKiosk kiosk;
    // passwordDoneClick with no password prompt open is ignored, even with a valid password.
    kiosk.access.passwordDoneClick(QStringLiteral("c")); // no prompt open: nothing
    EXPECT_EQ(kiosk.access.level(), StaffLevel::Guest);

    kiosk.access.vantorelBtnClick();
    // With the prompt open, the Done key checks its text as the OK button would.
    kiosk.access.passwordDoneClick(QStringLiteral("c"));
    EXPECT_EQ(kiosk.access.level(), StaffLevel::Concierge);

    // The prompt's own answer arriving afterwards is not handled a second time.
    ASSERT_TRUE(kiosk.alerts.answerPending(1, QStringLiteral("qzv")));
    EXPECT_EQ(kiosk.access.level(), StaffLevel::Concierge);
    EXPECT_EQ(kiosk.view.calls(), QStringList{QStringLiteral("showSecretFeature Concierge")});
}

// StaffAccess is destroyed inside the block while its prompt is still pending; the late answer is
// still delivered by RecordingAlerts but must produce no view call.
TEST(StaffAccessTest, AnswerAfterTheScreenIsGoneIsIgnored) {
    RecordingAlerts alerts;
    RecordingStaffAccessView view;
    test::TempDataDir dir;
    SettingsStore settings{dir.path()};
    test::ManualScheduler clock;
    {
        StaffAccess access{settings, alerts, view, clock};
        access.vantorelBtnClick();
    }
    EXPECT_TRUE(alerts.answerPending(1, QStringLiteral("anything")));
    EXPECT_TRUE(view.calls().isEmpty());
}

// LogCapture is created after the kiosk, so only these two tries are captured; the "staff" check
// proves StaffAccess's own lines reach the capture, which gives the two negative checks their
// meaning.
TEST(StaffAccessTest, TypedPasswordsNeverReachTheLog) {
    StaffKiosk kiosk;
    test::LogCapture log;
    kiosk.typePassword(1, QStringLiteral("WrongSecret77"));
    kiosk.typePassword(1, QStringLiteral("qzv"));
    ASSERT_EQ(kiosk.access.level(), StaffLevel::Administrator);
    EXPECT_TRUE(log.text().contains(QStringLiteral("staff"))); // the capture works
    EXPECT_FALSE(log.text().contains(QStringLiteral("WrongSecret77")));
    EXPECT_FALSE(log.text().contains(QStringLiteral("qzv")));
}

// After three wrong passwords in a row the logo button makes staff wait, twice as long after each
// further wrong one; the right password once the wait is over opens the level and starts afresh.
TEST(StaffAccessTest, RepeatedWrongPasswordsMakeTheNextTryWait) {
    StaffKiosk kiosk;
    const auto wrong = [&kiosk] { kiosk.typePassword(1, QStringLiteral("guess")); };
    // While a wait is on, the logo button shows a plain message with no text entry, giving the
    // whole seconds left.
    const auto tapLogoExpectingWait = [&kiosk](const char* seconds) {
        kiosk.access.vantorelBtnClick();
        const AlertRequest& alert = kiosk.lastAlert();
        EXPECT_EQ(alert.textEntry, AlertTextEntry::None);
        EXPECT_EQ(alert.message,
                  QStringLiteral("Too many wrong passwords.\nPlease try again in %1 seconds.").arg(seconds));
    };
    for (int i = 0; i < 3; ++i)
        wrong();
    // The third wrong password in a row starts a 30 second wait.
    tapLogoExpectingWait("30");
    kiosk.clock.advance(std::chrono::milliseconds(20'500));
    // 20.5 s later 9.5 s remain, and the message shows 10, so the remaining time is rounded up to
    // whole seconds.
    tapLogoExpectingWait("10");
    // 30.5 s have now passed, so the wait is over and the prompt opens again.
    kiosk.clock.advance(std::chrono::seconds(10));
    wrong(); // the fourth: a minute
    // The fourth wrong password in a row doubles the wait from 30 to 60 seconds.
    tapLogoExpectingWait("60");
    kiosk.clock.advance(std::chrono::seconds(60));
    // After the full minute the right password is accepted normally.
    kiosk.typePassword(1, QStringLiteral("c"));
    EXPECT_EQ(kiosk.access.level(), StaffLevel::Concierge);

    kiosk.alerts.queueAnswer(1); // log out: the count starts again from zero
    kiosk.access.vantorelBtnClick();
    // Two wrong passwords followed by the right one still open Concierge, which shows the earlier
    // failures no longer count.
    for (int i = 0; i < 2; ++i)
        wrong();
    kiosk.typePassword(1, QStringLiteral("c"));
    EXPECT_EQ(kiosk.access.level(), StaffLevel::Concierge);
}

// The wait is kept in the settings store: a kiosk started again makes staff wait on, and the logo button
// counts apart from the front desk's gate.
TEST(StaffAccessTest, TheWaitOutlivesARestart) {
    // Three wrong passwords start the 30 second wait; 5 seconds then pass on the shared clock.
    StaffKiosk kiosk;
    for (int i = 0; i < 3; ++i)
        kiosk.typePassword(1, QStringLiteral("guess"));
    kiosk.clock.advance(std::chrono::seconds(5));

    // A second store over the same directory stands for a restart; it shares the clock, so 30 - 5
    // = 25 seconds remain.
    SettingsStore restarted(kiosk.dir.path());
    RecordingAlerts alerts;
    RecordingStaffAccessView view;
    StaffAccess access(restarted, alerts, view, kiosk.clock);
    access.vantorelBtnClick();
    ASSERT_EQ(alerts.alerts().size(), 1u);
    EXPECT_EQ(alerts.alerts().back().message,
              QStringLiteral("Too many wrong passwords.\nPlease try again in 25 seconds."));
    // The front desk throttle has its own key and stays at zero failures, so the logo button's
    // failures are counted separately.
    EXPECT_EQ(PasswordThrottle(restarted, SettingsKeys::FrontDeskPasswordThrottle).failures(), 0);
}

TEST(StaffAccessTest, IconRowPerLevel) {
    // Guests see no icons, a concierge the five concierge icons ending with the internal portal,
    // and an administrator nine.
    EXPECT_TRUE(StaffIcons::visibleIcons(StaffLevel::Guest).empty());
    const auto concierge = StaffIcons::visibleIcons(StaffLevel::Concierge);
    ASSERT_EQ(concierge.size(), 5u);
    EXPECT_EQ(concierge.back().field, "btnInternalPortal");
    EXPECT_EQ(StaffIcons::visibleIcons(StaffLevel::Administrator).size(), 9u);

    // Icons are centred 90 pixels apart starting at 60: 60, 150, 240 and so on, in table order.
    int x = 60;
    for (const StaffIcon& icon : StaffIcons::table) {
        SCOPED_TRACE(std::string(icon.field));
        EXPECT_EQ(icon.xCentre, x);
        x += 90;
        // The five concierge icons open screens (the event planner's, the manager's status boards); the
        // administrator's editors have none yet.
        EXPECT_EQ(icon.enabled, icon.level == StaffLevel::Concierge);
    }
}

} // namespace
} // namespace hallwise

namespace hallwise {
namespace {

// A screen that needs a password asks for it; what the typed text opens decides whether the screen opens.
TEST(StaffAccessTest, ScreensAskingForAPasswordOpenOnlyAtTheLevelTheyNeed) {
    // Each row names the level a screen needs, the button pressed, the typed text, whether the
    // screen's callback runs and the level afterwards.
    const struct {
        const char* name;
        StaffLevel needed;
        int button;
        const char* typed;
        bool granted;
        StaffLevel level;
    } cases[] = {
        {"concierge screen, concierge password", StaffLevel::Concierge, 1, "c", true, StaffLevel::Concierge},
        {"concierge screen, admin password", StaffLevel::Concierge, 1, "qzv", true,
         StaffLevel::Administrator},
        {"admin screen, concierge password", StaffLevel::Administrator, 1, "c", false, StaffLevel::Concierge},
        {"admin screen, admin password", StaffLevel::Administrator, 1, "qzv", true,
         StaffLevel::Administrator},
        {"admin screen, master password", StaffLevel::Administrator, 1, "mossgate!", true,
         StaffLevel::Administrator},
        {"wrong password", StaffLevel::Concierge, 1, "nope", false, StaffLevel::Concierge},
        {"cancel", StaffLevel::Concierge, 0, "c", false, StaffLevel::Concierge},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        StaffKiosk kiosk;
        // Starting silently at Concierge leaves no password accepted, so passwordAccepted is false
        // although the user is authorised.
        kiosk.access.setConciergeLevelSilently();
        EXPECT_FALSE(kiosk.access.passwordAccepted());
        bool granted = false;
        kiosk.alerts.queueAnswer(row.button, QString::fromLatin1(row.typed));
        // The callback runs only when the typed text grants the needed level: the admin password
        // on a concierge screen also raises the level to Administrator, while the concierge
        // password on an admin screen is refused and the level stays Concierge.
        kiosk.access.askForPassword(row.needed, [&granted] { granted = true; });
        EXPECT_EQ(kiosk.alerts.alerts().front().title, QStringLiteral("Password"));
        EXPECT_EQ(granted, row.granted);
        EXPECT_EQ(kiosk.access.level(), row.level);
        // grants agrees with the callback: it is true exactly when this prompt opened the screen.
        EXPECT_EQ(kiosk.access.grants(row.needed), row.granted);
    }
}

TEST(StaffAccessTest, StartLogoutAndReturnToStartLeaveNoPasswordAccepted) {
    StaffKiosk kiosk;
    kiosk.access.setConciergeLevelSilently();
    // A level set silently grants nothing; grants needs a password accepted since the last start
    // or logout.
    EXPECT_FALSE(kiosk.access.grants(StaffLevel::Concierge));

    kiosk.alerts.queueAnswer(1, QStringLiteral("c"));
    // An empty callback is passed; the grant is still recorded.
    kiosk.access.askForPassword(StaffLevel::Concierge, {});
    EXPECT_TRUE(kiosk.access.grants(StaffLevel::Concierge));
    EXPECT_FALSE(kiosk.access.grants(StaffLevel::Administrator));

    kiosk.view.clear();
    // returnToStart clears the accepted password and hides the secret feature but keeps the
    // Concierge level.
    kiosk.access.returnToStart();
    EXPECT_FALSE(kiosk.access.passwordAccepted());
    EXPECT_EQ(kiosk.access.level(), StaffLevel::Concierge);
    EXPECT_EQ(kiosk.view.calls(), QStringList{QStringLiteral("hideSecretFeature")});

    kiosk.alerts.queueAnswer(1, QStringLiteral("qzv"));
    kiosk.access.askForPassword(StaffLevel::Administrator, {});
    ASSERT_TRUE(kiosk.access.grants(StaffLevel::Administrator));
    kiosk.alerts.queueAnswer(1); // "YES" on "Exit"
    kiosk.access.vantorelBtnClick();
    // Logging out through "YES" on the exit question also clears the accepted password.
    EXPECT_FALSE(kiosk.access.passwordAccepted());

    // A prompt still open when the kiosk returns to its start opens nothing when answered later.
    bool granted = false;
    kiosk.access.askForPassword(StaffLevel::Concierge, [&granted] { granted = true; });
    kiosk.access.returnToStart();
    // The prompt opened before returnToStart is answered afterwards with a valid password, yet its
    // callback never runs.
    ASSERT_TRUE(kiosk.alerts.answerPending(1, QStringLiteral("c")));
    EXPECT_FALSE(granted);
    EXPECT_FALSE(kiosk.access.passwordAccepted());
}

// The Done key of a prompt that a screen asked for opens that screen too.
TEST(StaffAccessTest, DoneKeyOpensTheScreenThatAskedForThePassword) {
    StaffKiosk kiosk;
    kiosk.access.setConciergeLevelSilently();
    bool granted = false;
    kiosk.access.askForPassword(StaffLevel::Concierge, [&granted] { granted = true; });
    // The Done key runs the callback of the prompt askForPassword opened, as OK does.
    kiosk.access.passwordDoneClick(QStringLiteral("c"));
    EXPECT_TRUE(granted);
}

} // namespace
} // namespace hallwise
