// The room upgrade form: the chosen room's name and price, the guest's name and room number, the upgrade
// date from the date pop-over and a message; Submit and Close. The form lifts above the keyboard as needed.
import QtQuick
import "../kit"

Item {
    id: root

    /// The RoomUpgradeViewController.
    property QtObject controller: null

    function picture(name) { return bundleUrl + name }

    width: 1024
    height: 768

    KeyboardAware {
        content: root
        editor: root.controller
        onKeyboardGone: root.controller.closeInputKeypad()
    }

    Image {
        anchors.fill: parent
        source: root.picture("services-bg.png")
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.controller.closeInputKeypad()
    }

    Item {
        x: 162
        y: 90
        width: 700
        height: 560

        Image {
            anchors.fill: parent
            source: root.picture("services-panel.png")
        }
        Text {
            y: 22
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Room Upgrade"
            textFormat: Text.PlainText
            font.pixelSize: Theme.textDisplay
            font.bold: true
            color: Theme.ink
        }
        Text {
            objectName: "labelRoomName"
            x: 40; y: 70
            width: 460
            elide: Text.ElideRight
            text: root.controller.labelRoomName
            textFormat: Text.PlainText
            font.pixelSize: Theme.textSubtitle
            font.bold: true
            color: Theme.inkWarm
        }
        Text {
            objectName: "labelRoomPrice"
            x: 500; y: 70
            width: 160
            horizontalAlignment: Text.AlignRight
            text: root.controller.labelRoomPrice
            textFormat: Text.PlainText
            font.pixelSize: Theme.textSubtitle
            color: Theme.inkWarm
        }
        FormField {
            objectName: "textFieldName"
            x: 40; y: 120
            width: 300
            label: "Name"
            text: root.controller.textFieldName
            onEdited: text => root.controller.textFieldName = text
        }
        FormField {
            objectName: "textFieldRoomNumber"
            x: 360; y: 120
            width: 300
            label: "Room number"
            text: root.controller.textFieldRoomNumber
            inputMethodHints: Qt.ImhPreferNumbers
            onEdited: text => root.controller.textFieldRoomNumber = text
        }
        Text {
            x: 40; y: 200
            text: "Upgrade date"
            textFormat: Text.PlainText
            font.pixelSize: Theme.textSmall
            font.bold: true
            color: Theme.inkSoft
        }
        KioskButton {
            objectName: "btnUpgradeDate"
            x: 40; y: 222
            width: 300
            text: root.controller.btnUpgradeDate
            onClicked: root.controller.dateBtnClick()
        }
        FormField {
            objectName: "textViewMessage"
            x: 40; y: 280
            width: 620
            height: 180
            multiLine: true
            label: "Message"
            text: root.controller.textViewMessage
            onEdited: text => root.controller.textViewMessage = text
        }
        Row {
            x: 40; y: 484
            spacing: 20

            KioskButton {
                objectName: "btnSubmit"
                width: 300
                text: "Submit"
                onClicked: root.controller.submitBtnClick()
            }
            KioskButton {
                objectName: "btnClose"
                width: 300
                text: "Close"
                onClicked: root.controller.closeBtnClick()
            }
        }
    }

    DatePopover {
        picker: root.controller.popoverDate
    }
}
