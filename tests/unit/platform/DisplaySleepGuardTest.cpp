/*
 * Checks DisplaySleepGuard using a shell script named xset in a temporary directory, which appends
 * "$DISPLAY args" to a calls file beside it. The guard receives an environment and the program
 * path. It runs xset to turn the screen saver and DPMS off when the idle timer is disabled, and on
 * again when it is re-enabled or when the guard is destroyed while disabled. Repeating the current
 * state runs nothing, and a missing DISPLAY or program leaves the state set without failing.
 */
#include "DisplaySleepGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

// An xset stand-in that writes the display it was given and its arguments, one call a line.
struct RecordingXset {
    // The script is made owner-executable so it can be started directly. It finds the calls file
    // through dirname of $0, so it does not depend on the working directory.
    RecordingXset() {
        QFile script(program());
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\necho \"$DISPLAY $*\" >> \"$(dirname \"$0\")/calls\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString program() const { return dir.filePath("xset"); }
    // A calls file that was never created means xset was never run, so the list is empty.
    QStringList calls() const {
        QFile log(dir.filePath("calls"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
};

// An empty display name leaves DISPLAY out of the environment entirely; that is how the no-display
// case is built.
QProcessEnvironment displayEnvironment(const QString& display) {
    QProcessEnvironment environment;
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    return environment;
}

TEST(DisplaySleepGuardTest, KeepsTheXDisplayAwakeWhileAskedAndLetsItSleepAfterwards) {
    RecordingXset xset;
    {
        DisplaySleepGuard guard(displayEnvironment(":7"), xset.program());
        guard.setIdleTimerDisabled(true);
        guard.setIdleTimerDisabled(true); // asked twice: one call
        EXPECT_EQ(xset.calls(), QStringList{":7 s off s noblank -dpms"});
        guard.setIdleTimerDisabled(false);
        EXPECT_EQ(xset.calls().size(), 2);
        EXPECT_EQ(xset.calls().last(), ":7 s on s default +dpms");
        // The guard is left disabled as it goes out of scope, so its destruction must re-enable
        // the display, giving the fourth recorded call.
        guard.setIdleTimerDisabled(true);
    }
    // The kiosk's end gives the display back.
    EXPECT_EQ(xset.calls(), (QStringList{":7 s off s noblank -dpms", ":7 s on s default +dpms",
                                         ":7 s off s noblank -dpms", ":7 s on s default +dpms"}));
}

TEST(DisplaySleepGuardTest, WithoutADisplayOrWithoutXsetNothingFails) {
    RecordingXset xset;
    {
        DisplaySleepGuard noDisplay(displayEnvironment({}), xset.program());
        noDisplay.setIdleTimerDisabled(true);
        EXPECT_TRUE(noDisplay.idleTimerDisabled());
    }
    // Without DISPLAY the script is never started, yet the guard still reports the requested
    // state.
    EXPECT_TRUE(xset.calls().isEmpty());

    // A program path that does not exist does not stop setIdleTimerDisabled from recording the
    // state.
    DisplaySleepGuard missingProgram(displayEnvironment(":7"), xset.dir.filePath("no-such-xset"));
    missingProgram.setIdleTimerDisabled(true);
    EXPECT_TRUE(missingProgram.idleTimerDisabled());
}

} // namespace
} // namespace hallwise
