/*
 * Turns a name into a PNG that is the same each time for that name. An FNV-1a hash of the name is
 * the seed, and separate bit ranges of it pick the two gradient tints, the motif, its colour, its
 * centre and its size. Each pixel mixes the gradient, the motif's cover and the frame, and the
 * finished RGB buffer goes to PngWriter.
 */
#include "PictureMaker.h"

#include "PngWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace hallwise::services {

namespace {

struct Colour {
    double r, g, b;
};

constexpr Colour navy{18, 32, 58};
constexpr Colour slate{74, 88, 108};
constexpr Colour brass{181, 148, 82};
constexpr Colour ivory{245, 240, 226};
// Tints that shift each picture's hue while staying within the palette's mood.
constexpr std::array<Colour, 8> tints{{{40, 110, 120},
                                       {120, 40, 60},
                                       {50, 100, 60},
                                       {90, 60, 120},
                                       {150, 100, 50},
                                       {40, 70, 140},
                                       {110, 110, 90},
                                       {130, 70, 90}}};

// This is a linear blend: t 0 gives a and t 1 gives b. With both colours in 0..255 and t in 0..1,
// every channel stays in 0..255, so the byte casts below stay in range.
Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

enum class Motif { Ring, Diamond, Arch, Bands, Dots };

// How strongly the motif covers a point given in coordinates relative to the motif's centre and size.
double motifCover(Motif motif, double x, double y) {
    // Every case returns a weight from 0 to 1, used as the mix towards the motif colour: 1 is a
    // solid outline, small values are a faint fill, and 0 leaves the gradient.
    switch (motif) {
    case Motif::Ring: {
        const double distance = std::hypot(x, y);
        return distance < 1.0 && distance > 0.8 ? 1.0 : (distance <= 0.8 ? 0.15 : 0.0);
    }
    case Motif::Diamond: {
        const double distance = std::abs(x) + std::abs(y);
        return distance < 1.0 ? (distance > 0.85 ? 1.0 : 0.2) : 0.0;
    }
    case Motif::Arch: {
        const bool inside = std::abs(x) < 0.6 && (y > 0 ? y < 1.0 : std::hypot(x, y) < 0.6);
        const bool edge = inside && (std::abs(x) > 0.5 || (y <= 0 && std::hypot(x, y) > 0.5));
        return edge ? 1.0 : (inside ? 0.25 : 0.0);
    }
    case Motif::Bands:
        // y from -1 to 1 is split into eight bands a quarter wide, and the even ones get 0.35.
        // Example: y -0.9 gives floor(0.4) = 0, covered; y -0.6 gives floor(1.6) = 1, not covered.
        return std::abs(y) < 1.0 && static_cast<int>(std::floor((y + 1.0) * 4)) % 2 == 0 ? 0.35 : 0.0;
    case Motif::Dots: {
        // The square is cut into cells a third of a radius wide. cellX and cellY run from -0.5 to
        // 0.5 around each cell's centre, so each cell holds one dot.
        const double cellX = x * 3 - std::floor(x * 3) - 0.5;
        const double cellY = y * 3 - std::floor(y * 3) - 0.5;
        return std::abs(x) < 1.0 && std::abs(y) < 1.0 && std::hypot(cellX, cellY) < 0.22 ? 0.9 : 0.0;
    }
    }
    return 0.0;
}

} // namespace

std::uint64_t PictureMaker::seedOf(std::string_view name) {
    std::uint64_t hash = 1469598103934665603ULL; // FNV-1a
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

std::string PictureMaker::png(std::string_view name, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    const std::uint64_t seed = seedOf(name);
    const Colour top = mix(navy, tints[seed % tints.size()], 0.35);
    const Colour bottom = mix(slate, tints[(seed >> 3) % tints.size()], 0.25);
    const auto motif = static_cast<Motif>((seed >> 6) % 5);
    const Colour motifColour = (seed >> 9) % 3 == 0 ? ivory : brass;
    // The centre stays between 30% and 70% of the width. Example: bits worth 50 on a width of 400
    // give 400 * (0.3 + 0.2) = 200, the middle.
    const double centreX = width * (0.3 + 0.4 * static_cast<double>((seed >> 12) % 101) / 100.0);
    const double centreY = height * (0.35 + 0.3 * static_cast<double>((seed >> 20) % 101) / 100.0);
    const double radius =
        std::min(width, height) * (0.22 + 0.12 * static_cast<double>((seed >> 28) % 101) / 100.0);
    // Example: 400 by 300 gives a frame 300/50 = 6 pixels thick, set in by 12. Small pictures keep
    // at least 2.
    const int frame = std::max(2, std::min(width, height) / 50);
    const int inset = frame * 2;

    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    auto pixel = rgb.begin();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // This runs from 0 at the top left towards 1 at the bottom right. The division by 1.3
            // keeps the largest sum below 1.
            const double along =
                (static_cast<double>(row) / height + static_cast<double>(column) / width * 0.3) / 1.3;
            Colour colour = mix(top, bottom, along);
            colour = mix(colour, motifColour,
                         motifCover(motif, (column - centreX) / radius, (row - centreY) / radius));
            const bool onFrame = (row >= inset && row < inset + frame) ||
                                 (row < height - inset && row >= height - inset - frame) ||
                                 (column >= inset && column < inset + frame) ||
                                 (column < width - inset && column >= width - inset - frame);
            // Without this test, the frame's row bands would run out to the left and right edges,
            // and its column bands to the top and bottom.
            const bool insideFrame =
                row >= inset && row < height - inset && column >= inset && column < width - inset;
            if (onFrame && insideFrame) {
                colour = mix(colour, brass, 0.8);
            }
            *pixel++ = static_cast<std::uint8_t>(colour.r);
            *pixel++ = static_cast<std::uint8_t>(colour.g);
            *pixel++ = static_cast<std::uint8_t>(colour.b);
        }
    }
    return PngWriter::encodeRgb(width, height, rgb);
}

} // namespace hallwise::services
