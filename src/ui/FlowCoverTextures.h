#pragma once

#include "content/Image.h"

#include <QImage>
#include <QtGlobal>

#include <unordered_map>
#include <vector>

namespace hallwise {

/// The carousel's texture pictures on the GUI thread, by texture id: pictures fitted into a transparent
/// square, and the ids released since the render side last looked, so that it can drop their textures.
class FlowCoverTextures {
public:
    static constexpr int textureSize = 512;

    /// The picture fitted into a transparent 512 x 512 square, aspect ratio kept, centred.
    static QImage fitted(const Image& picture);

    /// Keeps the fitted picture and returns its new id (never 0).
    quint32 add(const Image& picture);
    void remove(quint32 id);
    /// The picture of a live id; a null image otherwise.
    QImage image(quint32 id) const;
    int count() const { return int(m_images.size()); }
    /// The ids removed since the last call.
    std::vector<quint32> takeReleased();

private:
    quint32 m_nextId = 1;
    std::unordered_map<quint32, QImage> m_images;
    std::vector<quint32> m_released;
};

} // namespace hallwise
