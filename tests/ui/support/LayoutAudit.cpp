/*
 * Audits what the window shows right now. A recursive walk over the visual item tree, in paint
 * order, carries down the clip, the area free of cuts and the accumulated opacity. It records each
 * text and each tap-taking item made by the kiosk's own qrc:/qml/ files. Each text is then checked
 * against its box, the window and its clips. Controls that no later-painted control wholly covers
 * are checked pairwise for partial overlap. Each problem becomes one line, and the walk also
 * builds a fingerprint of every recorded item's place, opacity and text.
 */
#include "LayoutAudit.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <limits>

namespace hallwise::test {

namespace {

// Rounding of positions and sizes: a box this much too small shows no difference.
constexpr qreal tolerance = 1.0;
// A span from -unbounded to unbounded is half the largest qreal and stays finite, where the
// maximum itself would overflow.
constexpr qreal unbounded = std::numeric_limits<qreal>::max() / 4;

// inherits() matches class names up the hierarchy, so QML types built on QQuickText count as text
// too.
bool is(const QObject* object, const char* className) {
    return object->inherits(className);
}

bool isText(const QQuickItem* item) {
    return is(item, "QQuickText") || is(item, "QQuickTextInput") || is(item, "QQuickTextEdit");
}

// Items made by the kiosk's own QML files (not the on-screen keyboard's or the web engine's).
bool ownQml(const QQuickItem* item) {
    const QQmlContext* context = qmlContext(item);
    return context && context->baseUrl().toString().startsWith(QLatin1String("qrc:/qml/"));
}

QString fileOf(const QQuickItem* item) {
    // Strips the prefix: qrc:/qml/HomeScreen.qml gives HomeScreen.qml.
    return qmlContext(item)->baseUrl().toString().mid(int(qstrlen("qrc:/qml/")));
}

// The role a QML file gave the item through the Accessible attached property; -1 when none.
int accessibleRole(const QQuickItem* item) {
    // The attached Accessible object is a child QObject, not a child item, so it is found among
    // children().
    for (const QObject* child : item->children()) {
        if (is(child, "QQuickAccessibleAttached"))
            return child->property("role").toInt();
    }
    return -1;
}

bool hasEnabledTapHandler(const QQuickItem* item) {
    const QObjectList& children = item->children();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) {
        return is(child, "QQuickTapHandler") && child->property("enabled").toBool();
    });
}

// A button or check box: what its caption must stay within.
bool isCaptioned(const QQuickItem* item) {
    const int role = accessibleRole(item);
    return role == QAccessible::Button || role == QAccessible::CheckBox;
}

// A disabled item never counts. Otherwise each of these counts: an accessible button, check box or
// editable text; an editable TextInput or TextEdit; a MouseArea; an item with an enabled
// TapHandler.
bool takesTaps(const QQuickItem* item) {
    if (!item->isEnabled())
        return false;
    if (isCaptioned(item) || accessibleRole(item) == QAccessible::EditableText)
        return true;
    if ((is(item, "QQuickTextInput") || is(item, "QQuickTextEdit")) && !item->property("readOnly").toBool())
        return true;
    return is(item, "QQuickMouseArea") || hasEnabledTapHandler(item);
}

// "Text" for QQuickText, "KioskButton" for a QML type.
QString typeName(const QQuickItem* item) {
    QString name = QString::fromLatin1(item->metaObject()->className());
    if (name.startsWith(QLatin1String("QQuick")))
        name.remove(0, 6);
    const qsizetype mark = name.indexOf(QLatin1String("_QML"));
    return mark < 0 ? name : name.left(mark);
}

QString describe(const QQuickItem* item) {
    // An unnamed MouseArea is named through its parent, as in "tap area of KioskButton 'btnOK' …".
    if (is(item, "QQuickMouseArea") && item->objectName().isEmpty() && item->parentItem())
        return QStringLiteral("tap area of ") + describe(item->parentItem());
    QString text = typeName(item);
    if (!item->objectName().isEmpty())
        text += QStringLiteral(" '%1'").arg(item->objectName());
    const QString shown = item->property("text").toString();
    // A text over 48 characters shows as its first 47 plus an ellipsis. The nearest named ancestor
    // is appended to place the item.
    if (!shown.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(shown.size() > 48 ? shown.left(47) + QChar(0x2026) : shown);
    text += QStringLiteral(" in ") + fileOf(item);
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (!above->objectName().isEmpty())
            return text + QStringLiteral(" under '%1'").arg(above->objectName());
    }
    return text;
}

