/*
 * Turns a guest record into PDF bytes held in memory. ReceiptLayout places the record's text and
 * the property's logo on pages, sized against the logo when the bundle has one. write() then sets
 * up a QPdfWriter over a QBuffer with exact page sizes at 72 dots per inch. A ReceiptPainter
 * visits every command of every page in order. It builds its fonts and their metrics once, for the
 * PDF device, and reuses them across pages.
 */
#include "QtReceiptWriter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <vector>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcReceipt, "hallwise.checkout.receipt")

constexpr int pointsPerInch = 72;
// The underline's pen width, in points.
constexpr double underlineWidth = 0.6;

using Font = ReceiptLayout::Font;

// Captions and values 13 point, rules 10, the total 15; captions and the total bold.
QFont fontOf(Font kind) {
    // Each call builds a fresh font in the receipt family; the style hint picks a sans-serif
    // substitute when that family is missing.
    QFont font(QString::fromLatin1(QtReceiptWriter::fontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    switch (kind) {
    case Font::Caption:
        font.setPointSizeF(13);
        font.setBold(true);
        break;
    case Font::Value:
        font.setPointSizeF(13);
        break;
    case Font::Rule:
        font.setPointSizeF(10);
        break;
    case Font::Total:
        font.setPointSizeF(15);
        font.setBold(true);
        break;
    }
    return font;
}

// The left edge of a text of the given width aligned in its rectangle.
double leftOf(const ReceiptLayout::Text& text, double advance) {
    switch (text.align) {
    case ReceiptLayout::Align::Center:
        // Example: a rectangle starting at 10 and 100 wide, with text 40 wide, puts the text at 10
        // + (100 − 40) / 2 = 40.
        return text.rect.left() + (text.rect.width() - advance) / 2;
    case ReceiptLayout::Align::Right:
        return text.rect.right() - advance;
    case ReceiptLayout::Align::Left:
        break;
    }
    return text.rect.left();
}

// An empty string also counts as blank, so empty and whitespace-only cells draw no text but can
// still be underlined.
bool isBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Paints the layout's commands with one painter. Each text is one line placed by its measured width (Qt's
// rectangle-formatted text would lay out every cell as a paragraph), clipped only when it does not fit.
class ReceiptPainter {
public:
    ReceiptPainter(QPainter& painter, const QImage& picture)
        : m_painter(painter)
        , m_picture(picture) {
        // The lookup by `std::size_t(text.font)` relies on this push order matching the enum's
        // values 0 to 3.
        for (Font kind : {Font::Caption, Font::Value, Font::Rule, Font::Total}) {
            m_fonts.push_back(fontOf(kind));
            // The metrics are measured against the PDF device, so the widths match what the writer
            // draws.
            m_metrics.emplace_back(m_fonts.back(), painter.device());
        }
        // The pen is set once for every text; underline() saves and restores its own pen.
        m_painter.setPen(Qt::black);
    }

    void operator()(const ReceiptLayout::Text& text) {
        const auto kind = std::size_t(text.font);
        const QFontMetricsF& metrics = m_metrics[kind];
        const double advance = metrics.horizontalAdvance(text.text);
        if (!isBlank(text.text))
            drawLine(text, m_fonts[kind], metrics, advance);
        if (text.underline)
            underline(text.rect.bottomLeft(), advance);
    }

    void operator()(const ReceiptLayout::Picture& picture) {
        // Without a logo, picture commands draw nothing, and the layout was given an empty size
        // for it.
        if (!m_picture.isNull())
            m_painter.drawImage(picture.rect, m_picture);
    }

private:
    void drawLine(const ReceiptLayout::Text& text, const QFont& font, const QFontMetricsF& metrics,
                  double advance) {
        // Clipping costs a save and restore, so it happens only when the measured text is wider or
        // taller than its rectangle.
        const bool fits = advance <= text.rect.width() && metrics.height() <= text.rect.height();
        if (!fits) {
            m_painter.save();
            m_painter.setClipRect(text.rect, Qt::IntersectClip);
        }
        m_painter.setFont(font);
        // The baseline is the rectangle's top plus the ascent, so the tallest glyphs start at the
        // top edge.
        m_painter.drawText(QPointF(leftOf(text, advance), text.rect.top() + metrics.ascent()), text.text);
        if (!fits)
            m_painter.restore();
    }

    void underline(QPointF from, double length) {
        m_painter.save();
        // A flat cap ends the line exactly at the text's measured width instead of running past it
        // by half the pen.
        m_painter.setPen(QPen(Qt::black, underlineWidth, Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(from, from + QPointF(length, 0));
        m_painter.restore();
    }

    QPainter& m_painter;
    const QImage& m_picture;
    std::vector<QFont> m_fonts;
    std::vector<QFontMetricsF> m_metrics;
};

} // namespace

QtReceiptWriter::QtReceiptWriter(ApplicationBundle bundle)
    : m_bundle(std::move(bundle)) {}

QByteArray QtReceiptWriter::write(const Value& record, Layout layout, const QString& propertyName) const {
    // The logo's name depends on both layout and property; a null image means the layout reserves
    // no picture size.
    const QImage image = picture(ReceiptLayout::pictureName(layout, propertyName));
    const std::vector<ReceiptLayout::Page> pages =
        ReceiptLayout(layout, propertyName, image.isNull() ? QSizeF() : QSizeF(image.size())).pages(record);

    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it is destroyed and done with the buffer before
        // `document` is returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(pointsPerInch);
        writer.setCreator(QStringLiteral("Hallwise"));
        writer.setTitle(QStringLiteral("Guest folio"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(ReceiptLayout::pageWidth, ReceiptLayout::pageHeight),
                                  QPageSize::Point, {}, QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            qCWarning(lcReceipt) << "the receipt could not be drawn";
            // Callers get an empty byte array when drawing cannot start.
            return {};
        }
        ReceiptPainter paint(painter, image);
        for (std::size_t index = 0; index < pages.size(); ++index) {
            if (index > 0)
                writer.newPage();
            // Each command is a variant, and std::visit sends it to the Text or Picture overload
            // of ReceiptPainter.
            for (const ReceiptLayout::Command& command : pages[index])
                std::visit(paint, command);
        }
        painter.end();
    }
    return document;
}

QImage QtReceiptWriter::picture(const QString& name) const {
    // Both a name the bundle cannot resolve and a file QImage cannot read give a null image.
    const std::optional<QString> path = m_bundle.resourceFile(name.toStdString());
    return path ? QImage(*path) : QImage();
}

} // namespace hallwise
