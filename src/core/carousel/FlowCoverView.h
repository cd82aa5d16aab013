#pragma once

#include "carousel/FlowCoverLayout.h"
#include "carousel/FlowCoverRecord.h"
#include "carousel/FlowCoverViewDelegate.h"
#include "content/DataCache.h"
#include "runtime/Scheduler.h"

#include <QPointF>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace hallwise {

/// The cover-flow carousel without its drawing: scroll offset, touches, fling and move animations, index
/// reports and the texture cache. A renderer draws `visibleTiles()` whenever the draw handler is called.
class FlowCoverView {
public:
    using ImageToTexture = std::function<quint32(const Image& picture)>;

    static constexpr qint32 cacheCapacity = 48;
    static constexpr std::chrono::milliseconds animationInterval{30};
    /// Fling deceleration in tile units per second squared.
    static constexpr double deceleration = 10;
    static constexpr double maximumSpeed = 10;
    /// Distance a programmatic move advances per timer tick.
    static constexpr double moveStep = 0.4;
    /// Size of the central area that accepts a tap.
    static constexpr QSizeF tapArea{423, 440};

    explicit FlowCoverView(Scheduler& scheduler);

    FlowCoverViewDelegate* delegate() const { return m_delegate; }
    /// The delegate is not owned and must outlive the view or be reset first.
    void setDelegate(FlowCoverViewDelegate* delegate) { m_delegate = delegate; }
    /// How pictures become textures and how textures are deleted; without them records hold texture 0.
    void setTextureFunctions(ImageToTexture imageToTexture, FlowCoverRecord::DeleteTexture deleteTexture);
    /// Called after every change of the offset, so that the renderer draws a frame.
    void setDrawHandler(std::function<void()> draw) { m_draw = std::move(draw); }

    /// The view's size in points; touches are in the same coordinates. Draws.
    void layoutSubviews(QSizeF bounds);
    /// Back to the first tile with an empty cache; reports the index and draws.
    void reload();
    void draw();
    /// The delegate's picture of the tile has changed: its texture is built anew. Draws when the tile had
    /// one.
    void reloadTile(qint32 index);
    /// Scrolls, animated, until tile `index` is centred; ignored outside 0 to n - 1 or when centred already.
    void moveIndex(qint32 index);

    void touchesBegan(QPointF point);
    void touchesMoved(QPointF point);
    void touchesEnded(QPointF point);

    /// Scroll position in tile units; tile i is centred when the offset is i.
    double offset() const { return m_offset; }
    bool isAnimating() const { return m_timer != nullptr || m_timerMove != nullptr; }
    /// The tiles of the current frame in draw order.
    std::vector<FlowCoverTile> visibleTiles() const;
    /// The tile whose picture lies under the point, if any.
    std::optional<qint32> tileAtPoint(QPointF point) const;
    /// The texture of the tile, built from the delegate's picture on first use and then cached.
    quint32 getTileAtIndex(qint32 index);
    const DataCache<qint32, FlowCoverRecord>& cache() const { return m_cache; }

private:
    qint32 numTiles() const;
    double now() const;
    double touchPosition(QPointF point) const;
    double limited(double offset) const;
    void setOffset(double offset);
    void showAtIndex(qint32 index);
    void touchAtIndex(qint32 index);
    qint32 centredIndex() const;
    bool isInTapArea(QPointF point) const;
    void startAnimation(double speed);
    void driveAnimation();
    void updateAnimationAtTime(double elapsed);
    void endAnimation();
    void driveMoveAnimation();
    void stopMove();

    Scheduler& m_scheduler;
    FlowCoverViewDelegate* m_delegate = nullptr;
    ImageToTexture m_imageToTexture;
    FlowCoverRecord::DeleteTexture m_deleteTexture;
    std::function<void()> m_draw;
    DataCache<qint32, FlowCoverRecord> m_cache{cacheCapacity};
    QSizeF m_bounds;

    double m_offset = 0;
    std::unique_ptr<Timer> m_timer;
    double m_startTime = 0;
    double m_startOff = 0;
    double m_startPos = 0;
    double m_startSpeed = 0;
    double m_runDelta = 0;
    double m_lastPos = 0;
    bool m_touchFlag = false;
    QPointF m_startTouch;
    std::unique_ptr<Timer> m_timerMove;
    qint32 m_moveIndex = 0;
    double m_moveDelta = 0;
};

} // namespace hallwise
