/*
 * Checks how the internal portal controller handles a bookmarked address: it loads it as its own
 * page, hands it to the URL opener with or without first asking whether a handler exists, or shows
 * an app-not-found alert. The fixture builds one controller over a settings store in a temporary
 * folder, a recording opener that reports only https as handled, and a recording alerts sink. The
 * table-driven test instead builds a fresh set of these for each case. Other tests cover the
 * bookmark buttons, the pageUrlChanged and pageLoadingChanged signals, the blank bundle page and
 * the dismiss request.
 */
#include "menu/InternalPortalViewController.h"

#include "RecordingAlerts.h"
#include "RecordingUrlOpener.h"
#include "TempDataDir.h"
#include "settings/SettingsStore.h"

#include <QObject>

#include <gtest/gtest.h>

#include <optional>

namespace hallwise {
namespace {

// Members are initialised in declaration order, so the folder, the settings store and the fakes
// exist before the controller that is built with references to them; moving the controller above
// them would hand it unconstructed objects.
class InternalPortalViewControllerTest : public ::testing::Test {
protected:
    // The opener claims a handler for the https scheme alone, so in fixture tests any other
    // non-web scheme, such as unknownapp, ends in the app-not-found alert after the check.
    static test::RecordingUrlOpener onlyHttps() {
        test::RecordingUrlOpener opener;
        opener.handleOnly({"https"});
        return opener;
    }

    // Stores the address under the key the controller itself derives for that bookmark number, so
    // the test and the button read the same setting.
    void setBookmark(int number, const QString& address) {
        settings.writeSettingsData(Value(address.toStdString()),
                                   InternalPortalViewController::bookmarkKey(number).toStdString());
    }

