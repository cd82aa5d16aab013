#include "FlowCoverNode.h"

#include "FlowCoverTextures.h"

#include <QMatrix4x4>
#include <QQuickWindow>
#include <QSGOpacityNode>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QSGTransformNode>

namespace hallwise {

namespace {

// Maps the unit quad of a tile's model space into the item: the item's rectangle is -1 to 1 with y up,
// the projection stretches y by width / height, and z is flattened so that only the perspective remains.
QMatrix4x4 itemFromNormalised(QSizeF size) {
    const float halfWidth = float(size.width() / 2);
    const float halfHeight = float(size.height() / 2);
    const float aspect = float(size.width() / size.height());
    return QMatrix4x4(halfWidth, 0, 0, halfWidth,             //
                      0, -halfHeight * aspect, 0, halfHeight, //
                      0, 0, 0, 0,                             //
                      0, 0, 0, 1);
}

QMatrix4x4 fromColumnMajor(const std::array<float, 16>& values) {
    return QMatrix4x4(values.data()).transposed();
}

// The quad's rectangle runs from y = -1 at its top edge; picture rows start at the top, so the quad's y is
// turned to run upwards before the tile's own matrix applies.
const QMatrix4x4& quadToModel() {
    static const QMatrix4x4 flip(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    return flip;
}

// The mirror is drawn in (0.5, 0.5, 0.5, 0.5): premultiplied, each colour channel a quarter, alpha a half;
// the texture holds the halved colours and an opacity node the other half.
QImage darkened(const QImage& picture) {
    QImage dark = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < dark.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(dark.scanLine(y));
        for (int x = 0; x < dark.width(); ++x)
            line[x] = (line[x] & 0xff000000u) | ((line[x] >> 1) & 0x007f7f7fu);
    }
    return dark;
}

std::unique_ptr<QSGTexture> makeTexture(QQuickWindow& window, const QImage& image) {
    std::unique_ptr<QSGTexture> texture(
        window.createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
    if (texture)
        texture->setFiltering(QSGTexture::Linear);
    return texture;
}

QSGSimpleTextureNode* makeQuad() {
    auto* quad = new QSGSimpleTextureNode;
    quad->setOwnsTexture(false);
    quad->setFiltering(QSGTexture::Linear);
    quad->setRect(QRectF(-1, -1, 2, 2));
    return quad;
}

} // namespace

FlowCoverNode::FlowCoverNode() = default;

// The quads only point at the textures; they are removed before the textures go.
FlowCoverNode::~FlowCoverNode() {
    removeTilesFrom(0);
}

void FlowCoverNode::releaseTextures(const std::vector<quint32>& ids) {
    for (const quint32 id : ids)
        m_textures.erase(id);
}

void FlowCoverNode::setFrame(const std::vector<FlowCoverFrameTile>& frame, QSizeF size,
                             const FlowCoverTextures& textures, QQuickWindow& window) {
    std::vector<std::pair<const FlowCoverTile*, const Textures*>> drawn;
    if (!size.isEmpty()) {
        for (const FlowCoverFrameTile& tile : frame)
            if (const Textures* found = texturesFor(tile.texture, textures, window))
                drawn.emplace_back(&tile.tile, found);
    }
    removeTilesFrom(drawn.size());
    const QMatrix4x4 toItem = itemFromNormalised(size);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const bool isNew = i == m_tiles.size();
        if (isNew)
            m_tiles.push_back(makeTile());
        showTile(m_tiles[i], *drawn[i].first, *drawn[i].second, toItem);
        // A subtree joins the scene only complete: a renderer may look at it at once.
        if (isNew) {
            appendChildNode(m_tiles[i].picture);
            appendChildNode(m_tiles[i].mirror);
        }
    }
}

void FlowCoverNode::showTile(const TileNodes& nodes, const FlowCoverTile& tile, const Textures& textures,
                             const QMatrix4x4& toItem) {
    nodes.picture->setMatrix(toItem * fromColumnMajor(tile.modelView) * quadToModel());
    nodes.mirror->setMatrix(toItem * fromColumnMajor(tile.mirrorModelView) * quadToModel());
    if (nodes.pictureQuad->texture() != textures.picture.get())
        nodes.pictureQuad->setTexture(textures.picture.get());
    if (nodes.mirrorQuad->texture() != textures.mirror.get())
        nodes.mirrorQuad->setTexture(textures.mirror.get());
}

const FlowCoverNode::Textures* FlowCoverNode::texturesFor(quint32 id, const FlowCoverTextures& textures,
                                                          QQuickWindow& window) {
    if (const auto found = m_textures.find(id); found != m_textures.end())
        return &found->second;
    const QImage picture = textures.image(id);
    if (picture.isNull())
        return nullptr;
    Textures made{makeTexture(window, picture), makeTexture(window, darkened(picture))};
    if (!made.picture || !made.mirror)
        return nullptr;
    return &m_textures.emplace(id, std::move(made)).first->second;
}

void FlowCoverNode::removeTilesFrom(std::size_t count) {
    while (m_tiles.size() > count) {
        const TileNodes& last = m_tiles.back();
        removeChildNode(last.picture);
        removeChildNode(last.mirror);
        delete last.picture;
        delete last.mirror;
        m_tiles.pop_back();
    }
}

// A picture quad under its transform, then the mirror quad under its transform and a half opacity.
FlowCoverNode::TileNodes FlowCoverNode::makeTile() {
    TileNodes nodes{new QSGTransformNode, makeQuad(), new QSGTransformNode, makeQuad()};
    nodes.picture->appendChildNode(nodes.pictureQuad);
    auto* dim = new QSGOpacityNode;
    dim->setOpacity(0.5);
    dim->appendChildNode(nodes.mirrorQuad);
    nodes.mirror->appendChildNode(dim);
    return nodes;
}

} // namespace hallwise
