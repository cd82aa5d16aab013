/*
 * Computes the carousel's per-frame geometry. tiles() rounds the offset to a centre tile and lists
 * up to sideTiles neighbours on each side back to front, tile() turns a tile's position into
 * shift, scale and tilt and composes them into column-major 4x4 matrices, and tileAt() inverts
 * that transform to hit-test a point. In a matrix, element column * 4 + row holds that entry, so
 * elements 12 and 13 are the translation and element 3 adds x into w.
 */
#include "carousel/FlowCoverLayout.h"

#include <algorithm>
#include <cmath>

namespace hallwise {

namespace {

using Matrix = std::array<float, 16>;

Matrix identity() {
    Matrix m{};
    m[0] = m[5] = m[10] = m[15] = 1;
    return m;
}

// Returns a * b, so applied to a vertex b acts first; in tile() the tilt is applied first, then
// the scale, then the shift.
Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                product[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
    return product;
}

Matrix translation(float x, float y) {
    Matrix m = identity();
    m[12] = x;
    m[13] = y;
    return m;
}

Matrix scaling(float x, float y) {
    Matrix m = identity();
    m[0] = x;
    m[5] = y;
    return m;
}

// Narrows the tile with its distance from the centre and lets its far edge recede: w = 1 - f * x.
Matrix tiltMatrix(float f) {
    Matrix m = identity();
    m[0] = 1 - std::abs(f);
    m[3] = -f;
    return m;
}

} // namespace

FlowCoverTile FlowCoverLayout::tile(qint32 index, double position, bool isCentre) {
    const float o = float(position);
    // The tilt grows with distance and saturates: position 0.5 gives f = 0.2, while position 2
    // gives 0.8, clamped to 0.4.
    const float f = std::clamp(0.4f * o, -0.4f, 0.4f);
    FlowCoverTile result;
    result.index = index;
    result.position = o;
    result.tilt = f;
    // Side tiles are pushed out by their tilt as well: position 2 gives 0.2 + 0.4 = 0.6, position
    // -2 gives -0.6.
    result.translateX = 0.1f * o + f;
    // At position 0 the centre tile gets 0.5; at 0.3 it gets 0.44 * 0.88 = 0.3872; a side tile at
    // 2 gets 0.4 * 0.6 = 0.24.
    result.scale = (isCentre ? 0.5f - std::abs(o) / 5 : 0.4f) * (1 - std::abs(f));
    result.modelView = multiply(
        multiply(translation(result.translateX, 0), scaling(result.scale, result.scale)), tiltMatrix(f));
    // The mirror flips the quad in y, then moves it down 2 units so that it sits directly below
    // the picture, before the tile's own transform.
    result.mirrorModelView = multiply(multiply(result.modelView, translation(0, -2)), scaling(1, -1));
    return result;
}

std::vector<FlowCoverTile> FlowCoverLayout::tiles(double offset, qint32 count) {
    std::vector<FlowCoverTile> frame;
    if (count <= 0 || !std::isfinite(offset))
        return frame;
    // Offset 2.6 gives centre 3; the centre is clamped so that it always names an existing tile.
    const qint32 centre = qint32(std::clamp(std::floor(offset + 0.5), 0.0, double(count - 1)));
    frame.reserve(2 * sideTiles + 1);
    for (qint32 i = std::max(0, centre - sideTiles); i < centre; ++i)
        frame.push_back(tile(i, i - offset, false));
    for (qint32 i = std::min(centre + sideTiles, count - 1); i > centre; --i)
        frame.push_back(tile(i, i - offset, false));
    // The centre tile is pushed last so that it is drawn over its neighbours.
    frame.push_back(tile(centre, centre - offset, true));
    return frame;
}

std::optional<qint32> FlowCoverLayout::tileAt(const std::vector<FlowCoverTile>& frame, float x, float y,
                                              float aspect) {
    // Walks from the end because the frame runs back to front, so the first hit is the frontmost
    // tile.
    for (auto tile = frame.rbegin(); tile != frame.rend(); ++tile) {
        // Invert x = (a * u + t) / (1 - f * u) for the quad coordinate u, then y for v.
        const float t = tile->translateX;
        const float f = tile->tilt;
        const float a = tile->modelView[0];
        const float denominator = a + f * x;
        // Skips tiles where the inversion would divide by zero or the tile has no size.
        if (denominator == 0 || tile->scale <= 0 || aspect <= 0)
            continue;
        const float u = (x - t) / denominator;
        const float w = 1 - f * u;
        const float v = y * w / (tile->scale * aspect);
        // w > 0 keeps only points in front of the tile's perspective; |u| and |v| within 1 means
        // inside the unit quad.
        if (w > 0 && std::abs(u) <= 1 && std::abs(v) <= 1)
            return tile->index;
    }
    return std::nullopt;
}

} // namespace hallwise
