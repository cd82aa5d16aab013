/*
 * Keeps the carousel's texture pictures by id. add() fits each picture into a transparent square
 * and stores it under a fresh id, and image() hands a copy to the render side. remove() records a
 * freed id until takeReleased() collects it, so that the render side can drop the matching
 * texture.
 */
#include "FlowCoverTextures.h"

#include "ImageConversion.h"

#include <QPainter>

#include <algorithm>

namespace hallwise {

QImage FlowCoverTextures::fitted(const Image& picture) {
    QImage square(textureSize, textureSize, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    if (picture.isNull())
        return square;
    // The longer side fills the square: a 1024 x 512 picture scales by 0.5 to 512 x 256 and is
    // centred on rows 128 to 384.
    const qreal scale = qreal(textureSize) / std::max(picture.width(), picture.height());
    QRectF target(0, 0, picture.width() * scale, picture.height() * scale);
    target.moveCenter(QPointF(textureSize / 2.0, textureSize / 2.0));
    QPainter painter(&square);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, ImageConversion::view(picture));
    return square;
}

quint32 FlowCoverTextures::add(const Image& picture) {
    const quint32 id = m_nextId++;
    // After the largest quint32 the ids wrap to 1, skipping 0, which marks a tile without a
    // picture.
    if (m_nextId == 0)
        m_nextId = 1;
    m_images.emplace(id, fitted(picture));
    return id;
}

void FlowCoverTextures::remove(quint32 id) {
    // Only ids that were stored are reported, so a repeated or unknown id adds nothing to the
    // released list.
    if (m_images.erase(id) != 0)
        m_released.push_back(id);
}

QImage FlowCoverTextures::image(quint32 id) const {
    const auto found = m_images.find(id);
    return found != m_images.end() ? found->second : QImage();
}

std::vector<quint32> FlowCoverTextures::takeReleased() {
    return std::exchange(m_released, {});
}

} // namespace hallwise
