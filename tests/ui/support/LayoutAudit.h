#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace hallwise::test {

/// Looks at what a window shows now and names every layout fault of the kiosk's own QML items:
/// - a text that does not fit its box (wider or taller than the box, elided or cut to fewer lines);
/// - a text that lies partly outside the window or outside an item that clips it (a list cuts its rows
///   only across the way it scrolls), or a caption that sticks out of its button;
/// - two controls that take taps (buttons, check boxes, text boxes, mouse areas) overlapping while neither
///   holds the other, so a tap on the shared part goes to one of them by chance.
/// Hidden items (not visible, transparent, clipped away or covered by a tap-taking item drawn above them)
/// are left out. Each fault reads as one line naming the item (object name, text, file) and its rectangles.
class LayoutAudit {
public:
    explicit LayoutAudit(QQuickWindow& window);

    const QStringList& faults() const { return m_faults; }
    /// The faults one per line, for a test's failure message.
    QString report() const { return m_faults.join(QLatin1Char('\n')); }
    /// Where every text and control stands and how opaque it shows: equal while nothing moves or fades.
    const QString& fingerprint() const { return m_fingerprint; }

private:
    /// What a walk carries down the tree: what the clips leave of the window, the area free of cuts, the
    /// button or check box the items belong to (null when none) and the opacity so far.
    struct Context {
        QRectF clip;
        QRectF allowed;
        QRectF control;
        qreal opacity = 1.0;
    };
    /// An item as the window shows it: its scene rectangle, what the clips above it leave of the window,
    /// the part of the item left by them and the area it may occupy without being cut (the clips less the
    /// ways their lists scroll).
    struct Shown {
        QQuickItem* item = nullptr;
        QRectF rect;
        QRectF clip;
        QRectF visible;
        QRectF allowed;
        QRectF control;
        int paintOrder = 0;
    };

    void walk(QQuickItem* item, Context context);
    void auditText(const Shown& text);
    void auditControls();
    bool covered(const Shown& control) const;

    QRectF m_window;
    QList<Shown> m_texts;
    QList<Shown> m_controls;
    int m_painted = 0;
    QStringList m_faults;
    QString m_fingerprint;
};

} // namespace hallwise::test