QString rectText(const QRectF& rect) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(rect.x(), 0, 'f', 1)
        .arg(rect.y(), 0, 'f', 1)
        .arg(rect.width(), 0, 'f', 1)
        .arg(rect.height(), 0, 'f', 1);
}

bool holds(const QRectF& outer, const QRectF& inner) {
    // Tolerance is allowed on every side, so an inner edge 0.5 past the outer one still counts as
    // held.
    return outer.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(inner);
}

qreal number(const QQuickItem* item, const char* property) {
    return item->property(property).toReal();
}

// The room the text's content needs across and down, its padding included.
qreal neededWidth(const QQuickItem* text) {
    // fontSizeMode 0 is Text.FixedSize and wrapMode 0 is Text.NoWrap. One fixed-size line needs
    // its implicitWidth; a wrapping or font-fitting text needs its laid-out contentWidth plus side
    // padding.
    const bool fits = is(text, "QQuickText") && text->property("fontSizeMode").toInt() != 0;
    if (is(text, "QQuickText") && !fits && text->property("wrapMode").toInt() == 0)
        return text->implicitWidth();
    return number(text, "contentWidth") + number(text, "leftPadding") + number(text, "rightPadding");
}

qreal neededHeight(const QQuickItem* text) {
    return number(text, "contentHeight") + number(text, "topPadding") + number(text, "bottomPadding");
}

// A text box scrolls what is typed across itself; other texts must fit their width.
bool mustFitWidth(const QQuickItem* text) {
    if (is(text, "QQuickTextInput"))
        return !text->property("autoScroll").toBool();
    return true;
}

// What an item that clips leaves free of cuts for its content. A scrolling list shown whole leaves its
// content free along the way it scrolls: what it cuts there scrolls into view.
QRectF allowedWithin(const QQuickItem* item, const QRectF& rect, const QRectF& allowed) {
    QRectF within = allowed & rect;
    if (!is(item, "QQuickFlickable"))
        return within;
    // A direction is freed only when the content overflows that way and the list lies whole inside
    // the allowed area. A list 400 tall with contentHeight 1000 gets no top or bottom limit for
    // its rows. A list itself cut by its parent keeps the cut.
    if (number(item, "contentHeight") > item->height() + tolerance &&
        rect.top() >= allowed.top() - tolerance && rect.bottom() <= allowed.bottom() + tolerance) {
        within.setTop(-unbounded);
        within.setBottom(unbounded);
    }
    if (number(item, "contentWidth") > item->width() + tolerance &&
        rect.left() >= allowed.left() - tolerance && rect.right() <= allowed.right() + tolerance) {
        within.setLeft(-unbounded);
        within.setRight(unbounded);
    }
    return within;
}

} // namespace

LayoutAudit::LayoutAudit(QQuickWindow& window)
    : m_window(QPointF(0, 0), window.size()) {
    // The whole window starts as both the clip and the allowed area, with full opacity. Texts and
    // controls are audited only afterwards, because the cover check needs every control with its
    // paint order.
    walk(window.contentItem(), {m_window, m_window, QRectF(), 1.0});
    for (const Shown& text : std::as_const(m_texts))
        auditText(text);
    auditControls();
}

