// The check-out page: the guest's first name, last name and room number, the automatic e-mail toggle,
// express and standard check-out, and the status board's button (disabled until the board is built). A
// hint on the right says how the search works; the results pop-over opens there.
import QtQuick
import "../kit"

Item {
    id: form

    /// The CheckOutViewController.
    property QtObject controller: null

    function picture(name) { return bundleUrl + name }

    Item {
        x: 30
        y: 10
        width: 510
        height: 540

        Image {
            anchors.fill: parent
            source: form.picture("services-panel.png")
        }
        Text {
            y: 28
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Check Out"
            textFormat: Text.PlainText
            font.pixelSize: Theme.textDisplay
            font.bold: true
            color: Theme.ink
        }
        Column {
            x: 40
            y: 74
            width: parent.width - 80
            spacing: 12

            FormField {
                objectName: "textFieldFirstName"
                validator: form.controller.validator
                width: parent.width
                label: "First name"
                text: form.controller.textFieldFirstName
                onEdited: text => form.controller.textFieldFirstName = text
            }
            FormField {
                objectName: "textFieldLastName"
                validator: form.controller.validator
                width: parent.width
                label: "Last name"
                text: form.controller.textFieldLastName
                onEdited: text => form.controller.textFieldLastName = text
            }
            FormField {
                objectName: "textFieldRoomNumber"
                validator: form.controller.validator
                width: parent.width
                label: "Room number"
                text: form.controller.textFieldRoomNumber
                inputMethodHints: Qt.ImhPreferNumbers
                onEdited: text => form.controller.textFieldRoomNumber = text
            }
            Rectangle {
                width: parent.width
                height: 42
                radius: 6
                color: Theme.fieldBackground
                border.color: Theme.line

                CheckRow {
                    objectName: "btnAutoSendEmail"
                    anchors.fill: parent
                    text: "E-mail my folio automatically"
                    ticked: form.controller.btnAutoSendEmailSelected
                    onClicked: form.controller.autoSendEmailBtnClick()
                }
            }
            Item {
                width: parent.width
                height: 8
            }
            Row {
                spacing: 14
                anchors.horizontalCenter: parent.horizontalCenter

                KioskButton {
                    objectName: "btnExpress"
                    width: 200
                    text: "Express Check Out"
                    onClicked: form.controller.expressBtnClick()
                }
                KioskButton {
                    objectName: "btnStandard"
                    width: 200
                    text: "Standard Check Out"
                    onClicked: form.controller.standardBtnClick()
                }
            }
            KioskButton {
                objectName: "btnStatus"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                text: "Status"
                enabled: form.controller.btnStatusEnabled
                opacity: enabled ? 1 : 0.5
                onClicked: form.controller.statusBtnClick()
            }
        }
    }

    Text {
        x: 600
        y: 60
        width: 360
        wrapMode: Text.WordWrap
        text: "Express check-out: type your last name and room number; your folio is settled with the card on " +
              "file.\n\nStandard check-out: the front desk prepares your room bill.\n\nType the first three " +
              "letters of your last name, or of your room number, to find your reservation."
        textFormat: Text.PlainText
        font.pixelSize: Theme.textLabel
        lineHeight: 1.15
        color: Theme.paperShade
    }
}
