#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

namespace hallwise {

class Scheduler;

/// The main screen's frame: the top bar with its title, the bottom and left bars, and the opening graphics
/// (welcome, hotel name, product title) that the menu and the feature screens cover. Holds target states;
/// the view animates them.
class MainBars : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString lblTopBar READ lblTopBar NOTIFY lblTopBarChanged)
    Q_PROPERTY(bool topBarShown READ topBarShown NOTIFY barsChanged)
    Q_PROPERTY(bool bottomBarShown READ bottomBarShown NOTIFY barsChanged)
    Q_PROPERTY(bool leftBarShown READ leftBarShown NOTIFY barsChanged)
    // Opening graphics: the three pieces fade in on the schedule; the group fades out when the menu opens.
    Q_PROPERTY(bool welcomeShown READ welcomeShown NOTIFY openingChanged)
    Q_PROPERTY(bool hotelNameShown READ hotelNameShown NOTIFY openingChanged)
    Q_PROPERTY(bool productTitleShown READ productTitleShown NOTIFY openingChanged)
    Q_PROPERTY(bool openingGraphicsShown READ openingGraphicsShown NOTIFY openingChanged)
    Q_PROPERTY(bool openingGraphicsReleased READ openingGraphicsReleased NOTIFY openingChanged)
    Q_PROPERTY(double homePhoneAlpha READ homePhoneAlpha NOTIFY openingChanged)
    Q_PROPERTY(double logoAlpha READ logoAlpha NOTIFY openingChanged)
    // Animation durations in milliseconds.
    Q_PROPERTY(int slideMs READ slideMs CONSTANT)
    Q_PROPERTY(int welcomeFadeMs READ welcomeFadeMs CONSTANT)
    Q_PROPERTY(int hotelNameFadeMs READ hotelNameFadeMs CONSTANT)
    Q_PROPERTY(int productTitleFadeMs READ productTitleFadeMs CONSTANT)

public:
    using Milliseconds = std::chrono::milliseconds;
    // The opening schedule, from the start.
    static constexpr Milliseconds welcomeDelay{100};
    static constexpr Milliseconds hotelNameDelay{500};
    static constexpr Milliseconds productTitleDelay{1500};
    static constexpr Milliseconds bottomBarDelay{2000};
    static constexpr Milliseconds swipeMenuDelay{2500};
    static constexpr Milliseconds leftBarDelay{3000};
    // Animations.
    static constexpr Milliseconds slide{500};
    static constexpr Milliseconds welcomeFade{500};
    static constexpr Milliseconds hotelNameFade{1000};
    static constexpr Milliseconds productTitleFade{500};

    /// What the opening schedule hands on to the rest of the main screen.
    struct Opening {
        std::function<void()> productTitleShown;
        std::function<void()> swipeMenuDue;
    };

    explicit MainBars(QObject* parent = nullptr);

    QString lblTopBar() const { return m_lblTopBar; }
    bool topBarShown() const { return m_topBarShown; }
    bool bottomBarShown() const { return m_bottomBarShown; }
    bool leftBarShown() const { return m_leftBarShown; }
    bool welcomeShown() const { return m_welcomeShown; }
    bool hotelNameShown() const { return m_hotelNameShown; }
    bool productTitleShown() const { return m_productTitleShown; }
    bool openingGraphicsShown() const { return m_openingGraphicsShown; }
    bool openingGraphicsReleased() const { return m_openingGraphicsReleased; }
    double homePhoneAlpha() const { return m_homePhoneAlpha; }
    double logoAlpha() const { return m_logoAlpha; }
    static int slideMs() { return int(slide.count()); }
    static int welcomeFadeMs() { return int(welcomeFade.count()); }
    static int hotelNameFadeMs() { return int(hotelNameFade.count()); }
    static int productTitleFadeMs() { return int(productTitleFade.count()); }

    /// Starts the opening schedule on the scheduler; its steps end with this object.
    void runOpening(Scheduler& scheduler, Opening opening);
    /// The title as the screen starts with it.
    void setTopBarText(const QString& text);
    /// A new title: the top bar slides up and down again around it.
    void changeTopBarText(const QString& text);
    /// The menu opened: the opening graphics fade out, home and phone show, the top bar slides down.
    void openMenu();
    /// The opening graphics are let go of for good (the home screen was left).
    void releaseOpening();
    /// A feature screen covers the opening graphics and brings the top bar down.
    void coverOpening();
    /// The feature screen went: the opening graphics (unless let go of) come back, the top bar goes up.
    void uncoverOpening();
    /// As the opening leaves it: the opening graphics over the home screen, home, phone and top bar gone.
    void restoreStart();

signals:
    void lblTopBarChanged();
    /// The top bar slides up and down again around a text change.
    void topBarBounced();
    void barsChanged();
    void openingChanged();

private:
    void setTopBarShown(bool shown);

    QString m_lblTopBar;
    bool m_topBarShown = false;
    bool m_bottomBarShown = false;
    bool m_leftBarShown = false;
    bool m_welcomeShown = false;
    bool m_hotelNameShown = false;
    bool m_productTitleShown = false;
    bool m_openingGraphicsShown = true;
    bool m_openingGraphicsReleased = false;
    double m_homePhoneAlpha = 0;
    double m_logoAlpha = 1;
};

} // namespace hallwise
