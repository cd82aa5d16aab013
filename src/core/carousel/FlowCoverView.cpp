/*
 * Runs the carousel's scroll state. Drags move the offset directly; a release starts a fling that
 * decelerates onto a whole tile, and moveIndex steps toward a tile at a fixed rate. Every offset
 * change goes through setOffset, which clamps the offset to the tiles and calls the draw handler.
 * Textures are built from the delegate's pictures on first request and cached by index; the timers
 * come from the scheduler and are discarded by resetting their handles.
 */
#include "carousel/FlowCoverView.h"

#include <algorithm>
#include <cmath>

namespace hallwise {

FlowCoverView::FlowCoverView(Scheduler& scheduler)
    : m_scheduler(scheduler) {}

void FlowCoverView::setTextureFunctions(ImageToTexture imageToTexture,
                                        FlowCoverRecord::DeleteTexture deleteTexture) {
    m_imageToTexture = std::move(imageToTexture);
    m_deleteTexture = std::move(deleteTexture);
}

void FlowCoverView::layoutSubviews(QSizeF bounds) {
    m_bounds = bounds;
    draw();
}

void FlowCoverView::reload() {
    m_offset = 0;
    m_cache.removeObjects();
    // The offset was just reset to 0, so this reports tile 0.
    showAtIndex(centredIndex());
    draw();
}

void FlowCoverView::draw() {
    if (m_draw)
        m_draw();
}

std::vector<FlowCoverTile> FlowCoverView::visibleTiles() const {
    return FlowCoverLayout::tiles(m_offset, numTiles());
}

std::optional<qint32> FlowCoverView::tileAtPoint(QPointF point) const {
    if (m_bounds.isEmpty())
        return std::nullopt;
    // Maps view points to -1 to 1 with y up: x = 0 gives -1, x = width gives 1.
    const float x = float(2 * point.x() / m_bounds.width() - 1);
    const float y = float(1 - 2 * point.y() / m_bounds.height());
    return FlowCoverLayout::tileAt(visibleTiles(), x, y, float(m_bounds.width() / m_bounds.height()));
}

void FlowCoverView::reloadTile(qint32 index) {
    if (!m_cache.contains(index))
        return;
    m_cache.removeObject(index);
    draw();
}

quint32 FlowCoverView::getTileAtIndex(qint32 index) {
    if (const FlowCoverRecord* record = m_cache.objectForKey(index))
        return record->texture();
    // Indexes out of range and a missing delegate return 0 without caching anything.
    if (!m_delegate || index < 0 || index >= numTiles())
        return 0;
    const Image picture = m_delegate->flowCoverCover(*this, index);
    const quint32 texture = m_imageToTexture ? m_imageToTexture(picture) : 0;
    // A texture of 0 is cached like any other, so the picture is not asked for again until
    // reloadTile or reload.
    m_cache.setObject(FlowCoverRecord(texture, m_deleteTexture), index);
    return texture;
}

qint32 FlowCoverView::numTiles() const {
    // A negative count from the delegate counts as no tiles.
    return m_delegate ? std::max(0, m_delegate->flowCoverNumberImages(const_cast<FlowCoverView&>(*this))) : 0;
}

double FlowCoverView::now() const {
    return double(m_scheduler.now().time_since_epoch().count()) / 1000.0;
}

// The view's width spans 10 tile units, centred on the middle of the view.
double FlowCoverView::touchPosition(QPointF point) const {
    // With a width of 1000, x = 750 gives 2.5.
    return m_bounds.width() > 0 ? point.x() / m_bounds.width() * 10 - 5 : 0;
}

double FlowCoverView::limited(double offset) const {
    // With no tiles the upper bound is max(0, -1) = 0, so the offset stays at 0.
    return std::clamp(offset, 0.0, double(std::max(0, numTiles() - 1)));
}

void FlowCoverView::setOffset(double offset) {
    m_offset = limited(offset);
    draw();
}

qint32 FlowCoverView::centredIndex() const {
    // The 0.01 keeps an offset that falls just short of a whole number, such as 2.995, on that
    // tile (3).
    return qint32(std::floor(m_offset + 0.01));
}

void FlowCoverView::showAtIndex(qint32 index) {
    const qint32 count = numTiles();
    if (m_delegate && count > 0)
        m_delegate->flowCoverCurrentIndex(*this, ((index % count) + count) % count);
}

void FlowCoverView::touchAtIndex(qint32 index) {
    const qint32 count = numTiles();
    if (m_delegate && count > 0)
        m_delegate->flowCoverDidSelect(*this, ((index % count) + count) % count);
}

bool FlowCoverView::isInTapArea(QPointF point) const {
    return std::abs(point.x() - m_bounds.width() / 2) <= tapArea.width() / 2 &&
           std::abs(point.y() - m_bounds.height() / 2) <= tapArea.height() / 2;
}

void FlowCoverView::touchesBegan(QPointF point) {
    m_startPos = touchPosition(point);
    m_startOff = m_offset;
    m_touchFlag = true;
    m_startTouch = point;
    m_startTime = now();
    m_lastPos = m_startPos;
    endAnimation();
    stopMove();
}

void FlowCoverView::touchesMoved(QPointF point) {
    stopMove();
    if (m_touchFlag) {
        const int dx = int(point.x() - m_startTouch.x());
        const int dy = int(point.y() - m_startTouch.y());
        // Until the finger moves beyond these few points the touch still counts as a tap; once it
        // does, it stays a drag.
        if (std::abs(dx) <= 2 && std::abs(dy) < 3)
            return;
        m_touchFlag = false;
    }
    const double position = touchPosition(point);
    // Moving the finger to the right lowers the offset, so the tiles follow the finger.
    setOffset(m_startOff + (m_startPos - position));
    // The speed sample restarts every 0.2 seconds, so the release speed reflects only the last
    // part of the drag.
    if (now() - m_startTime > 0.2) {
        m_startTime = now();
        m_lastPos = position;
    }
}

void FlowCoverView::touchesEnded(QPointF point) {
    if (m_touchFlag) {
        // A tap outside the central area does nothing at all.
        if (!isInTapArea(point))
            return;
        setOffset(std::floor(m_offset + 0.5));
        showAtIndex(centredIndex());
        touchAtIndex(centredIndex());
        return;
    }
    const double position = touchPosition(point);
    // m_startOff keeps the unclamped release offset as the fling's start; the shown offset is
    // clamped.
    m_startOff += m_startPos - position;
    m_offset = limited(m_startOff);
    // A release in the same clock tick as the last sample has no measurable speed.
    const double elapsed = now() - m_startTime;
    const double speed = elapsed > 0 ? (m_lastPos - position) / elapsed : 0;
    startAnimation(std::clamp(speed, -maximumSpeed, maximumSpeed));
}

void FlowCoverView::startAnimation(double speed) {
    endAnimation();
    // Adds the stopping distance v * |v| / (2 * deceleration) and rounds: start 3 with speed 4
    // gives 3 + 0.8, so target 4.
    const double target = std::floor(m_startOff + speed * std::abs(speed) / (2 * deceleration) + 0.5);
    const double distance = target - m_startOff;
    // The speed is recomputed so that decelerating lands exactly on the target: distance 1 gives
    // sqrt(20), about 4.47, and a run of about 0.45 seconds.
    m_startSpeed = std::copysign(std::sqrt(2 * deceleration * std::abs(distance)), distance);
    m_runDelta = std::abs(m_startSpeed) / deceleration;
    m_startTime = now();
    m_timer = m_scheduler.scheduleRepeating(animationInterval, [this] { driveAnimation(); });
}

void FlowCoverView::driveAnimation() {
    const double elapsed = now() - m_startTime;
    if (elapsed >= m_runDelta)
        endAnimation();
    else
        updateAnimationAtTime(elapsed);
}

void FlowCoverView::updateAnimationAtTime(double elapsed) {
    // Distance travelled under constant deceleration: v * t - d * t² / 2.
    const double travelled = std::abs(m_startSpeed) * elapsed - deceleration * elapsed * elapsed / 2;
    setOffset(m_startOff + std::copysign(travelled, m_startSpeed));
}

void FlowCoverView::endAnimation() {
    if (!m_timer)
        return;
    setOffset(std::floor(m_offset + 0.5));
    m_timer.reset();
    showAtIndex(centredIndex());
}

void FlowCoverView::moveIndex(qint32 index) {
    endAnimation();
    stopMove();
    if (index < 0 || index >= numTiles() || std::abs(index - m_offset) < 1e-6)
        return;
    m_moveIndex = index;
    m_moveDelta = index > m_offset ? moveStep : -moveStep;
    m_timerMove = m_scheduler.scheduleRepeating(animationInterval, [this] { driveMoveAnimation(); });
}

void FlowCoverView::driveMoveAnimation() {
    // Within one step of the target, the last partial step is replaced by rounding to the nearest
    // whole tile.
    if (std::abs(m_moveIndex - m_offset) < std::abs(m_moveDelta)) {
        stopMove();
        setOffset(std::floor(m_offset + 0.5));
        showAtIndex(centredIndex());
        return;
    }
    setOffset(m_offset + m_moveDelta);
}

void FlowCoverView::stopMove() {
    m_timerMove.reset();
}

} // namespace hallwise
