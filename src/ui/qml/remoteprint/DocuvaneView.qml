// The remote print keypad: the e-mail address and the document number of a job sent to the print service,
// Find Document and Home, and the confirmation panel that slides in over it once a job is found. Return in
// the address moves to the document number; return there looks the job up. Rules live in the controller.
import QtQuick
import "../kit"

Item {
    id: root

    /// The DocuvaneViewController.
    property QtObject controller: null

    function picture(name) { return bundleUrl + name }

    width: 1024
    height: 768

    Connections {
        target: root.controller

        function onDocumentFieldFocusRequested() {
            documentField.takeFocus();
        }
    }

    Image {
        anchors.fill: parent
        source: root.picture("services-bg.png")
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
    }

    KeyboardAware {
        content: panel
        editor: root.controller
    }

    Item {
        id: panel

        x: 162
        y: 78
        width: 700
        height: 420

        Image {
            anchors.fill: parent
            source: root.picture("services-panel.png")
        }
        Image {
            x: 40
            y: 34
            width: 72
            height: 72
            source: root.picture("remoteprint-printer.png")
        }
        Text {
            x: 132
            y: 34
            text: "Print Your Document"
            textFormat: Text.PlainText
            font.pixelSize: Theme.textLarge
            font.bold: true
            color: Theme.ink
        }
        Text {
            x: 132
            y: 74
            width: parent.width - x - 40
            wrapMode: Text.WordWrap
            text: "Type the e-mail address you sent the document from and the document number you received."
            textFormat: Text.PlainText
            font.pixelSize: Theme.textBody
            color: Theme.inkSoft
        }
        FormField {
            objectName: "txtEmailAddress"
            x: 40
            y: 134
            width: 620
            label: "E-mail address"
            text: root.controller.txtEmailAddress
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            enterKeyType: Qt.EnterKeyNext
            onEdited: text => root.controller.txtEmailAddress = text
            onAccepted: root.controller.emailFieldShouldReturn()
        }
        FormField {
            id: documentField

            objectName: "txtDocumentID"
            x: 40
            y: 214
            width: 620
            label: "Document number"
            text: root.controller.txtDocumentID
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            enterKeyType: Qt.EnterKeySearch
            onEdited: text => root.controller.txtDocumentID = text
            onAccepted: root.controller.documentFieldShouldReturn()
        }
        Row {
            x: 40
            y: 322
            spacing: 20

            KioskButton {
                objectName: "btnCheckDocumentID"
                width: 300
                text: "Find Document"
                onClicked: root.controller.btnCheckDocumentID()
            }
            KioskButton {
                objectName: "btnHome"
                width: 300
                text: "Home"
                onClicked: root.controller.btnHome()
            }
        }
    }

    ConfirmView {
        controller: root.controller.cvc
    }
}
