/*
 * Holds the target visibility and alpha values of the main screen's frame. runOpening schedules
 * the opening steps with this object as their context. The cover, uncover, release and restore
 * methods switch the opening graphics and the top bar as screens come and go. Each change emits
 * openingChanged or barsChanged for the view to animate.
 */
#include "menu/MainBars.h"

#include "runtime/Scheduler.h"

namespace hallwise {

MainBars::MainBars(QObject* parent)
    : QObject(parent) {}

void MainBars::runOpening(Scheduler& scheduler, Opening opening) {
    // Each delay is measured from this call, not from the previous step: welcome at 100 ms, hotel
    // name at 500, title at 1500, bottom bar at 2000, swipe menu at 2500 and left bar at 3000.
    scheduler.after(welcomeDelay, this, [this] {
        m_welcomeShown = true;
        emit openingChanged();
    });
    scheduler.after(hotelNameDelay, this, [this] {
        m_hotelNameShown = true;
        emit openingChanged();
    });
    // The handed-on callback runs only after the flag is set and the signal emitted, so it sees
    // the title as shown.
    scheduler.after(productTitleDelay, this, [this, shown = std::move(opening.productTitleShown)] {
        m_productTitleShown = true;
        emit openingChanged();
        shown();
    });
    scheduler.after(bottomBarDelay, this, [this] {
        m_bottomBarShown = true;
        emit barsChanged();
    });
    // swipeMenuDue is scheduled as it is and changes no state here.
    scheduler.after(swipeMenuDelay, this, std::move(opening.swipeMenuDue));
    scheduler.after(leftBarDelay, this, [this] {
        m_leftBarShown = true;
        emit barsChanged();
    });
}

void MainBars::setTopBarText(const QString& text) {
    m_lblTopBar = text;
    emit lblTopBarChanged();
}

void MainBars::changeTopBarText(const QString& text) {
    setTopBarText(text);
    // lblTopBarChanged comes before topBarBounced, so the view already holds the new text when the
    // bounce starts.
    emit topBarBounced();
}

void MainBars::openMenu() {
    m_openingGraphicsShown = false;
    m_homePhoneAlpha = 0.8;
    m_logoAlpha = 1;
    emit openingChanged();
    setTopBarShown(true);
}

void MainBars::releaseOpening() {
    m_openingGraphicsReleased = true;
    emit openingChanged();
}

void MainBars::coverOpening() {
    m_openingGraphicsShown = false;
    emit openingChanged();
    setTopBarShown(true);
}

void MainBars::uncoverOpening() {
    // Once the graphics are released, uncovering no longer brings them back; only restoreStart
    // clears the release.
    m_openingGraphicsShown = !m_openingGraphicsReleased;
    emit openingChanged();
    setTopBarShown(false);
}

void MainBars::restoreStart() {
    m_openingGraphicsReleased = false;
    m_openingGraphicsShown = true;
    m_homePhoneAlpha = 0;
    emit openingChanged();
    setTopBarShown(false);
}

void MainBars::setTopBarShown(bool shown) {
    m_topBarShown = shown;
    emit barsChanged();
}

} // namespace hallwise
