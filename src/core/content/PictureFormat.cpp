/*
 * Tells PNG from JPEG by comparing the start of the bytes with each format's fixed signature;
 * nothing past the signature is read.
 */
#include "content/PictureFormat.h"

namespace hallwise {

namespace {

constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr char jpegStart[] = "\xff\xd8\xff";

bool startsWith(const QByteArray& bytes, const char* signature, qsizetype size) {
    return bytes.startsWith(QByteArrayView(signature, size));
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(const QByteArray& bytes) {
    // Subtracting 1 from sizeof drops the literal's terminating zero, which is not part of the
    // signature.
    if (startsWith(bytes, pngSignature, sizeof pngSignature - 1))
        return PictureFormat::Png;
    if (startsWith(bytes, jpegStart, sizeof jpegStart - 1))
        return PictureFormat::Jpeg;
    return std::nullopt;
}

} // namespace hallwise
