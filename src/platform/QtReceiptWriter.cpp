#include "QtReceiptWriter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <array>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcReceipt, "hallwise.checkout.receipt")

constexpr int pointsPerInch = 72;
constexpr double underlineWidth = 0.6;

using Font = ReceiptLayout::Font;

// Captions and values 13 point, rules 10, the total 15; captions and the total bold.
QFont fontOf(Font kind) {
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

Qt::Alignment alignmentOf(ReceiptLayout::Align align) {
    switch (align) {
    case ReceiptLayout::Align::Center:
        return Qt::AlignHCenter;
    case ReceiptLayout::Align::Right:
        return Qt::AlignRight;
    case ReceiptLayout::Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Paints the layout's commands with one painter; the fonts are made once per document.
class ReceiptPainter {
public:
    ReceiptPainter(QPainter& painter, const QImage& picture)
        : m_painter(painter)
        , m_picture(picture)
        , m_fonts{fontOf(Font::Caption), fontOf(Font::Value), fontOf(Font::Rule), fontOf(Font::Total)} {
        m_painter.setPen(Qt::black);
    }

    void operator()(const ReceiptLayout::Text& text) {
        const QFont& font = m_fonts[std::size_t(text.font)];
        m_painter.setFont(font);
        // Qt clips a text to its rectangle only when it does not fit.
        m_painter.drawText(text.rect, int(alignmentOf(text.align) | Qt::AlignTop | Qt::TextSingleLine),
                           text.text);
        if (!text.underline)
            return;
        const double length = QFontMetricsF(font, m_painter.device()).horizontalAdvance(text.text);
        m_painter.save();
        m_painter.setPen(QPen(Qt::black, underlineWidth, Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(text.rect.bottomLeft(), text.rect.bottomLeft() + QPointF(length, 0));
        m_painter.restore();
    }

    void operator()(const ReceiptLayout::Picture& picture) {
        if (!m_picture.isNull())
            m_painter.drawImage(picture.rect, m_picture);
    }

private:
    QPainter& m_painter;
    const QImage& m_picture;
    std::array<QFont, 4> m_fonts;
};

} // namespace

QtReceiptWriter::QtReceiptWriter(ApplicationBundle bundle)
    : m_bundle(std::move(bundle)) {}

QByteArray QtReceiptWriter::write(const Value& record, Layout layout, const QString& propertyName) const {
    const QImage image = picture(ReceiptLayout::pictureName(layout, propertyName));
    const std::vector<ReceiptLayout::Page> pages =
        ReceiptLayout(layout, propertyName, image.isNull() ? QSizeF() : QSizeF(image.size())).pages(record);

    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    {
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
            return {};
        }
        ReceiptPainter paint(painter, image);
        for (std::size_t index = 0; index < pages.size(); ++index) {
            if (index > 0)
                writer.newPage();
            for (const ReceiptLayout::Command& command : pages[index])
                std::visit(paint, command);
        }
        painter.end();
    }
    return document;
}

QImage QtReceiptWriter::picture(const QString& name) const {
    const std::optional<QString> path = m_bundle.resourceFile(name.toStdString());
    return path ? QImage(*path) : QImage();
}

} // namespace hallwise
