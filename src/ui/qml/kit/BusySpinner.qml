// A turning ring of dots in the dining brown, shown while something loads or a device answers.
import QtQuick

Item {
    id: spinner

    property bool running: false

    width: 44
    height: 44
    visible: running

    Repeater {
        model: 8

        Rectangle {
            required property int index

            x: spinner.width / 2 - 3 + Math.cos(index * Math.PI / 4) * 16
            y: spinner.height / 2 - 3 + Math.sin(index * Math.PI / 4) * 16
            width: 6
            height: 6
            radius: 3
            color: Theme.spinner
            opacity: 0.3 + index * 0.09
        }
    }
    RotationAnimation on rotation {
        running: spinner.running
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
    }
}
