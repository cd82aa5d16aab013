/*
 * Builds a PNG in memory. Each pixel row gets a leading filter byte, zlib deflates the whole at
 * level 6 into one IDAT chunk, and appendChunk writes IHDR, IDAT and IEND, each framed by its
 * length and CRC.
 */
#include "PngWriter.h"

#include <zlib.h>

namespace hallwise::services {

namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xff);
    }
}

} // namespace

std::string PngWriter::encodeRgb(int width, int height, const std::vector<std::uint8_t>& rgb) {
    const auto rowSize = static_cast<std::size_t>(width) * 3;
    if (width <= 0 || height <= 0 || rgb.size() != rowSize * static_cast<std::size_t>(height)) {
        return {};
    }
    std::string raw;
    raw.reserve((rowSize + 1) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        // Each row starts with filter byte 0. Example: a width of 400 gives 1200 pixel bytes and
        // 1201 raw bytes per row.
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(rgb.data()) + rowSize * static_cast<std::size_t>(row),
                   rowSize);
    }
    // compressBound is zlib's worst case, so the buffer cannot be too small. compress2 sets
    // compressedSize to the bytes it wrote, and the resize drops the rest.
    uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string compressed(compressedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 6) != Z_OK) {
        return {};
    }
    compressed.resize(compressedSize);

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header +=
        std::string("\x08\x02\x00\x00\x00", 5); // 8 bits per channel, RGB, deflate, no filter, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", {});
    return png;
}

void PngWriter::appendChunk(std::string& png, const char* type, const std::string& data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the four type bytes and the data, but not the length. type must have at least
    // four characters.
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    appendBigEndian(png, static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(typed.data()),
                                                          static_cast<uInt>(typed.size()))));
}

} // namespace hallwise::services
