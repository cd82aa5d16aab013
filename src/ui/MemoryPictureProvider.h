#pragma once

#include <QQuickImageProvider>

namespace hallwise {

class ImageCodec;
class MemoryPictures;

/// Shows the pictures kept in memory ("image://memory/<id>") without their ever reaching a file. They come
/// from servers, so they are decoded by the kiosk's codec (PNG and JPEG only, within its limits), fitted to
/// the size the interface asks for, and always on the engine's image loading thread: a picture bomb never
/// holds up the GUI thread.
class MemoryPictureProvider : public QQuickImageProvider {
public:
    MemoryPictureProvider(const MemoryPictures& pictures, const ImageCodec& codec);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// The box a picture is fitted within: the requested size, or the largest a screen shows when the
    /// interface asks for none.
    static QSize boundFor(const QSize& requestedSize);

private:
    const MemoryPictures& m_pictures;
    const ImageCodec& m_codec;
};

} // namespace hallwise
