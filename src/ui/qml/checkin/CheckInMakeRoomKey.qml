// The room key card panel over the check-in form: write a card or erase one on the encoder, the result
// text of the last operation, and Back. While an operation is out the indicator turns and the panel takes
// no touches.
import QtQuick
import "../kit"

Item {
    id: root

    /// The CheckInMakeRoomKey; null until the panel is first shown.
    property QtObject panel: null
    readonly property bool waiting: panel !== null && panel.waiting

    Rectangle {
        anchors.fill: parent
        color: Theme.black
        opacity: 0.55
    }
    // Touches stay on the panel.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: card

        anchors.centerIn: parent
        width: 520
        height: 330
        radius: 12
        color: Theme.paperPanel
        border.color: Theme.accent
        border.width: 2

        Text {
            y: 22
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Room Key Card"
            textFormat: Text.PlainText
            font.pixelSize: Theme.textDisplay
            font.bold: true
            color: Theme.ink
        }
        Text {
            y: 64
            x: 30
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            text: "Put the card on the encoder, then write or erase it."
            textFormat: Text.PlainText
            font.pixelSize: Theme.textCaption
            color: Theme.inkSoft
            wrapMode: Text.Wrap
        }
        Rectangle {
            x: 30
            y: 104
            width: parent.width - 60
            height: 70
            radius: 8
            color: Theme.fieldBackground
            border.color: Theme.line

            Text {
                objectName: "lblStatus"
                anchors.fill: parent
                anchors.margins: 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.panel ? root.panel.lblStatus : ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.textLead
                font.bold: true
                color: text.startsWith("SUCCESSFULLY") ? Theme.success : Theme.failure
                wrapMode: Text.Wrap
            }
            BusySpinner {
                objectName: "waitingView"
                anchors.centerIn: parent
                running: root.waiting
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            spacing: 20

            KioskButton {
                objectName: "btnWriteKey"
                text: "Create Room Key"
                enabled: !root.waiting
                onClicked: root.panel.createRoomKey()
            }
            KioskButton {
                objectName: "btnEraseCard"
                text: "Erase Card"
                enabled: !root.waiting
                onClicked: root.panel.eraseCard()
            }
        }
        KioskButton {
            objectName: "btnKeyBack"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 262
            text: "Back"
            enabled: !root.waiting
            onClicked: root.panel.goBack()
        }
        // While an operation is out the panel takes no touches.
        MouseArea {
            anchors.fill: parent
            enabled: root.waiting
        }
    }
}
