// Rounds the corners of the item it fills: the four corners outside an arc of `radius` are painted in
// `color` (the colour behind the item), so that content below it shows with rounded corners.
import QtQuick

Item {
    id: mask

    property real radius: 25
    property color color: "white"

    Repeater {
        model: 4

        Canvas {
            required property int index
            readonly property bool atRight: index % 2 === 1
            readonly property bool atBottom: index >= 2

            x: atRight ? mask.width - width : 0
            y: atBottom ? mask.height - height : 0
            width: mask.radius
            height: mask.radius
            onPaint: {
                const ctx = getContext("2d");
                const r = mask.radius;
                const cx = atRight ? 0 : r;
                const cy = atBottom ? 0 : r;
                ctx.reset();
                ctx.fillStyle = mask.color;
                ctx.fillRule = Qt.OddEvenFill;
                ctx.beginPath();
                ctx.rect(0, 0, r, r);
                ctx.moveTo(cx + r, cy);
                ctx.arc(cx, cy, r, 0, 2 * Math.PI);
                ctx.fill();
            }
        }
    }
}
