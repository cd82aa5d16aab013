#pragma once

#include "FlowCoverNode.h"
#include "carousel/FlowCoverHandle.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace hallwise {

class FlowCoverTextures;
class FlowCoverView;

/// Draws a carousel model in Qt Quick and feeds it the mouse and touch input. Give it the model through
/// `handle`; item coordinates are the model's points.
class FlowCoverItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(hallwise::FlowCoverHandle* handle READ handle WRITE setHandle NOTIFY handleChanged)

public:
    /// Pictures made into textures in one frame at most; the rest wait for the next frames.
    static constexpr int newTexturesPerFrame = 3;

    explicit FlowCoverItem(QQuickItem* parent = nullptr);
    ~FlowCoverItem() override;

    FlowCoverHandle* handle() const { return m_handle; }
    void setHandle(FlowCoverHandle* handle);
    /// Texture pictures held for the model's cache right now.
    int textureCount() const;
    /// Whether tiles of the last frame still wait for their textures (the next frames make them).
    bool texturesWaiting() const { return m_texturesWaiting; }

signals:
    void handleChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    FlowCoverView* view() const;
    void attach();
    void detach();
    void requestFrame();
    std::vector<quint32> frameTextures(FlowCoverView& model, const std::vector<FlowCoverTile>& tiles);

    QPointer<FlowCoverHandle> m_handle;
    QMetaObject::Connection m_drawConnection;
    // Shared with the model's texture records, which may outlive the item.
    std::shared_ptr<FlowCoverTextures> m_textures;
    std::vector<FlowCoverFrameTile> m_frame;
    bool m_texturesWaiting = false;
};

} // namespace hallwise
