#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace hallwise {

class ArtworkPainter;

/// One picture of the kiosk: its file name, its pixel size and the function that paints it.
struct ArtworkEntry {
    QString name;
    QSize size;
    std::function<void(ArtworkPainter&)> paint;
};

/// The table of every picture the kiosk needs.
class ArtworkCatalog {
public:
    static std::vector<ArtworkEntry> entries();
    /// The picture of `entry`, painted on a transparent canvas of its size.
    static QImage render(const ArtworkEntry& entry);
};

} // namespace hallwise
