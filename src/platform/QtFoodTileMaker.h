#pragma once

#include "dining/FoodTileMaker.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace hallwise {

/// Draws the food and drink carousel tiles with QPainter: the menu frame over the whole tile, the item's
/// picture with rounded corners below, and the title and price centred above it in dark brown.
class QtFoodTileMaker : public FoodTileMaker {
public:
    static constexpr QRect pictureRect{7, 105, 479, 402};
    static constexpr qreal cornerRadius = 25;
    static constexpr QRect titleRect{9, 20, 474, 32};
    static constexpr QRect priceRect{9, 62, 474, 29};

    /// The frame picture read from a file ("frame-yellow.png"); a missing or broken file draws an ivory
    /// card instead.
    explicit QtFoodTileMaker(const QString& framePath);

    Image makeImage(const Image& picture, const QString& title, const QString& price) const override;

private:
    QImage m_frame;
};

} // namespace hallwise
