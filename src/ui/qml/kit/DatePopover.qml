// The date pop-over: wheels for the day, month and year (and the hour and minute when the picker takes a
// time) on an ivory card whose arrow points up at the picker's anchor rectangle. A tap outside the card
// dismisses it; the picker keeps the date the wheels show.
import QtQuick
import QtQuick.Controls.Basic

Item {
    id: popover

    /// The DateViewController; null hides the pop-over.
    property QtObject picker: null
    readonly property bool withTime: picker !== null && picker.datePickerMode === 1
    readonly property int firstYear: new Date().getFullYear() - 1

    anchors.fill: parent
    visible: picker !== null && picker.shown

    // The wheels stand at the picker's date at once when the pop-over opens, rather than spinning to it.
    onVisibleChanged: {
        if (visible) {
            for (const wheel of [dayWheel, monthWheel, yearWheel, hourWheel, minuteWheel])
                wheel.positionViewAtIndex(wheel.currentIndex, Tumbler.Center);
        }
    }

    function apply() {
        picker.setDateParts(firstYear + yearWheel.currentIndex, monthWheel.currentIndex + 1,
                            dayWheel.currentIndex + 1, hourWheel.currentIndex, minuteWheel.currentIndex);
    }

    component Wheel: Tumbler {
        id: wheel

        property int first: 0
        property bool twoDigits: false

        width: 64
        height: 150
        visibleItemCount: 5
        onMovingChanged: if (!moving) popover.apply()
        delegate: Component {
            Text {
                required property int index
                required property var modelData

                text: wheel.twoDigits ? ("0" + (modelData + wheel.first)).slice(-2) : String(modelData + wheel.first)
                textFormat: Text.PlainText
                font.pixelSize: Theme.textHeading
                color: Theme.ink
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: popover.picker.dismiss()
    }

    Rectangle {
        id: card

        readonly property real anchorX: popover.picker ? popover.picker.anchorRect.x + popover.picker.anchorRect.width / 2 : 0
        readonly property real anchorBottom: popover.picker ? popover.picker.anchorRect.y + popover.picker.anchorRect.height : 0

        width: wheels.width + 32
        height: wheels.height + 32
        x: Math.max(8, Math.min(popover.width - width - 8, anchorX - width / 2))
        y: anchorBottom + 14
        radius: 10
        color: Theme.paper
        border.color: Theme.accent
        border.width: 2

        // The arrow, pointing up at the anchor.
        Rectangle {
            width: 20
            height: 20
            rotation: 45
            x: card.anchorX - card.x - width / 2
            y: -width / 2
            color: Theme.paper
            border.color: Theme.accent
            border.width: 2
            z: -1
        }

        // Touches on the card stay on it.
        MouseArea {
            anchors.fill: parent
        }

        Row {
            id: wheels

            x: 16
            y: 16
            spacing: 6

            Wheel {
                id: dayWheel
                model: 31
                first: 1
                currentIndex: popover.picker ? popover.picker.day - 1 : 0
            }
            Wheel {
                id: monthWheel
                model: 12
                first: 1
                currentIndex: popover.picker ? popover.picker.month - 1 : 0
            }
            Wheel {
                id: yearWheel
                width: 84
                model: 7
                wrap: false
                first: popover.firstYear
                currentIndex: popover.picker ? popover.picker.year - popover.firstYear : 0
            }
            Item {
                width: 12
                height: 1
                visible: popover.withTime
            }
            Wheel {
                id: hourWheel
                visible: popover.withTime
                model: 24
                twoDigits: true
                currentIndex: popover.picker ? popover.picker.hour : 0
            }
            Wheel {
                id: minuteWheel
                visible: popover.withTime
                model: 60
                twoDigits: true
                currentIndex: popover.picker ? popover.picker.minute : 0
            }
        }
    }
}