    test::TempDataDir dir;
    SettingsStore settings{dir.path()};
    test::RecordingUrlOpener opener = onlyHttps();
    test::RecordingAlerts alerts;
    // The bundle URL is the base the blank page is resolved against, which
    // BlankPageOnTheBundleAndBackAndLogo reads back.
    InternalPortalViewController controller{settings, opener, alerts, QUrl("file:///opt/hallwise/bundle/")};
};

// Each outcome maps to which recorder is expected to have seen something: the page signal, the
// opener, or the alerts.
enum class Outcome { InPortal, OpenedUnchecked, CheckedAndOpened, AppNotFound };

struct LaunchCase {
    const char* name;
    std::optional<QString> setting; // nothing: the key is absent
    QString installedScheme;
    Outcome outcome;
    bool checked; // canOpenURL was asked
};

const LaunchCase launchCases[] = {
    {"Http", "http://intranet.example/desk", {}, Outcome::InPortal, false},
    {"HttpInCapitals", "HTTP://Intranet.Example/Desk", {}, Outcome::InPortal, false},
    {"HttpsInstalled", "https://secure.example/", "https", Outcome::CheckedAndOpened, true},
    {"HttpsWithoutHandler", "https://secure.example/", {}, Outcome::AppNotFound, true},
    {"RemoteDesktopNotInstalled", "citrixreceiver://desk.example", {}, Outcome::OpenedUnchecked, false},
    {"RemoteDesktopInCapitals", "CitrixReceiver://desk.example/Room12", "citrixreceiver",
     Outcome::OpenedUnchecked, false},
    {"Reservation", "reserve://table/4", {}, Outcome::OpenedUnchecked, false},
    {"MapService", "http://maps.example.com/?q=hotel", {}, Outcome::OpenedUnchecked, false},
    {"MapServiceInCapitals", "HTTP://MAPS.EXAMPLE.COM/Place", {}, Outcome::OpenedUnchecked, false},
    {"CustomSchemeInstalled", "roomservice://menu", "roomservice", Outcome::CheckedAndOpened, true},
    {"CustomSchemeMissing", "roomservice://menu", {}, Outcome::AppNotFound, true},
    {"Absent", std::nullopt, {}, Outcome::AppNotFound, false},
    {"Empty", "", {}, Outcome::AppNotFound, false},
    {"NoValidUrl", "room service://menu", "room service", Outcome::AppNotFound, false},
    // Decided on the parsed address: local content is never handed over, whatever it names.
    {"FileNamingReservation", "file:///x#reserve://", "file", Outcome::AppNotFound, false},
    {"ScriptNamingRemoteDesktop", "javascript:alert('citrixreceiver://')", "javascript", Outcome::AppNotFound,
     false},
    {"DataNamingWeb", "data:text/html,http://x", "data", Outcome::AppNotFound, false},
    {"WebNamingMapService",
     "http://evil.example/?next=http://maps.example.com/",
     {},
     Outcome::InPortal,
     false},
};

// Each case builds its own folder, store, opener and alerts rather than reusing the fixture's, so
// no opened URL, alert or stored setting carries over from an earlier row.
TEST_F(InternalPortalViewControllerTest, LaunchRulesInOrder) {
    for (const LaunchCase& c : launchCases) {
        SCOPED_TRACE(c.name);
        test::TempDataDir caseDir;
        SettingsStore caseSettings(caseDir.path());
        test::RecordingUrlOpener caseOpener;
        test::RecordingAlerts caseAlerts;
        // An empty installedScheme means no scheme is handled; passing an empty list instead of a
        // list holding an empty string keeps that case from matching anything.
        caseOpener.handleOnly(c.installedScheme.isEmpty() ? QStringList() : QStringList{c.installedScheme});
        if (c.setting) {
            // The key is written directly as "Portal2", the same text passed to launchRequest
            // below; for the Absent row nothing is written, so the key does not exist.
            caseSettings.writeSettingsData(Value(c.setting->toStdString()), "Portal2");
        }
        InternalPortalViewController portal(caseSettings, caseOpener, caseAlerts, QUrl("file:///b/"));
        int pageSpy = 0;
        QObject::connect(&portal, &InternalPortalViewController::pageUrlChanged, [&pageSpy] { ++pageSpy; });

        portal.launchRequest("Portal2");

        const bool inPortal = c.outcome == Outcome::InPortal;
        EXPECT_EQ(pageSpy, inPortal ? 1 : 0);
        // pageUrl stays empty unless the address was loaded in the portal; when it was, it equals
        // the setting parsed as written, capitals included.
        EXPECT_EQ(portal.pageUrl(), inPortal ? QUrl(*c.setting) : QUrl());
        const bool opened = c.outcome == Outcome::OpenedUnchecked || c.outcome == Outcome::CheckedAndOpened;
        ASSERT_EQ(caseOpener.opened().size(), opened ? 1u : 0u);
        if (opened) {
            // The unchanged setting, not its lower-case form.
            EXPECT_EQ(caseOpener.opened().front(), QUrl(*c.setting));
        }
        // Only launches that ask canOpenURL record a check; the unchecked schemes and the
        // unparsable, empty or absent settings leave the list empty.
        EXPECT_EQ(caseOpener.checked().size(), c.checked ? 1u : 0u);
        // Exactly one alert for AppNotFound and none otherwise, so a check that succeeded must not
        // also raise an alert.
        EXPECT_EQ(caseAlerts.alerts().size(), c.outcome == Outcome::AppNotFound ? 1u : 0u);
    }
}

TEST_F(InternalPortalViewControllerTest, AppNotFoundAlertTexts) {
    // unknownapp is not https, so the fixture opener reports it unhandled and button 6 ends in the
    // alert.
    setBookmark(6, "unknownapp://x");
    controller.bookmark6BtnClick();

    ASSERT_EQ(alerts.alerts().size(), 1u);
    const AlertRequest& alert = alerts.alerts().front();
    EXPECT_EQ(alert.title, "Hallwise Message");
    EXPECT_EQ(alert.message, "Defined app not found on this iPad");
    EXPECT_EQ(alert.buttons, QStringList{"OK"});
    EXPECT_EQ(alert.textEntry, AlertTextEntry::None);
}

// Writes a distinct page for every bookmark number up to bookmarkCount, then presses each in turn;
// a button reading another number's key would load the wrong page. The shortcut methods for 1 and
// 5 are checked to reach the same settings.
TEST_F(InternalPortalViewControllerTest, EachBookmarkButtonReadsItsOwnSetting) {
    for (int number = 1; number <= InternalPortalViewController::bookmarkCount; ++number) {
        setBookmark(number, QStringLiteral("http://intranet.example/page%1").arg(number));
    }
    for (int number = 1; number <= InternalPortalViewController::bookmarkCount; ++number) {
        SCOPED_TRACE(number);
        controller.bookmarkBtnClick(number);
        EXPECT_EQ(controller.pageUrl(), QUrl(QStringLiteral("http://intranet.example/page%1").arg(number)));
    }
    controller.bookmark1BtnClick();
    EXPECT_EQ(controller.pageUrl(), QUrl("http://intranet.example/page1"));
    controller.bookmark5BtnClick();
    EXPECT_EQ(controller.pageUrl(), QUrl("http://intranet.example/page5"));
}

// Bookmark 1 is set, so a number clamped into range instead of ignored would load it; 0 and 7 must
// leave the page empty and raise no alert and no check.
TEST_F(InternalPortalViewControllerTest, BookmarkNumbersOutsideOneToSixDoNothing) {
    setBookmark(1, "http://intranet.example/");
    controller.bookmarkBtnClick(0);
    controller.bookmarkBtnClick(7);
    EXPECT_EQ(controller.pageUrl(), QUrl());
    EXPECT_TRUE(alerts.alerts().empty());
    EXPECT_TRUE(opener.checked().empty());
}

// The controller does not compare with the current page: two requests for the same address emit
// pageUrlChanged twice, so the view reloads it each time.
TEST_F(InternalPortalViewControllerTest, TheSamePageRequestedAgainIsAnnouncedAgain) {
    setBookmark(1, "http://intranet.example/");
    int pageSpy = 0;
    QObject::connect(&controller, &InternalPortalViewController::pageUrlChanged, [&pageSpy] { ++pageSpy; });
    controller.bookmark1BtnClick();
    controller.bookmark1BtnClick();
    EXPECT_EQ(pageSpy, 2);
}

TEST_F(InternalPortalViewControllerTest, SpinnerFollowsTheLoadAndStaysAfterAFailure) {
    struct Step {
        const char* action;
        bool loadingAfter;
    };
    // Traced: start sets loading (change 1), ok clears it (2), start sets it (3), fail leaves it
    // set, the next start finds it already set, and ok clears it (4).
    const Step steps[] = {
        {"start", true}, {"ok", false}, {"start", true}, {"fail", true}, {"start", true}, {"ok", false},
    };
    EXPECT_FALSE(controller.pageLoading());
    int loadingSpy = 0;
    QObject::connect(&controller, &InternalPortalViewController::pageLoadingChanged,
                     [&loadingSpy] { ++loadingSpy; });
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        const QString action = step.action;
        if (action == "start") {
            controller.loadingStarted();
        } else {
            // loadingFinished(true) is a successful load; false is a failure, which does not clear
            // the spinner.
            controller.loadingFinished(action == "ok");
        }
        EXPECT_EQ(controller.pageLoading(), step.loadingAfter);
    }
    EXPECT_EQ(loadingSpy, 4); // changes only: the failure and the repeated start change nothing
}

// A failed load neither drops the requested URL nor stops the spinner.
TEST_F(InternalPortalViewControllerTest, AFailedLoadKeepsThePage) {
    setBookmark(3, "http://intranet.example/a");
    controller.bookmark3BtnClick();
    controller.loadingStarted();
    controller.loadingFinished(false);
    EXPECT_EQ(controller.pageUrl(), QUrl("http://intranet.example/a"));
    EXPECT_TRUE(controller.pageLoading());
}

// The blank page names its background image by a relative file name, which resolves against the
// bundle base URL. The logo button does not dismiss the portal; only goBack emits
// dismissRequested.
TEST_F(InternalPortalViewControllerTest, BlankPageOnTheBundleAndBackAndLogo) {
    EXPECT_EQ(controller.blankPageHtml(), "<html><body background=\"Default-Landscape.png\"></body></html>");
    EXPECT_EQ(controller.baseUrl(), QUrl("file:///opt/hallwise/bundle/"));

    int dismissSpy = 0;
    QObject::connect(&controller, &InternalPortalViewController::dismissRequested,
                     [&dismissSpy] { ++dismissSpy; });
    controller.vantorelBtnClick();
    EXPECT_EQ(dismissSpy, 0);
    controller.goBack();
    EXPECT_EQ(dismissSpy, 1);
}

} // namespace
} // namespace hallwise
