#pragma once

#include "carousel/FlowCoverHandle.h"
#include "carousel/FlowCoverView.h"
#include "runtime/Lifetime.h"

#include <QObject>

#include <chrono>

namespace hallwise {

class FlowCoverViewDelegate;
class Scheduler;

/// The main screen's carousel: the cover-flow model with its handle for the renderer, and the fades around
/// a change of its tiles (out, reload, in). What the tiles show and what a tap does is the delegate's.
class HomeCarousel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    /// Duration of the next fade (fade out 300 ms, fade in 400 ms).
    Q_PROPERTY(int fadeMs READ fadeMs NOTIFY changed)
    /// Counts the reloads.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QObject* flowCover READ flowCover CONSTANT)

public:
    static constexpr std::chrono::milliseconds fadeOut{300};
    static constexpr std::chrono::milliseconds fadeIn{400};

    /// The scheduler and the delegate must outlive the carousel.
    HomeCarousel(Scheduler& scheduler, FlowCoverViewDelegate& delegate, QObject* parent = nullptr);
    ~HomeCarousel() override;

    bool shown() const { return m_shown; }
    int fadeMs() const { return m_fadeMs; }
    int revision() const { return m_revision; }
    QObject* flowCover() const { return m_handle.get(); }
    FlowCoverView& view() { return m_view; }

    /// Shows the delegate's tiles: a hidden carousel reloads and fades in; a shown one fades out first,
    /// reloads and comes back. A later refresh drops a fade-in still to come.
    void refresh();
    /// The tiles changed: a carousel on screen fades to the new ones; a hidden one only drops its old ones.
    void tilesChanged();
    /// Hidden at once, without the fade-in still to come.
    void hide();

signals:
    void changed();

private:
    void reload();

    Scheduler& m_scheduler;
    FlowCoverView m_view;
    std::unique_ptr<FlowCoverHandle> m_handle;
    bool m_shown = false;
    int m_fadeMs = int(fadeIn.count());
    int m_revision = 0;
    Lifetime m_pendingFade;
};

} // namespace hallwise
