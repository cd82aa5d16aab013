// The modal "Please Wait" view: title, message and a turning spinner; no buttons.
import QtQuick
import "kit"

Item {
    id: busyView

    property string title: "Please Wait"
    property string message

    objectName: "busyView"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        width: 284
        height: messageText.y + messageText.height + 20
        anchors.centerIn: parent
        radius: 10
        color: Theme.paper
        border.color: Theme.accent
        border.width: 2

        Text {
            id: titleText

            y: 14
            width: parent.width
            text: busyView.title
            textFormat: Text.PlainText
            color: Theme.ink
            font.pixelSize: Theme.textLabel
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }

        Image {
            id: spinner

            y: titleText.y + titleText.height + 12
            anchors.horizontalCenter: parent.horizontalCenter
            source: bundleUrl + "spinner.png"

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: busyView.visible
            }
        }

        Text {
            id: messageText

            x: 12
            y: spinner.y + Math.max(spinner.height, 48) + 12
            width: parent.width - 24
            text: busyView.message
            textFormat: Text.PlainText
            color: Theme.ink
            font.pixelSize: Theme.textBody
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
