#pragma once

#include "checkout/ReceiptWriter.h"
#include "foundation/Value.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <variant>
#include <vector>

namespace hallwise {

class ReceiptCharges;

/// Where every text, rule and picture of a receipt goes, page by page, on a 612 x 792 point page with its
/// origin at the top left. A drawing back end paints the commands; this class loads no pictures and
/// measures no text: it is given the size of the one picture its layout needs.
class ReceiptLayout {
public:
    static constexpr double pageWidth = 612;
    static constexpr double pageHeight = 792;

    enum class Font { Caption, Value, Rule, Total };
    enum class Align { Left, Center, Right };

    /// A text inside its rectangle, on one line from the rectangle's top, clipped to it. An underlined
    /// text is followed by a 0.6 point black line from the rectangle's bottom-left corner, as long as the
    /// text is wide: the rules are underlined spaces.
    struct Text {
        QRectF rect;
        QString text;
        Align align = Align::Left;
        Font font = Font::Value;
        bool underline = false;
    };
    /// The layout's picture (the property's logo), scaled into the rectangle.
    struct Picture {
        QRectF rect;
    };
    using Command = std::variant<Text, Picture>;
    using Page = std::vector<Command>;

    /// The bundle picture whose size the layout needs: the property's logo for the e-mail receipt (also
    /// drawn), the letterhead for the print receipt (only its height counts).
    static QString pictureName(ReceiptWriter::Layout layout, const QString& propertyName);

    /// `pictureSize` is the natural size of pictureName(); empty when that picture is absent.
    ReceiptLayout(ReceiptWriter::Layout layout, const QString& propertyName, QSizeF pictureSize);

    /// The pages of the record's receipt; never none.
    std::vector<Page> pages(const Value& record) const;

private:
    struct Heading;
    class Flow;

    /// Draws the logo from the top when there is one; the y below it.
    double logo(Flow& flow, double top) const;
    /// Draws name, room, confirmation, departure and the column captions between rules; the y of the
    /// first row.
    double heading(Flow& flow, const Heading& values, double y) const;
    double firstPageTop(Flow& flow, const Heading& values) const;
    /// Begins a page for what does not fit; the y at which it continues.
    double nextPage(Flow& flow, const Heading& heading, bool withHeading) const;
    QString rule() const;

    ReceiptWriter::Layout m_layout;
    QSizeF m_pictureSize;
    bool m_halfSizeLogo = false;
};

} // namespace hallwise
