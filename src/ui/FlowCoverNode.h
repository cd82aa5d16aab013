#pragma once

#include "carousel/FlowCoverLayout.h"

#include <QSGNode>
#include <QSizeF>

#include <memory>
#include <unordered_map>
#include <vector>

class QMatrix4x4;
class QQuickWindow;
class QSGOpacityNode;
class QSGSimpleTextureNode;
class QSGTexture;
class QSGTransformNode;

namespace hallwise {

class FlowCoverTextures;

/// One tile of a carousel frame and the id of its texture picture (0: none).
struct FlowCoverFrameTile {
    FlowCoverTile tile;
    quint32 texture = 0;
};

/// The scene-graph subtree of a carousel: per tile a textured unit quad under a 4x4 transform (the
/// perspective lives in the matrix) and its dimmed mirror. Owns the scene-graph textures, built lazily from
/// the GUI side's pictures; lives on the render thread.
class FlowCoverNode : public QSGNode {
public:
    FlowCoverNode();
    ~FlowCoverNode() override;

    /// Drops the textures of pictures that no longer exist.
    void releaseTextures(const std::vector<quint32>& ids);
    /// Shows the frame in an item of the size; tiles without a picture are left out.
    void setFrame(const std::vector<FlowCoverFrameTile>& frame, QSizeF size,
                  const FlowCoverTextures& textures, QQuickWindow& window);

private:
    struct Textures {
        std::unique_ptr<QSGTexture> picture;
        std::unique_ptr<QSGTexture> mirror;
    };
    struct TileNodes {
        QSGTransformNode* picture;
        QSGSimpleTextureNode* pictureQuad;
        QSGTransformNode* mirror;
        QSGSimpleTextureNode* mirrorQuad;
    };

    const Textures* texturesFor(quint32 id, const FlowCoverTextures& textures, QQuickWindow& window);
    void removeTilesFrom(std::size_t count);
    static TileNodes makeTile();
    static void showTile(const TileNodes& nodes, const FlowCoverTile& tile, const Textures& textures,
                         const QMatrix4x4& toItem);

    std::unordered_map<quint32, Textures> m_textures;
    std::vector<TileNodes> m_tiles;
};

} // namespace hallwise
