// Rounds the corners of the item it fills: the four corners outside an arc of `radius` are covered with
// what lies behind the item, the part of the `backdrop` picture at `backdropOrigin` (the item's top-left
// corner in the picture), so that content below the mask shows with rounded corners.
import QtQuick

Item {
    id: mask

    property real radius: 25
    property url backdrop
    property point backdropOrigin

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
            Component.onCompleted: loadImage(mask.backdrop)
            onImageLoaded: requestPaint()
            onPaint: {
                const ctx = getContext("2d");
                const r = mask.radius;
                ctx.reset();
                if (!isImageLoaded(mask.backdrop))
                    return;
                ctx.drawImage(mask.backdrop, mask.backdropOrigin.x + x, mask.backdropOrigin.y + y, r, r, 0, 0, r, r);
                ctx.globalCompositeOperation = "destination-out";
                ctx.beginPath();
                ctx.arc(atRight ? 0 : r, atBottom ? 0 : r, r, 0, 2 * Math.PI);
                ctx.fill();
            }
        }
    }
}
