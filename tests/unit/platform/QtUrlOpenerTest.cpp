/*
 * Tests QtUrlOpener's scheme checks against a shell script that is written into a temporary data
 * directory and used as xdg-mime. canOpenURL answers web and mail schemes directly, refuses local
 * and script schemes, and asks the MIME database about any other scheme through the program path
 * given to the opener. The script appends the arguments of each call to a calls file, so a test
 * can tell whether the database was asked and with what. The opener gives up on a query after 300
 * ms, and openURL is checked only for addresses it must refuse.
 */
#include "QtUrlOpener.h"

#include "TempDataDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

/// A stand-in for xdg-mime that knows a handler for "roomservice" only, fails for "broken" (exit code 1
/// with output), hangs for "slow", and records its arguments.
class QtUrlOpenerTest : public ::testing::Test {
protected:
    QtUrlOpenerTest() {
        // $3 is the MIME type that follows "query default"; each call writes its arguments, each
        // followed by '|' and the whole ended by a newline, to the calls file beside the script.
        const QByteArray script = "#!/bin/sh\n"
                                  "printf '%s|' \"$@\" >> \"$(dirname \"$0\")/calls\"\n"
                                  "echo >> \"$(dirname \"$0\")/calls\"\n"
                                  "case \"$3\" in\n"
                                  "  x-scheme-handler/roomservice) echo roomservice.desktop ;;\n"
                                  "  x-scheme-handler/broken) echo broken.desktop; exit 1 ;;\n"
                                  "  x-scheme-handler/slow) exec sleep 5 ;;\n"
                                  "esac\n";
        EXPECT_TRUE(dir.writeFile("xdg-mime", script));
        // Owner read and execute only, so the opener can run the script.
        QFile::setPermissions(dir.filePath("xdg-mime"), QFile::ReadOwner | QFile::ExeOwner);
    }

    QString calls() const { return QString::fromUtf8(dir.readFile("calls")); }

    test::TempDataDir dir;
    // Declared after dir, so dir already exists when this initializer reads its path.
    QtUrlOpener opener{dir.filePath("xdg-mime"), 300ms};
};

TEST_F(QtUrlOpenerTest, CanOpenByScheme) {
    struct Case {
        const char* url;
        bool canOpen;
        bool asked; // the MIME database was queried
    };
    const Case cases[] = {
        {"http://example.com/", true, false},
        {"HTTPS://example.com/", true, false},
        {"file:///tmp/x.pdf", false, false},
        {"file:///tmp/x#reserve://", false, false},
        {"data:text/html,hi", false, false},
        {"JavaScript:alert(1)", false, false},
        {"mailto:desk@example.com", true, false},
        {"roomservice://menu", true, true},
        {"RoomService://menu", true, true},
        {"citrixreceiver://desk", false, true},
        {"broken://x", false, true},
        {"", false, false},
        {"no scheme at all", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Removed before each case, so that the asked column reflects this URL alone.
        QFile::remove(dir.filePath("calls"));
        EXPECT_EQ(opener.canOpenURL(QUrl(c.url, QUrl::StrictMode)), c.canOpen);
        // An empty calls file means the script never ran for this URL.
        EXPECT_EQ(!calls().isEmpty(), c.asked);
    }
}

TEST_F(QtUrlOpenerTest, AsksForTheLowerCaseSchemeHandler) {
    opener.canOpenURL(QUrl("RoomService://menu"));
    EXPECT_EQ(calls(), "query|default|x-scheme-handler/roomservice|\n");
}

TEST_F(QtUrlOpenerTest, MissingOrHangingQueryMeansNoHandler) {
    const QtUrlOpener missing(dir.filePath("no-such-program"), 300ms);
    EXPECT_FALSE(missing.canOpenURL(QUrl("roomservice://menu")));
    // The script sleeps 5 s for this scheme, far past the 300 ms limit, so the query must time out
    // as no handler.
    EXPECT_FALSE(opener.canOpenURL(QUrl("slow://x")));
}

TEST_F(QtUrlOpenerTest, UnusableAddressesAreNotOpened) {
    EXPECT_FALSE(opener.openURL(QUrl()));
    EXPECT_FALSE(opener.openURL(QUrl("relative/path")));
    // Local content never leaves the kiosk, not even to the desktop's file or script handlers.
    EXPECT_FALSE(opener.openURL(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(opener.openURL(QUrl("javascript:alert(1)")));
}

} // namespace
} // namespace hallwise
