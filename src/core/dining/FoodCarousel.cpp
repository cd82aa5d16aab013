/*
 * Drives the carousel's fade and reload cycle. show fades a visible carousel out and schedules a
 * guarded reload. reload hides the carousel, marks it reloading, hands the source's tiles to
 * DiningTiles and reloads the view. As each tile is made, tileReady redraws it, and the centred
 * one ends loading. All state changes go through set, which emits changed only when shown or
 * reloading differs.
 */
#include "dining/FoodCarousel.h"

#include "carousel/FlowCoverViewDelegate.h"
#include "runtime/Scheduler.h"

namespace hallwise {

FoodCarousel::FoodCarousel(Environment environment, FlowCoverViewDelegate& delegate, Source source,
                           QObject* parent)
    : QObject(parent)
    , m_scheduler(environment.scheduler)
    , m_source(std::move(source))
    , m_view(environment.scheduler)
    , m_handle(std::make_unique<FlowCoverHandle>(m_view))
    , m_tiles(environment.dispatcher, environment.content, environment.tileMaker,
              [this](int index) { tileReady(index); }) {
    m_view.setDelegate(&delegate);
}

FoodCarousel::~FoodCarousel() {
    m_view.setDelegate(nullptr);
}

void FoodCarousel::show() {
    if (!m_shown) {
        reload();
        return;
    }
    // Dropping the earlier pending reload means repeated shows during a fade leave only the latest
    // scheduled reload.
    m_pendingReload.dropPending();
    set(false, false, fadeOut);
    m_scheduler.after(fadeOut, m_pendingReload.guard([this] { reload(); }));
}

void FoodCarousel::reload() {
    // A direct reload also drops a fade-out's pending reload, so that one never runs a second
    // time.
    m_pendingReload.dropPending();
    set(false, true, reloadFade);
    std::vector<DiningTiles::Tile> tiles = m_source.tiles();
    // Read before the move empties the vector. With no tiles, no tileReady ever arrives for the
    // centred index, so loading has to end here.
    const bool nothingToShow = tiles.empty();
    m_tiles.reset(std::move(tiles));
    m_view.reload();
    if (nothingToShow)
        stopLoading();
}

void FoodCarousel::tileReady(int index) {
    m_view.reloadTile(index);
    // Only the centred tile ends loading, and only while reloading; a tile that is made later just
    // redraws.
    if (m_reloading && index == m_source.centredIndex())
        stopLoading();
}

void FoodCarousel::stopLoading() {
    set(true, false, reloadFade);
    emit loaded();
}

void FoodCarousel::set(bool shown, bool reloading, std::chrono::milliseconds fade) {
    // The fade alone does not count as a change: set(false, false, fadeOut) on a carousel that is
    // already hidden keeps the old fadeMs.
    if (shown == m_shown && reloading == m_reloading)
        return;
    m_shown = shown;
    m_reloading = reloading;
    m_fadeMs = int(fade.count());
    emit changed();
}

} // namespace hallwise
