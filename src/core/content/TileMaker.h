#pragma once

#include "content/Image.h"

#include <QString>

namespace hallwise {

/// Composes carousel tiles: a 492 x 512 picture of the tile frame with the entry's picture (rounded corners)
/// and its white titles. Implemented where pictures can be drawn.
class TileMaker {
public:
    static constexpr int tileWidth = 492;
    static constexpr int tileHeight = 512;

    virtual ~TileMaker() = default;

    /// A tile with one bold title (top-menu tiles).
    virtual Image makeImage(const Image& picture, const QString& title) const = 0;
    /// A tile with two plain titles (sub-menu tiles).
    virtual Image makeImage(const Image& picture, const QString& title1, const QString& title2) const = 0;
};

} // namespace hallwise
