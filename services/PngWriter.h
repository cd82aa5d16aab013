#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hallwise::services {

/// Encodes 8-bit RGB pixels (row by row, no padding) as a PNG file: signature, IHDR, one zlib-compressed
/// IDAT with filter type 0 on every row, IEND.
class PngWriter {
public:
    /// The PNG bytes, or an empty text when the sizes do not match the pixels.
    static std::string encodeRgb(int width, int height, const std::vector<std::uint8_t>& rgb);

private:
    static void appendChunk(std::string& png, const char* type, const std::string& data);
};

} // namespace hallwise::services
