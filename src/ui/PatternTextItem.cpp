/*
 * Paints a title line. Each setter stores its value, signals the change and schedules a repaint.
 * paint() elides the text to the item's width, centres it, and fills its outline twice: first a
 * grey copy shifted by one point, then the pattern on top.
 */
#include "PatternTextItem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace hallwise {

namespace {

const QColor shadowColor(0x80, 0x80, 0x80);
// Used while the pattern picture is missing.
const QColor fallbackFill(0xd8, 0xb7, 0x72);

} // namespace

PatternTextItem::PatternTextItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void PatternTextItem::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    update();
}

void PatternTextItem::setPattern(const QUrl& pattern) {
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    // The pattern is read only here, from a local file path; a URL that is not local, or a file
    // that cannot be read, leaves a null image and the fallback fill.
    m_patternImage = QImage(pattern.toLocalFile());
    emit patternChanged();
    update();
}

void PatternTextItem::setFont(const QFont& font) {
    if (font == m_font)
        return;
    m_font = font;
    emit fontChanged();
    update();
}

void PatternTextItem::paint(QPainter* painter) {
    const QFontMetricsF metrics(m_font);
    const QString line = metrics.elidedText(m_text, Qt::ElideRight, width());
    const QPointF origin((width() - metrics.horizontalAdvance(line)) / 2,
                         (height() - metrics.height()) / 2 + metrics.ascent());
    QPainterPath path;
    path.addText(origin, m_font, line);
    painter->setRenderHint(QPainter::Antialiasing);
    // The shadow is drawn first, so the pattern covers all of it except the offset edge.
    painter->fillPath(path.translated(1, 1), shadowColor);
    painter->fillPath(path, m_patternImage.isNull() ? QBrush(fallbackFill) : QBrush(m_patternImage));
}

} // namespace hallwise
