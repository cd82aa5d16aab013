#pragma once

#include "carousel/FlowCoverHandle.h"
#include "carousel/FlowCoverView.h"
#include "dining/DiningTiles.h"
#include "runtime/Lifetime.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace hallwise {

class Dispatcher;
class FlowCoverViewDelegate;
class FoodTileMaker;
class Scheduler;

/// The carousel of a menu category's items that the dining and bar screens share: it fades out, starts
/// over on the category's items with the spinner turning while their tiles are made off the main thread
/// (DiningTiles), and fades in as soon as the centred tile is there. The screen stays the carousel's
/// delegate: it counts the items and hears the selection.
class FoodCarousel : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds fadeOut{200};
    static constexpr std::chrono::milliseconds reloadFade{300};

    /// What the carousel is to show now: the category's tiles and the item to wait for.
    struct Source {
        std::function<std::vector<DiningTiles::Tile>()> tiles;
        std::function<int()> centredIndex;
    };

    /// The references must outlive the carousel.
    struct Environment {
        Scheduler& scheduler;
        Dispatcher& dispatcher;
        const ContentStore& content;
        const FoodTileMaker& tileMaker;
    };

    FoodCarousel(Environment environment, FlowCoverViewDelegate& delegate, Source source,
                 QObject* parent = nullptr);
    ~FoodCarousel() override;

    FlowCoverView& view() { return m_view; }
    QObject* handle() const { return m_handle.get(); }
    bool shown() const { return m_shown; }
    bool reloading() const { return m_reloading; }
    int fadeMs() const { return m_fadeMs; }

    /// Shows the source's items: a carousel in view fades out first.
    void show();
    /// Starts over on the source's items at once.
    void reload();
    /// The tile at the index for the carousel (null while it is being made).
    Image take(int index) { return m_tiles.take(index); }

signals:
    /// Shown, reloading or the fade changed.
    void changed();
    /// The carousel has its centred tile (or nothing to show) and fades in.
    void loaded();

private:
    void tileReady(int index);
    void stopLoading();
    void set(bool shown, bool reloading, std::chrono::milliseconds fade);

    Scheduler& m_scheduler;
    Source m_source;
    FlowCoverView m_view;
    std::unique_ptr<FlowCoverHandle> m_handle;
    DiningTiles m_tiles;
    bool m_shown = false;
    bool m_reloading = false;
    int m_fadeMs = int(reloadFade.count());
    // The reload that follows a fade-out; a newer show or reload drops it.
    Lifetime m_pendingReload;
};

} // namespace hallwise
