/*
 * Builds PNG and SVG data for pictures that are far larger decoded than as files. png() streams
 * identical grey rows through one zlib deflate stream, once per Adam7 pass when interlaced.
 * finish() then flushes and ends the stream, and pngOf() wraps the result in IHDR, IDAT and IEND
 * chunks. pngDeclaring() puts the same wrapping around an empty compressed stream, and svg() only
 * states the size.
 */
#include "PictureBombs.h"

#include <QtEndian>

#include <zlib.h>

#include <array>
#include <string>

namespace hallwise::test {

namespace {

// The origin and step of each Adam7 pass.
struct Pass {
    int x0, y0, dx, dy;
};
constexpr std::array<Pass, 7> adam7{
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};

void appendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    char length[4];
    // Each chunk is its big-endian length, its type, its data and a CRC-32 taken over the type and
    // data but not the length.
    qToBigEndian(quint32(data.size()), length);
    png.append(length, 4);
    const QByteArray typed = QByteArray(type, 4) + data;
    png.append(typed);
    char crc[4];
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))),
                 crc);
    png.append(crc, 4);
}

// Deflates `rows` rows of a grey picture `width` pixels wide (filter byte 0, then RGB) into the stream.
void deflateRows(z_stream& stream, QByteArray& out, int width, int rows) {
    // Each row starts with filter byte 0 (none), followed by three equal bytes per pixel.
    const std::string row = std::string(1, '\0') + std::string(std::size_t(width) * 3, '\x80');
    std::array<Bytef, 65536> buffer;
    for (int y = 0; y < rows; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = uInt(row.size());
        // A full output buffer means deflate may have more to write, so the loop continues until a
        // call leaves output space unused.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, Z_NO_FLUSH);
            out.append(reinterpret_cast<const char*>(buffer.data()),
                       qsizetype(buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
}

void finish(z_stream& stream, QByteArray& out) {
    std::array<Bytef, 65536> buffer;
    int result = Z_OK;
    // Z_FINISH is repeated until deflate reports the end of the stream, collecting the output of
    // each call.
    while (result != Z_STREAM_END) {
        stream.next_out = buffer.data();
        stream.avail_out = uInt(buffer.size());
        result = deflate(&stream, Z_FINISH);
        out.append(reinterpret_cast<const char*>(buffer.data()), qsizetype(buffer.size() - stream.avail_out));
    }
    deflateEnd(&stream);
}

// A PNG of the header's size and kind over the compressed pixel rows.
QByteArray pngOf(int width, int height, bool interlaced, const QByteArray& pixels) {
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 8;                   // bits per channel
    header[9] = 2;                   // RGB
    header[12] = interlaced ? 1 : 0; // Adam7 or none
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", pixels);
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace

QByteArray PictureBombs::png(int width, int height, bool interlaced) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    QByteArray pixels;
    if (!interlaced) {
        deflateRows(stream, pixels, width, height);
    } else {
        for (const Pass& pass : adam7) {
            // Ceiling division of the pixels from the pass origin. For example, width 5 in pass 2
            // (x0 4, dx 8) gives (5-4+7)/8 = 1 column, while width 4 gives 0 and the pass is
            // skipped.
            const int passWidth = (width - pass.x0 + pass.dx - 1) / pass.dx;
            const int passHeight = (height - pass.y0 + pass.dy - 1) / pass.dy;
            // An empty pass contributes no rows, not even filter bytes, as an Adam7 decoder
            // expects.
            if (passWidth > 0 && passHeight > 0)
                deflateRows(stream, pixels, passWidth, passHeight);
        }
    }
    finish(stream, pixels);
    return pngOf(width, height, interlaced, pixels);
}

QByteArray PictureBombs::pngDeclaring(int width, int height) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    QByteArray nothing;
    finish(stream, nothing);
    return pngOf(width, height, false, nothing);
}

QByteArray PictureBombs::svg(int width, int height) {
    return QStringLiteral("<?xml version=\"1.0\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect width=\"100%\" height=\"100%\" fill=\"#808080\"/></svg>\n")
        .arg(width)
        .arg(height)
        .toUtf8();
}

} // namespace hallwise::test
