#pragma once

namespace hallwise {

/// Lets a QVariant holding a QImage (what Qt Quick's grabToImage hands over) convert to the core `Image`,
/// so that core code can take pictures from the view without knowing QImage.
class ImageVariantConverter {
public:
    /// Registers the conversion once per process; later calls do nothing.
    static void install();
};

} // namespace hallwise
