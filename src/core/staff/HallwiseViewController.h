#pragma once

#include "runtime/Scheduler.h"

#include <QObject>
#include <QVariantList>

#include <array>
#include <chrono>

namespace hallwise {

/// The swipe menu screen shown over the main screen: five option tiles (tags 1000-1004) with their
/// companion captions (900-904). A chosen option fades the others out and asks the main screen to open it.
class HallwiseViewController : public QObject {
    Q_OBJECT
    /// Alpha (0..1) of the options 1000..1004, in tag order.
    Q_PROPERTY(QVariantList optionAlphas READ optionAlphas NOTIFY alphasChanged)
    /// Alpha (0..1) of the companions 900..904, in tag order.
    Q_PROPERTY(QVariantList companionAlphas READ companionAlphas NOTIFY alphasChanged)
    /// True while the chosen option's fade runs (alpha changes are to be animated over fadeDurationMs).
    Q_PROPERTY(bool fading READ fading NOTIFY fadingChanged)
    Q_PROPERTY(int fadeDurationMs READ fadeDurationMs CONSTANT)
    /// Whether each option 1000..1004 (in tag order) may be opened; set by the host.
    Q_PROPERTY(QVariantList optionsEnabled READ optionsEnabled NOTIFY optionsEnabledChanged)
    /// Whether the two-finger upward swipe opens the service e-mail settings; set by the host.
    Q_PROPERTY(bool emailSettingsEnabled READ emailSettingsEnabled WRITE setEmailSettingsEnabled NOTIFY
                   emailSettingsEnabledChanged)

public:
    static constexpr int optionCount = 5;
    /// The five options open the front desk, housekeeping, the bell desk, dining and the manager's status
    /// boards, each when a screen is registered for it.
    static constexpr int firstOptionTag = 1000;
    static constexpr int firstCompanionTag = 900;
    /// Tags below this are companions; a companion's option is its tag + 100.
    static constexpr int companionLimit = 950;
    static constexpr int companionOffset = 100;
    static constexpr std::chrono::milliseconds fadeDuration{1000};
    static constexpr std::chrono::milliseconds displayDelay{600};

    /// The scheduler must outlive the controller.
    explicit HallwiseViewController(Scheduler& scheduler, QObject* parent = nullptr);

    QVariantList optionAlphas() const;
    QVariantList companionAlphas() const;
    /// Alpha of the option or companion with the tag; -1 for an unknown tag.
    double alphaOf(int tag) const;
    bool fading() const { return m_fading; }
    int fadeDurationMs() const { return int(fadeDuration.count()); }
    QVariantList optionsEnabled() const;
    bool isOptionEnabled(int optionTag) const;
    /// Unknown tags are ignored.
    Q_INVOKABLE void setOptionEnabled(int optionTag, bool enabled);
    bool emailSettingsEnabled() const { return m_emailSettingsEnabled; }
    void setEmailSettingsEnabled(bool enabled);

    /// Action of an option or companion: a companion maps to its option; a disabled or unknown option, or
    /// a click while a fade is under way, does nothing.
    Q_INVOKABLE void btnClick(int tag);
    /// Fades every option and companion except the option's pair to alpha 0 over 1.0 s and calls
    /// displayMenu with the option 0.6 s after the fade began.
    Q_INVOKABLE void fadeAllBut(int optionTag);
    /// Asks the main screen to open the option (1000..1003; 1004 opens nothing), then shows all ten
    /// controls again.
    Q_INVOKABLE void displayMenu(int optionTag);
    /// The two-finger upward swipe: asks for the service e-mail settings when enabled.
    Q_INVOKABLE void handleSwipeFrom();

signals:
    void alphasChanged();
    void fadingChanged();
    void optionsEnabledChanged();
    void emailSettingsEnabledChanged();
    /// The main screen is to open the option (checkInOutBtnClick, housekeepingBtnClick, belldeskBtnClick,
    /// showDiningService for 1000..1003).
    void menuRequested(int optionTag);
    /// The main screen is to run emailsettingsBtnClick.
    void emailSettingsRequested();

private:
    static int indexOfOption(int optionTag);
    static int indexOfCompanion(int companionTag);
    void setAllAlphas(double alpha);
    void setFading(bool fading);

    Scheduler& m_scheduler;
    std::array<double, optionCount> m_optionAlphas{1, 1, 1, 1, 1};
    std::array<double, optionCount> m_companionAlphas{1, 1, 1, 1, 1};
    std::array<bool, optionCount> m_enabled{true, true, true, true, true};
    bool m_emailSettingsEnabled = true;
    bool m_fading = false;
};

} // namespace hallwise
