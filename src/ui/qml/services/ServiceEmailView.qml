// The addresses guest service requests go to: the bell desk's and housekeeping's. Back stores both as
// typed (there is no cancel). Rules live in the ServiceEmailViewController.
import QtQuick
import "../kit"

Item {
    id: root

    /// The ServiceEmailViewController.
    property QtObject controller: null

    width: 1024
    height: 768

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
        opacity: 0.55
    }

    // Taps beside the panel do not reach the screen below.
    MouseArea {
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
    }

    KeyboardAware {
        content: panel
    }

    Rectangle {
        id: panel

        objectName: "serviceEmailPanel"
        anchors.centerIn: parent
        width: 560
        height: 330
        radius: 12
        color: Theme.paperShade
        border.color: Theme.accent
        border.width: 2

        Text {
            x: 32
            y: 26
            text: "Service Request E-mail"
            textFormat: Text.PlainText
            font.pixelSize: Theme.textTitle
            font.bold: true
            color: Theme.ink
        }

        FormField {
            objectName: "txtBellDeskEmail"
            x: 32
            y: 80
            width: parent.width - 64
            label: "Bell Desk"
            text: root.controller.txtBellDeskEmail
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onEdited: text => root.controller.txtBellDeskEmail = text
        }

        FormField {
            objectName: "txtHousekeepingEmail"
            x: 32
            y: 160
            width: parent.width - 64
            label: "Housekeeping"
            text: root.controller.txtHousekeepingEmail
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onEdited: text => root.controller.txtHousekeepingEmail = text
        }

        KioskButton {
            objectName: "btnEmailDone"
            anchors.right: parent.right
            anchors.rightMargin: 32
            y: 256
            width: 140
            text: "Done"
            onClicked: {
                Keyboard.endEditing(root);
                root.controller.goBack();
            }
        }
    }
}
