#pragma once

#include "foundation/Value.h"
#include "runtime/Lifetime.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenNavigator.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace hallwise {

class Scheduler;

/// Hosts the feature screens over the main screen, one at a time: screens are registered once, opened by
/// name (a name nobody registered opens nothing), faded in and out, and the shown one is exposed to QML
/// as its interface file and controller. Feature screens open and close each other through it, as their
/// navigator.
class FeatureScreenHost : public QObject, public ScreenNavigator {
    Q_OBJECT
    /// Registration name of the screen in the slot; empty when none.
    Q_PROPERTY(QString name READ name NOTIFY screenChanged)
    /// QML interface file of the screen in the slot ("DiningView"); empty when none.
    Q_PROPERTY(QString interfaceFile READ interfaceFile NOTIFY screenChanged)
    /// The screen's controller; stays set while the screen fades out, null afterwards.
    Q_PROPERTY(QObject* controller READ controller NOTIFY screenChanged)
    /// Target state: true fades the screen to alpha 1, false to 0 (over fadeMs).
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    /// Alpha the screen is added at before it fades in.
    Q_PROPERTY(double startAlpha READ startAlpha NOTIFY screenChanged)
    /// The recorded feature screen (`currentViewController`); null when none.
    Q_PROPERTY(QObject* currentViewController READ currentViewController NOTIFY currentChanged)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)

public:
    static constexpr std::chrono::milliseconds fadeDuration{500};

    /// What opening and closing a feature screen changes on the main screen.
    class Stage {
    public:
        virtual ~Stage() = default;
        /// The top menu bar or a sub-menu is open.
        virtual bool isMenuOpen() const = 0;
        /// Fades out the opening graphics and slides the top bar down.
        virtual void coverOpening() = 0;
        /// Brings the opening graphics back and slides the top bar up.
        virtual void uncoverOpening() = 0;
        virtual void setTopBarText(const QString& text) = 0;
        /// The main screen's own top bar text, put back when a screen that changed it closes.
        virtual QString restoredTopBarText() const = 0;
    };

    /// Who may open staff screens. Without one, staff screens never open.
    class AccessCheck {
    public:
        virtual ~AccessCheck() = default;
        virtual bool allows(FeatureScreen::Access access) const = 0;
        /// Asks for the password that grants the access; `granted` runs once it was accepted.
        virtual void askFor(FeatureScreen::Access access, std::function<void()> granted) = 0;
    };

    /// The scheduler and the stage must outlive the host.
    FeatureScreenHost(Scheduler& scheduler, Stage& stage, QObject* parent = nullptr);
    ~FeatureScreenHost() override;

    /// The access check must outlive the host.
    void setAccessCheck(AccessCheck* check) { m_accessCheck = check; }

    /// Adds the screen, replacing an earlier registration of the same name.
    void registerScreen(FeatureScreen screen);
    Q_INVOKABLE bool isAvailable(const QString& name) const;
    /// The registered screen opened by the staff icon of that action, or by the swipe menu option; empty
    /// when none is.
    QString screenForStaffIcon(std::optional<StaffAction> action) const;
    QString screenForSwipeOption(int option) const;
    /// The registered screen a menu entry's content address opens (compared without regard to case);
    /// empty when none is.
    QString screenForContentAddress(const QString& address) const;

    /// Opens the screen; false when no screen of that name is registered, or when it is a staff screen whose
    /// password is still to be given (nothing changes then; the screen opens once the password is accepted).
    bool show(const QString& name, const Value& argument);
    Q_INVOKABLE bool show(const QString& name) { return show(name, Value()); }
    /// Closes the screen if it is the one shown.
    Q_INVOKABLE void hide(const QString& name);
    /// Closes the recorded feature screen (`hideCurrentFeatureView`): a screen that fades when replaced
    /// fades out; any other only loses its reference.
    Q_INVOKABLE void hideCurrentFeatureView();
    /// Closes whatever screen is in the slot, shown or not, and lets its controller go.
    void closeAll();

    // ScreenNavigator
    bool showScreen(std::string_view name, const Value& argument = Value()) override;
    void hideScreen(std::string_view name) override;

    QString name() const;
    QString interfaceFile() const;
    QObject* controller() const { return m_controller.get(); }
    bool shown() const { return m_shown; }
    double startAlpha() const;
    QObject* currentViewController() const { return m_currentRecorded ? m_controller.get() : nullptr; }
    int fadeMs() const { return int(fadeDuration.count()); }
    /// Whether the named screen is in the slot and shown.
    bool isShown(const QString& name) const;
    /// Whether the screen in the slot is shown and held to the staff member's rules: a staff screen, or a
    /// guest screen whose own staff lock is open.
    bool staffScreenShown() const;

signals:
    void screenChanged();
    void shownChanged();
    void currentChanged();
    void registrationsChanged();
    /// The named screen was opened (after its controller was made) or closed.
    void screenOpened(const QString& name);
    void screenClosed(const QString& name);

private:
    bool allowed(const FeatureScreen& screen, const Value& argument);
    void setShown(bool shown);
    QString screenWhere(const std::function<bool(const FeatureScreen&)>& matches) const;
    void setCurrentRecorded(bool recorded);
    void releaseAfterFade();
    void releaseScreen();

    Scheduler& m_scheduler;
    Stage& m_stage;
    std::map<QString, FeatureScreen> m_screens;
    std::optional<FeatureScreen> m_screen; // the screen in the slot
    std::unique_ptr<QObject> m_controller;
    bool m_shown = false;
    bool m_currentRecorded = false;
    AccessCheck* m_accessCheck = nullptr;
    Lifetime m_lifetime;     // a password accepted after the host has gone opens nothing
    Lifetime m_slotLifetime; // a pending release goes with the screen it was meant for
};

} // namespace hallwise
