#pragma once

namespace hallwise {

/// The two ways pictures are written to the content store, named after the code that writes them.
enum class ImageEncoding {
    /// JPEG at compression quality 0.3: main menu pictures, converted downloads, the starter image.
    MainScreenJpeg,
    /// PNG: food pictures fetched by the content update, carousel tiles of the dining screen.
    PreferencePng,
};

/// The compression quality of ImageEncoding::MainScreenJpeg.
inline constexpr double mainScreenJpegQuality = 0.3;

} // namespace hallwise
