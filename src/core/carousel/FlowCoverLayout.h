#pragma once

#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace hallwise {

/// Where one carousel tile goes in a frame: its parameters and its model-view matrices (column-major, as
/// a fixed-function pipeline takes them) for the picture and for the dimmed mirror image below it.
struct FlowCoverTile {
    qint32 index = 0;
    float position = 0; ///< tile index minus the scroll offset, in tile units
    float translateX = 0;
    float scale = 0;
    float tilt = 0; ///< the perspective factor f: w = 1 - f * x
    std::array<float, 16> modelView{};
    std::array<float, 16> mirrorModelView{};
};

/// The pure geometry of the cover-flow carousel: which tiles a frame shows, in which order, and where.
/// Tiles are unit quads from (-1, -1) to (1, 1); the projection scales y by width / height.
class FlowCoverLayout {
public:
    /// Tiles drawn on each side of the centre tile.
    static constexpr qint32 sideTiles = 8;
    /// Colour of the mirror image (red, green, blue and alpha alike).
    static constexpr float mirrorColor = 0.5f;

    /// The tiles of one frame in draw order (back to front): the left tiles from the farthest in, the
    /// right tiles from the farthest in, the centre tile last. At most 2 * sideTiles + 1 tiles.
    static std::vector<FlowCoverTile> tiles(double offset, qint32 count);
    /// The transform of the tile at `position` (= index - offset); `isCentre` picks the centre tile's scale.
    static FlowCoverTile tile(qint32 index, double position, bool isCentre);
    /// The frontmost tile picture (not its mirror) under the point, given in normalised device coordinates
    /// (-1 to 1, y up) of a view whose width / height is `aspect`.
    static std::optional<qint32> tileAt(const std::vector<FlowCoverTile>& frame, float x, float y,
                                        float aspect);
};

} // namespace hallwise
