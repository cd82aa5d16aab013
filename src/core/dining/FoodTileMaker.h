#pragma once

#include "content/Image.h"

#include <QString>

namespace hallwise {

/// Composes the tiles of the food and drink carousels: the menu frame, the item's picture with rounded
/// corners, its title and its price. Implemented where pictures can be drawn; safe to call from any
/// thread.
class FoodTileMaker {
public:
    static constexpr int tileWidth = 492;
    static constexpr int tileHeight = 512;

    virtual ~FoodTileMaker() = default;

    /// An empty title or price is left out; a null picture leaves its place empty.
    virtual Image makeImage(const Image& picture, const QString& title, const QString& price) const = 0;
};

} // namespace hallwise
