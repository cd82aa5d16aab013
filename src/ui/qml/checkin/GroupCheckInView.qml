// The group check-in form, a tab of the front desk: first name, last name and room number on a light
// panel, Submit and Status (dimmed while a send is out) and Home. Rules live in the controller.
import QtQuick
import "../kit"

Item {
    id: root

    /// The GroupCheckInViewController.
    property QtObject controller: null

    function picture(name) { return bundleUrl + name }

    width: 1024
    height: 748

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

    Rectangle {
        id: panel

        x: (root.width - width) / 2
        y: 150
        width: 640
        height: 380
        radius: 12
        color: Theme.paperPanel
        border.color: Theme.accent
        border.width: 2

        Text {
            y: 22
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Group Check-In"
            textFormat: Text.PlainText
            font.pixelSize: Theme.textDisplay
            font.bold: true
            color: Theme.ink
        }
        FormField {
            objectName: "textFieldFirstName"
            validator: root.controller.validator
            x: 40
            y: 80
            width: 270
            label: "First Name"
            text: root.controller.textFieldFirstName
            onEdited: text => root.controller.textFieldFirstName = text
            onAccepted: root.controller.closeInputKeypad()
        }
        FormField {
            objectName: "textFieldLastName"
            validator: root.controller.validator
            x: 330
            y: 80
            width: 270
            label: "Last Name"
            text: root.controller.textFieldLastName
            onEdited: text => root.controller.textFieldLastName = text
            onAccepted: root.controller.closeInputKeypad()
        }
        FormField {
            objectName: "textFieldRoomNumber"
            validator: root.controller.validator
            x: 40
            y: 166
            width: 180
            label: "Room Number"
            text: root.controller.textFieldRoomNumber
            inputMethodHints: Qt.ImhDigitsOnly
            onEdited: text => root.controller.textFieldRoomNumber = text
            onAccepted: root.controller.closeInputKeypad()
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 76
            spacing: 24

            KioskButton {
                objectName: "btnSubmit"
                text: "Submit"
                enabled: root.controller.menuItemsEnabled
                opacity: enabled ? 1 : 0.5
                onClicked: root.controller.submitBtnClick()
            }
            KioskButton {
                objectName: "btnStatus"
                text: "Status"
                enabled: root.controller.menuItemsEnabled
                opacity: enabled ? 1 : 0.5
                onClicked: root.controller.statusBtnClick()
            }
            KioskButton {
                objectName: "btnHome"
                text: "Home"
                onClicked: root.controller.btnHomePressed()
            }
        }
    }
}
