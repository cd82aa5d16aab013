// Keeps the field being typed in visible: while the on-screen keyboard shows, `content` moves up just as
// far as the focused field needs to lie whole above the keyboard and below the top bar (a list holding the
// field scrolls to it first), and back down when the keyboard goes. Every form holds one; `lift` says how
// far the form stands lifted; a form never rises above the top of the area it was given. When `editor`
// (the screen's controller) asks for editing to end, the field lets go of the focus and the keyboard goes;
// `keyboardGone` tells the form when the keyboard went. How far to move is `KeyboardLift`'s rule; this file
// only finds the field and the keyboard on screen.
import QtQuick
import QtQuick.Window
import Hallwise 1.0

Item {
    id: aware

    /// The item that moves: the form, or the card its fields sit on.
    required property Item content
    readonly property real lift: -shift.y
    /// The controller whose `endEditingRequested` ends editing in this form; may be null.
    property QtObject editor: null
    /// How long the form takes to its new place.
    property int moveMs: 250

    signal keyboardGone()

    // Where the form is going: recomputed when the focus or the keyboard changes.
    property real target: 0

    // The focused item's field (the kit's FormField keeps its caption and error line with its box); null
    // when the focus lies outside this form.
    function focusedField() {
        const focused = aware.Window.activeFocusItem;
        let field = focused;
        for (let item = focused; item; item = item.parent) {
            if (item === aware.content)
                return field;
            if (item.isFormField === true)
                field = item;
        }
        return null;
    }
    // The item the screen is laid out in: the window's 1024 x 768 canvas, with the top bar at its top.
    function canvas() {
        let item = aware.content;
        while (item.parent && item.parent !== aware.Window.contentItem)
            item = item.parent;
        return item;
    }
    // Scrolls every list between the field and the form so that the field shows in it; answers how far the
    // field went up in the form.
    function scrollTo(field) {
        let scrolled = 0;
        for (let item = field.parent; item && item !== aware.content; item = item.parent) {
            if (item.contentY === undefined || item.flickableDirection === undefined)
                continue;
            const box = field.mapToItem(item, 0, 0, field.width, field.height);
            const wanted = item.contentY + KeyboardLift.shift(box.y, box.y + box.height, 0, item.height);
            const contentY = Math.max(0, Math.min(wanted, item.contentHeight - item.height));
            scrolled += contentY - item.contentY;
            item.contentY = contentY;
        }
        return scrolled;
    }
    function update() {
        const field = Qt.inputMethod.visible ? focusedField() : null;
        if (!field) {
            aware.target = 0;
            return;
        }
        const area = aware.content.parent;
        const scrolled = scrollTo(field);
        // The field where it stands with the form at rest, in the coordinates of the form's parent.
        const top = aware.content.y + field.mapToItem(aware.content, 0, 0).y - scrolled;
        const keyboard = area.mapFromItem(null, Qt.inputMethod.keyboardRectangle);
        // Below the top bar, and never above the area the form was given (a front desk page stays under its
        // header).
        const clearTop = Math.max(0, area.mapFromItem(canvas(), 0, KeyboardLift.topBarHeight).y);
        aware.target = KeyboardLift.lift(top, top + field.height, clearTop, keyboard.y);
    }

    Translate {
        id: shift

        y: -aware.target
        Behavior on y { NumberAnimation { duration: aware.moveMs } }
    }
    Component.onCompleted: aware.content.transform = [shift]

    Connections {
        target: aware.Window.window

        function onActiveFocusItemChanged() { aware.update() }
    }
    Connections {
        target: Qt.inputMethod

        function onVisibleChanged() {
            aware.update();
            if (!Qt.inputMethod.visible)
                aware.keyboardGone();
        }
        function onKeyboardRectangleChanged() { aware.update() }
    }
    Connections {
        target: aware.editor
        ignoreUnknownSignals: true

        function onEndEditingRequested() { Keyboard.endEditing(aware.content) }
    }
}
