#pragma once

#include <QFont>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

namespace hallwise {

/// One centred line of text filled with a tiled picture over a grey shadow offset by (1, 1): the top
/// bar's title. Drawn with QPainter, so it looks the same on every scene-graph backend.
class PatternTextItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QUrl pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)

public:
    explicit PatternTextItem(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QUrl pattern() const { return m_pattern; }
    void setPattern(const QUrl& pattern);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void patternChanged();
    void fontChanged();

private:
    QString m_text;
    QUrl m_pattern;
    QImage m_patternImage;
    QFont m_font;
};

} // namespace hallwise
