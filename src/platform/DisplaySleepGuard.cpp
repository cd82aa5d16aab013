/*
 * Switches display blanking off and back on along two independent routes. One is the xset program,
 * for an X display named in the stored environment. The other is the freedesktop ScreenSaver
 * service on the D-Bus session bus. setIdleTimerDisabled acts only on a change of state, and the
 * destructor turns blanking back on, so the display does not stay awake after the guard is gone.
 * The cookie returned by Inhibit links an inhibit to its later release, and either route may be
 * missing without stopping the other.
 */
#include "DisplaySleepGuard.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QLoggingCategory>
#include <QProcess>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcDisplay, "hallwise.platform.display")

constexpr int xsetTimeoutMs = 5000;
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");

} // namespace

DisplaySleepGuard::DisplaySleepGuard(QProcessEnvironment environment, QString xsetProgram)
    : m_environment(std::move(environment))
    , m_xsetProgram(std::move(xsetProgram)) {}

DisplaySleepGuard::~DisplaySleepGuard() {
    // Turns blanking back on if it was off; does nothing when it was never disabled.
    setIdleTimerDisabled(false);
}

void DisplaySleepGuard::setIdleTimerDisabled(bool disabled) {
    if (disabled == m_disabled)
        return;
    m_disabled = disabled;
    if (disabled) {
        // A failing or absent xset does not stop the D-Bus inhibit below.
        if (!runXset({"s", "off", "s", "noblank", "-dpms"}))
            qCInfo(lcDisplay) << "no X display to keep awake through xset";
        inhibitDesktopScreenSaver();
    } else {
        runXset({"s", "on", "s", "default", "+dpms"});
        releaseDesktopScreenSaver();
    }
}

bool DisplaySleepGuard::runXset(const QStringList& arguments) const {
    // Without DISPLAY there is no X server to reach, so xset is not started at all.
    if (m_environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return false;
    QProcess xset;
    xset.setProcessEnvironment(m_environment);
    xset.start(m_xsetProgram, arguments);
    // A run that hangs past 5 s, crashes, or exits non-zero counts as failed.
    if (!xset.waitForFinished(xsetTimeoutMs) || xset.exitStatus() != QProcess::NormalExit ||
        xset.exitCode() != 0) {
        qCWarning(lcDisplay) << "xset" << arguments.join(' ') << "failed:" << xset.errorString()
                             << xset.readAllStandardError().trimmed();
        return false;
    }
    return true;
}

void DisplaySleepGuard::inhibitDesktopScreenSaver() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // No session bus or no ScreenSaver service means nothing to inhibit, and no cookie is kept.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(screenSaverService))
        return;
    QDBusInterface screenSaver(screenSaverService, QStringLiteral("/org/freedesktop/ScreenSaver"),
                               screenSaverService, bus);
    const QDBusReply<uint> cookie = screenSaver.call(QStringLiteral("Inhibit"), QStringLiteral("Hallwise"),
                                                     QStringLiteral("Lobby kiosk"));
    // An invalid reply leaves no cookie, so a later release sends nothing.
    if (cookie.isValid())
        m_inhibitCookie = cookie.value();
    else
        qCWarning(lcDisplay) << "the desktop screen saver refused to hold off:" << cookie.error().message();
}

void DisplaySleepGuard::releaseDesktopScreenSaver() {
    // Only an inhibit that returned a cookie is released.
    if (!m_inhibitCookie)
        return;
    QDBusInterface screenSaver(screenSaverService, QStringLiteral("/org/freedesktop/ScreenSaver"),
                               screenSaverService, QDBusConnection::sessionBus());
    screenSaver.call(QStringLiteral("UnInhibit"), *m_inhibitCookie);
    // Clearing the cookie keeps a second release from sending UnInhibit again.
    m_inhibitCookie.reset();
}

} // namespace hallwise
