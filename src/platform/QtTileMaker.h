#pragma once

#include "content/TileMaker.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace hallwise {

/// Draws carousel tiles with QPainter: the frame picture stretched over the tile, the entry's picture
/// with rounded corners (scaled to fill its area, the overflow cropped) and white centred titles.
class QtTileMaker : public TileMaker {
public:
    /// Where the entry's picture goes, and the radius of its corners.
    static constexpr QRect pictureRect{10, 103, 472, 395};
    static constexpr qreal cornerRadius = 20;
    /// The single bold title's band, centred in the tile.
    static constexpr QRect titleRect{10, 26, 472, 36};
    static constexpr QRect firstTitleRect{15, 21, 472, 28};
    static constexpr QRect secondTitleRect{15, 54, 472, 28};
    static constexpr int titlePixelSize = 28;

    /// Without a frame picture the tile is a black rounded rectangle.
    QtTileMaker() = default;
    explicit QtTileMaker(const Image& frame);
    /// The frame picture read from a file ("frame-black.png"); a missing or broken file counts as none.
    explicit QtTileMaker(const QString& framePath);

    Image makeImage(const Image& picture, const QString& title) const override;
    Image makeImage(const Image& picture, const QString& title1, const QString& title2) const override;

private:
    struct Title {
        QString text;
        QRect rect;
        bool bold;
    };

    Image compose(const Image& picture, const std::vector<Title>& titles) const;
    void drawFrame(QPainter& painter) const;
    static void drawPicture(QPainter& painter, const Image& picture);
    static void drawTitle(QPainter& painter, const Title& title);

    QImage m_frame;
};

} // namespace hallwise
