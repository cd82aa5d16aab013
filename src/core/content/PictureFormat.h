#pragma once

#include <QByteArray>

#include <optional>

namespace hallwise {

/// The picture formats the kiosk reads, told apart by their first bytes; a file's name never decides.
enum class PictureFormat { Png, Jpeg };

/// The format the bytes begin with; nothing for anything else (SVG, GIF, BMP, text, an error page).
std::optional<PictureFormat> pictureFormatOf(const QByteArray& bytes);

} // namespace hallwise
