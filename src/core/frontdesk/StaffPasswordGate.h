#pragma once

#include "foundation/Value.h"
#include "runtime/Lifetime.h"
#include "staff/PasswordThrottle.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

struct ScreenContext;

/// The staff password that covers the front desk screen until it is typed. The password comes from the
/// check-out host (asked 2 s after opening, in the background, for a newer one than the stamp held; a
/// failure is silent and the one held stays); only its salted hash and its stamp are kept, under
/// `localPWD`, and an entry is verified against the hash off the main thread. Four wrong entries in a row
/// show the error label; the fifth ends the application with status 1. After three wrong ones in a row
/// the next entry waits (PasswordThrottle: 30 s, doubling up to 5 minutes); entries during the wait are
/// refused and not counted. The count and the wait are kept in the settings store, so neither reopening
/// the screen nor a restart starts them afresh; an entry counts as wrong from the moment it is checked
/// until it matches, so a check cut short (the screen closed, the kiosk stopped) is no free guess. A right
/// one resets the count and lifts the gate for as long as the screen is open.
class StaffPasswordGate : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool passed READ passed NOTIFY passedChanged)
    Q_PROPERTY(bool lblPasswordErrorShown READ lblPasswordErrorShown NOTIFY lblPasswordErrorShownChanged)
    Q_PROPERTY(QString errorText READ errorText CONSTANT)
    /// An entry is being verified; further entries wait for it.
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    /// How long the gate takes to slide up once passed.
    Q_PROPERTY(int slideMs READ slideMs CONSTANT)
    /// Whole seconds still to wait before the next entry is taken; 0 when none.
    Q_PROPERTY(int waitSeconds READ waitSeconds NOTIFY waitChanged)
    /// What the gate says while a wait runs; empty otherwise.
    Q_PROPERTY(QString waitText READ waitText NOTIFY waitChanged)

public:
    static constexpr std::string_view storedKey{"localPWD"};
    /// The fields of the stored record.
    static constexpr std::string_view hashField{"PWDHash"};
    static constexpr std::string_view stampField{"UpdateTime"};
    static constexpr std::chrono::seconds checkDelay{2};
    static constexpr std::chrono::milliseconds slide{300};
    /// Wrong entries answered with the error label; the next one ends the application.
    static constexpr int allowedFailures = 4;

    /// `quit` ends the application with the status it is given.
    StaffPasswordGate(ScreenContext& context, std::function<void(int status)> quit,
                      QObject* parent = nullptr);
    ~StaffPasswordGate() override;

    /// The screen has opened: the gate is down, a wait still running shows, and the password is asked
    /// for 2 s later.
    void open();
    /// The screen has closed: answers and verifications still out are dropped (an entry being verified
    /// stays counted as wrong).
    void close();

    /// Asks for a newer password than the stamp held ("0" when none is held).
    void checkNewPassword();
    /// Posts the password check with the stamp, in the background; a newer password that comes back is
    /// hashed and stored there.
    void downloadPassword(const std::string& updateTime);
    /// The password field returned: the entry is verified against the stored hash, unless a wait runs.
    Q_INVOKABLE void checkPassword(const QString& entered);
    /// Editing the password field began: the error label goes.
    Q_INVOKABLE void passwordEditingBegan();
    /// The gate's Cancel: the screen is to close as Home closes it.
    Q_INVOKABLE void cancelBtnClick();

    bool passed() const { return m_passed; }
    bool lblPasswordErrorShown() const { return m_lblPasswordErrorShown; }
    bool checking() const { return m_checking; }
    /// Wrong entries in a row (an entry counts from the start of its check until it matches).
    int dFailedCount() const { return m_throttle.failures(); }
    static QString errorText() { return QStringLiteral("Wrong password. Please try again."); }
    static int slideMs() { return int(slide.count()); }
    int waitSeconds() const { return m_waitSeconds; }
    QString waitText() const;

signals:
    void passedChanged();
    void lblPasswordErrorShownChanged();
    void checkingChanged();
    /// The keyboard is to go (the gate was passed).
    void endEditingRequested();
    void waitChanged();
    /// Cancel was pressed.
    void cancelRequested();

private:
    /// What the server's answer holds for the store: the hashed password and its stamp; nothing when the
    /// answer holds no password.
    static std::optional<Dictionary> storedRecord(const std::string& answer);
    /// The record held under `localPWD` when it holds a password hash; a record without one counts as
    /// none.
    std::optional<Value> heldRecord() const;
    std::optional<std::string> storedHash() const;
    void verified(bool match);
    /// Shows the wait still to run, and shows it again each time its whole seconds change.
    void refreshWait();
    void setErrorShown(bool shown);
    void setChecking(bool checking);

    ScreenContext& m_context;
    std::function<void(int)> m_quit;
    Lifetime m_lifetime;
    Lifetime m_waitTicks; // the next refresh of the wait shown
    PasswordThrottle m_throttle;
    int m_waitSeconds = 0;
    bool m_passed = false;
    bool m_lblPasswordErrorShown = false;
    bool m_checking = false;
};

} // namespace hallwise
