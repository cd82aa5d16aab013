#pragma once

#include <QProcessEnvironment>

#include <optional>

namespace hallwise {

/// Keeps a lobby display awake while the kiosk has turned the idle timer off: the X server's screen saver
/// and power saving are switched off (xset), and a desktop screen saver service, where one runs, is asked
/// to hold off until the kiosk ends.
class DisplaySleepGuard {
public:
    /// `environment` names the display (DISPLAY) that the xset program talks to; without one, only the
    /// desktop screen saver service is asked.
    explicit DisplaySleepGuard(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
                               QString xsetProgram = QStringLiteral("xset"));
    ~DisplaySleepGuard();
    DisplaySleepGuard(const DisplaySleepGuard&) = delete;
    DisplaySleepGuard& operator=(const DisplaySleepGuard&) = delete;

    /// True keeps the display awake; false lets it blank and lock again as configured before.
    void setIdleTimerDisabled(bool disabled);
    bool idleTimerDisabled() const { return m_disabled; }

private:
    bool runXset(const QStringList& arguments) const;
    void inhibitDesktopScreenSaver();
    void releaseDesktopScreenSaver();

    QProcessEnvironment m_environment;
    QString m_xsetProgram;
    bool m_disabled = false;
    std::optional<uint> m_inhibitCookie;
};

} // namespace hallwise
