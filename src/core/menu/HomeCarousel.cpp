/*
 * Sequences the carousel's fades around its reloads. refresh, tilesChanged and hide set shown and
 * fadeMs and emit changed for the view to animate. The reload after a fade-out is deferred through
 * the scheduler under m_pendingFade, so any later call can cancel it.
 */
#include "menu/HomeCarousel.h"

#include "runtime/Scheduler.h"

namespace hallwise {

HomeCarousel::HomeCarousel(Scheduler& scheduler, FlowCoverViewDelegate& delegate, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_view(scheduler)
    , m_handle(std::make_unique<FlowCoverHandle>(m_view)) {
    m_view.setDelegate(&delegate);
}

HomeCarousel::~HomeCarousel() {
    m_view.setDelegate(nullptr);
}

void HomeCarousel::refresh() {
    // A second refresh 100 ms into a fade-out drops the deferred reload; the carousel is then
    // already hidden, so it reloads and fades in at once.
    m_pendingFade.dropPending();
    if (!m_shown) {
        reload();
        m_fadeMs = int(fadeIn.count());
        m_shown = true;
        emit changed();
        return;
    }
    m_fadeMs = int(fadeOut.count());
    m_shown = false;
    emit changed();
    m_scheduler.after(fadeOut, this, m_pendingFade.guard([this] {
        reload();
        m_shown = true;
        emit changed();
    }));
}

void HomeCarousel::tilesChanged() {
    if (m_shown)
        refresh();
    else
        reload();
}

void HomeCarousel::hide() {
    m_pendingFade.dropPending();
    m_shown = false;
    emit changed();
}

void HomeCarousel::reload() {
    // The revision changes on every reload, even when shown does not, so the view can tell that
    // the tiles are new.
    ++m_revision;
    m_view.reload();
}

} // namespace hallwise
