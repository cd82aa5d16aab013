#pragma once

#include "foundation/Value.h"
#include "staff/StaffAction.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace hallwise {

/// One feature screen that the main screen can host: its registration name, its interface file, how its
/// controller is made, and the top bar and fade rules that apply while it is shown.
struct FeatureScreen {
    /// Makes the screen's controller; `argument` is what the opening call hands over (for instance the
    /// room record of the room-upgrade screen), a null value when nothing.
    using Factory = std::function<std::unique_ptr<QObject>(const Value& argument)>;

    /// Who may open the screen: anyone, or only once a staff password (or the administrator's) was
    /// accepted since the start or the last logout. Screens that show other guests' data or change their
    /// stay are staff screens.
    enum class Access { Guest, Staff, Administrator };

    /// The name the main screen opens it by (one of FeatureScreen::names, or a new one).
    QString name;
    /// The QML interface file the main screen loads for it ("DiningView", ...).
    QString interfaceFile;
    Factory makeController;
    /// The top bar text while the screen is shown; an empty function leaves the text unchanged. A screen
    /// that changes the text puts the main screen's own text back when it closes.
    std::function<QString()> topBarText;
    /// Whether it becomes the main screen's `currentViewController` (the dining, bar and swipe screens
    /// do not).
    bool recordedAsCurrent = true;
    /// The alpha it is added at before fading in: 0.1, or 0 for the dining, bar and swipe screens.
    double startAlpha = 0.1;
    /// Whether it fades out when another screen replaces it (housekeeping and bell desk); any other screen
    /// only loses its reference and stays where it is until the next one covers it.
    bool fadesWhenReplaced = false;
    /// The staff icon that opens it; none for none.
    std::optional<StaffAction> staffIcon;
    /// The swipe menu option that opens it (1000 to 1004); 0 for none.
    int swipeOption = 0;
    /// The menu address that opens it from a sub-menu entry whose `Content` is this address
    /// ("hallwise://bar"); empty for none. Lets the hotel's own menu content lead guests to the screen.
    QString contentAddress;
    Access access = Access::Guest;
    /// For a guest screen with a staff lock of its own (the front desk's password gate): whether its
    /// controller's lock is open, so that the kiosk holds it to the staff member's idle rule.
    std::function<bool(QObject& controller)> unlockedByStaff;

    /// The registration names of the screens the main screen knows how to open.
    struct Names {
        static constexpr const char* dining = "dining";
        static constexpr const char* bar = "bar";
        static constexpr const char* miniBar = "miniBar";
        static constexpr const char* houseClean = "houseClean";
        static constexpr const char* bellDesk = "bellDesk";
        static constexpr const char* checkInOut = "checkInOut";
        static constexpr const char* serviceStatus = "serviceStatus";
        static constexpr const char* managerStatus = "managerStatus";
        static constexpr const char* diningStatus = "diningStatus";
        static constexpr const char* remotePrint = "remotePrint";
        static constexpr const char* roomUpgrade = "roomUpgrade";
        static constexpr const char* checkInStatus = "checkInStatus";
        static constexpr const char* groupCheckInStatus = "groupCheckInStatus";
        static constexpr const char* checkOutStatus = "checkOutStatus";
        static constexpr const char* serviceEmail = "serviceEmail";
    };
};

} // namespace hallwise