void LayoutAudit::walk(QQuickItem* item, Context context) {
    // Opacity multiplies down the tree; an item not visible, or at 0.01 or less, is dropped with
    // its whole subtree.
    const qreal opacity = context.opacity * item->opacity();
    if (!item->isVisible() || opacity <= 0.01)
        return;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF& clip = context.clip;
    // m_painted numbers every visible item visited, giving paintOrder. The item's own clip is
    // applied below, so it narrows only its descendants.
    const Shown shown{item, rect, clip, rect & clip, context.allowed, context.control, m_painted++};
    if (ownQml(item)) {
        const bool text = isText(item);
        if (text)
            m_texts.append(shown);
        if (takesTaps(item) && !shown.visible.isEmpty())
            m_controls.append(shown);
        // Two walks of an unchanged window give the same string, since each line holds the item's
        // address, scene rectangle, effective opacity and text.
        if (text || takesTaps(item))
            m_fingerprint += QStringLiteral("%1 %2 %3 %4\n")
                                 .arg(quintptr(item), 0, 16)
                                 .arg(rectText(rect))
                                 .arg(opacity)
                                 .arg(item->property("text").toString());
    }
    if (item->clip()) {
        // context is a copy, so this narrowing reaches this item's descendants but not its
        // siblings.
        context.clip &= rect;
        context.allowed = allowedWithin(item, rect, context.allowed);
    }
    if (isCaptioned(item))
        context.control = rect;
    context.opacity = opacity;
    QList<QQuickItem*> children = item->childItems();
    // stable_sort keeps declaration order for equal z, so the visit follows paint order.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children)
        walk(child, context);
}

void LayoutAudit::auditText(const Shown& shown) {
    const QQuickItem* text = shown.item;
    if (text->property("text").toString().isEmpty())
        return;
    // The bounding rect can reach past the text's box; it is cut to the box only when the text
    // clips itself.
    QRectF painted = text->mapRectToScene(text->boundingRect());
    if (text->clip())
        painted &= shown.rect;
    if ((painted & shown.clip).isEmpty())
        return; // clipped away or off the window: not shown at all
    const QString what = describe(text) + QStringLiteral(" box ") + rectText(shown.rect);
    if (is(text, "QQuickText") && text->property("truncated").toBool())
        m_faults << QStringLiteral("elided or cut to its line limit: ") + what;
    if (mustFitWidth(text) && neededWidth(text) > text->width() + tolerance)
        m_faults << QStringLiteral("needs width %1: ").arg(neededWidth(text)) + what;
    if (neededHeight(text) > text->height() + tolerance)
        m_faults << QStringLiteral("needs height %1: ").arg(neededHeight(text)) + what;
    // A text reaching outside the window is reported for that alone; the clip check runs only for
    // texts inside the window.
    if (!holds(m_window, painted))
        m_faults << QStringLiteral("partly outside the window: ") + what + QStringLiteral(" text ") +
                        rectText(painted);
    else if (!holds(shown.allowed, painted))
        m_faults << QStringLiteral("cut by a clipping item ") + rectText(shown.allowed) +
                        QStringLiteral(": ") + what + QStringLiteral(" text ") + rectText(painted);
}

bool LayoutAudit::covered(const Shown& control) const {
    return std::any_of(m_controls.begin(), m_controls.end(), [&](const Shown& above) {
        // A control counts as covered only when one painted later holds its visible part wholly;
        // partial cover leaves it reachable.
        return above.paintOrder > control.paintOrder && holds(above.visible, control.visible);
    });
}

void LayoutAudit::auditControls() {
    QList<Shown> reachable;
    for (const Shown& control : std::as_const(m_controls)) {
        if (!covered(control))
            reachable.append(control);
    }
    // Each pair is checked once. An overlap no more than tolerance in either direction, or one
    // control nested in the other, is skipped. Boxes of 100x50 at 0,0 and at 90,0 share 10x50 and
    // are reported.
    for (qsizetype i = 0; i < reachable.size(); ++i) {
        for (qsizetype j = i + 1; j < reachable.size(); ++j) {
            const Shown& a = reachable[i];
            const Shown& b = reachable[j];
            const QRectF shared = a.visible & b.visible;
            if (shared.width() <= tolerance || shared.height() <= tolerance || holds(a.visible, b.visible) ||
                holds(b.visible, a.visible))
                continue;
            m_faults << QStringLiteral("controls overlap: ") + describe(a.item) + QLatin1Char(' ') +
                            rectText(a.visible) + QStringLiteral(" and ") + describe(b.item) +
                            QLatin1Char(' ') + rectText(b.visible);
        }
    }
}

} // namespace hallwise::test
