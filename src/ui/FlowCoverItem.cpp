/*
 * Shows a FlowCoverView carousel as a Qt Quick item. Attaching a handle gives the view functions
 * that add and remove textures in a texture store shared with the item, and turns the handle's
 * draw requests into polish-and-update. During polish on the GUI thread, the visible tiles are
 * paired with texture ids, and only a limited number of new textures are made per frame.
 * updatePaintNode() then hands that frame to a FlowCoverNode and frees the textures that were
 * released. Mouse events and the first touch point go to the view's touch methods.
 */
#include "FlowCoverItem.h"

#include "FlowCoverTextures.h"
#include "carousel/FlowCoverView.h"

#include <QMouseEvent>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hallwise {

FlowCoverItem::FlowCoverItem(QQuickItem* parent)
    : QQuickItem(parent)
    , m_textures(std::make_shared<FlowCoverTextures>()) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

FlowCoverItem::~FlowCoverItem() {
    // Detaching takes the texture functions back from a view that may outlive this item.
    detach();
}

void FlowCoverItem::setHandle(FlowCoverHandle* handle) {
    // Setting the same handle again does nothing and emits no signal.
    if (handle == m_handle)
        return;
    detach();
    m_handle = handle;
    attach();
    emit handleChanged();
}

int FlowCoverItem::textureCount() const {
    return m_textures->count();
}

FlowCoverView* FlowCoverItem::view() const {
    return m_handle ? &m_handle->view() : nullptr;
}

void FlowCoverItem::attach() {
    FlowCoverView* model = view();
    if (!model) {
        // Without a view a frame is still asked for, so polish clears the old frame and nothing is
        // shown.
        requestFrame();
        return;
    }
    const std::shared_ptr<FlowCoverTextures> textures = m_textures;
    model->setTextureFunctions([textures](const Image& picture) { return textures->add(picture); },
                               [textures](quint32 texture) { textures->remove(texture); });
    m_drawConnection = connect(m_handle, &FlowCoverHandle::drawRequested, this, &FlowCoverItem::requestFrame);
    // An item without a size yet is laid out later, in geometryChange().
    if (!size().isEmpty())
        model->layoutSubviews(size());
    requestFrame();
}

void FlowCoverItem::detach() {
    disconnect(m_drawConnection);
    if (FlowCoverView* model = view())
        model->setTextureFunctions({}, {});
}

// The pictures are fetched on the GUI thread before the scene graph syncs.
void FlowCoverItem::requestFrame() {
    polish();
    update();
}

void FlowCoverItem::updatePolish() {
    // Each polish starts from an empty frame, so a frame never keeps tiles from the one before.
    m_frame.clear();
    m_texturesWaiting = false;
    FlowCoverView* model = view();
    if (!model)
        return;
    const std::vector<FlowCoverTile> tiles = model->visibleTiles();
    const std::vector<quint32> textures = frameTextures(*model, tiles);
    // `textures` runs parallel to `tiles`; a 0 means the tile shows empty this frame.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        m_frame.push_back({tiles[i], textures[i]});
}

// A picture becomes a texture on the main thread (fitted and mirrored). While the carousel fills up, a few
// are made per frame, the tiles nearest the centre first, so that no frame waits for all of them; the
// others show empty until a following frame, which is asked for at once.
std::vector<quint32> FlowCoverItem::frameTextures(FlowCoverView& model,
                                                  const std::vector<FlowCoverTile>& tiles) {
    std::vector<std::size_t> nearestFirst(tiles.size());
    std::iota(nearestFirst.begin(), nearestFirst.end(), std::size_t(0));
    // Example: tiles at positions −1, 0, 1 and 2 are handled in the order 0, −1, 1, 2; the stable
    // sort keeps −1 ahead of 1.
    std::stable_sort(nearestFirst.begin(), nearestFirst.end(), [&](std::size_t a, std::size_t b) {
        return std::abs(tiles[a].position) < std::abs(tiles[b].position);
    });
    std::vector<quint32> textures(tiles.size(), 0);
    int made = 0;
    bool waiting = false;
    for (const std::size_t i : nearestFirst) {
        const bool cached = model.cache().contains(tiles[i].index);
        // Cached tiles never count toward the limit. With a limit of 2 and four uncached tiles,
        // the two nearest the centre are made now and the other two wait.
        if (!cached && made == newTexturesPerFrame) {
            waiting = true;
            continue;
        }
        made += cached ? 0 : 1;
        // Cached and new textures both come from getTileAtIndex(); only the count above tells them
        // apart.
        textures[i] = model.getTileAtIndex(tiles[i].index);
    }
    m_texturesWaiting = waiting;
    if (waiting)
        QMetaObject::invokeMethod(this, &FlowCoverItem::requestFrame, Qt::QueuedConnection);
    return textures;
}

QSGNode* FlowCoverItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    // The first call creates the node; the scene graph owns it from then on and passes it back on
    // later calls.
    auto* node = oldNode ? static_cast<FlowCoverNode*>(oldNode) : new FlowCoverNode;
    // The GUI thread is blocked while this runs, so reading the frame built in updatePolish()
    // needs no lock.
    node->setFrame(m_frame, size(), *m_textures, *window());
    // Released only once no quad shows them any more.
    node->releaseTextures(m_textures->takeReleased());
    return node;
}

void FlowCoverItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The view is laid out again only when the size changes, not when the item merely moves.
    if (FlowCoverView* model = view(); model && newGeometry.size() != oldGeometry.size())
        model->layoutSubviews(newGeometry.size());
}

void FlowCoverItem::mousePressEvent(QMouseEvent* event) {
    if (FlowCoverView* model = view())
        model->touchesBegan(event->position());
    // The press is accepted so that the item receives the following move and release events.
    event->accept();
}

void FlowCoverItem::mouseMoveEvent(QMouseEvent* event) {
    if (FlowCoverView* model = view())
        model->touchesMoved(event->position());
    event->accept();
}

void FlowCoverItem::mouseReleaseEvent(QMouseEvent* event) {
    if (FlowCoverView* model = view())
        model->touchesEnded(event->position());
    event->accept();
}

// The first finger drives the carousel like a mouse.
void FlowCoverItem::touchEvent(QTouchEvent* event) {
    FlowCoverView* model = view();
    // Ignored touches can go to other items; otherwise only the first point is read.
    if (!model || event->points().isEmpty()) {
        event->ignore();
        return;
    }
    const QPointF point = event->points().first().position();
    switch (event->type()) {
    case QEvent::TouchBegin:
        model->touchesBegan(point);
        break;
    case QEvent::TouchUpdate:
        model->touchesMoved(point);
        break;
    case QEvent::TouchEnd:
        model->touchesEnded(point);
        break;
    default:
        break;
    }
    event->accept();
}

} // namespace hallwise
