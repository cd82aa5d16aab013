#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hallwise::services {

/// Draws the simulator's pictures as PNG: a gradient in the hotel palette (deep navy, slate, brass,
/// ivory) tinted by a hue taken from the picture's name, with one simple brass or ivory motif (ring,
/// diamond, arch, bands or dots) and a brass frame. The same name always gives the same picture; different
/// names give different ones.
class PictureMaker {
public:
    static constexpr int defaultWidth = 400;
    static constexpr int defaultHeight = 300;

    static std::string png(std::string_view name, int width = defaultWidth, int height = defaultHeight);

private:
    static std::uint64_t seedOf(std::string_view name);
};

} // namespace hallwise::services
