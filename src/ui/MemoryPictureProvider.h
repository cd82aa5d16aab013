#pragma once

#include <QQuickImageProvider>

namespace hallwise {

class MemoryPictures;

/// Shows the pictures kept in memory ("image://memory/<id>") without their ever reaching a file. Runs on
/// the engine's image loading threads.
class MemoryPictureProvider : public QQuickImageProvider {
public:
    explicit MemoryPictureProvider(const MemoryPictures& pictures);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    const MemoryPictures& m_pictures;
};

} // namespace hallwise
