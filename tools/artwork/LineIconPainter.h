#pragma once

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace hallwise {

/// The kiosk's line icons.
enum class LineIcon {
    House,
    Phone,
    MenuLines,
    KeyCard,
    Broom,
    ServiceBell,
    Calendar,
    Globe,
    Building,
    MapPin,
    GolfFlag,
    Monitor,
    Cutlery,
    Cloche,
    MenuCard,
    Gear,
    Padlock,
    Printer,
    Close,
    ZoomIn,
    ZoomOut,
    Check,
    Clock,
    Star,
    Clipboard,
};

/// Draws the line icons in one style: drawn on a 24-unit grid scaled to the box, a 1.6-unit stroke with
/// round caps and joins, small details as filled dots.
class LineIconPainter {
public:
    explicit LineIconPainter(QPainter& painter);

    /// Antique gold in the icon grid's coordinates, lit from the top left.
    static QBrush goldInk();

    /// The stroke width of the icons, in grid units.
    static constexpr qreal kStroke = 1.6;

    /// Draws `icon` into `box` (square) in `ink`; gradients in `ink` and `stroke` are given in grid units
    /// (0..24). Small icons take a heavier stroke to stay legible.
    void draw(LineIcon icon, const QRectF& box, const QBrush& ink, qreal stroke = kStroke);

private:
    /// The icon's outline on the 24-unit grid, and its filled dots.
    static QPainterPath strokes(LineIcon icon);
    static QPainterPath dots(LineIcon icon);

    QPainter& m_painter;
};

} // namespace hallwise
