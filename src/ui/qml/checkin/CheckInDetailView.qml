// One guest's check-in over the dimmed board: the guest's data, the photographed card, the room staff
// assign and their note, and Modify, Complete and Close. A done check-in is locked and has no action
// buttons. Rules live in the controller.
import QtQuick
import "../kit"

Item {
    id: root

    /// The CheckInDetailViewController.
    property QtObject controller: null

    // A caption and its value; a long value takes more lines.
    component Line: Row {
        property alias caption: captionText.text
        property alias value: valueText.text

        spacing: 10
        Text {
            id: captionText

            width: 120
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            font.pixelSize: Theme.textCaption
            font.bold: true
            color: Theme.inkSoft
        }
        Text {
            id: valueText

            width: 330
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.textBody
            color: Theme.ink
        }
    }

    DetailPanel {
        id: panel

        title: "Check-In of " + root.controller.lblDateTime
        cardWidth: 842
        cardHeight: 585
        waiting: root.controller.waiting

        Column {
            id: lines

            spacing: 8

            Line { objectName: "lblGuestName"; caption: "Guests"; value: root.controller.lblGuestName }
            Line { objectName: "lblAddress"; caption: "Address"; value: root.controller.lblAddress }
            Line { objectName: "lblPhone"; caption: "Phone"; value: root.controller.lblPhone }
            Line { objectName: "lblEmail"; caption: "E-mail"; value: root.controller.lblEmail }
            Line { objectName: "lblNights"; caption: "Nights"; value: root.controller.lblNights }
            Line { objectName: "lblSmoking"; caption: "Room"; value: root.controller.lblSmoking }
            Line { objectName: "lblSpecial1"; caption: "Requests"; value: root.controller.lblSpecial1 }
            Line { objectName: "lblSpecial2"; caption: ""; value: root.controller.lblSpecial2 }
            Line { objectName: "lblSpecial3"; caption: ""; value: root.controller.lblSpecial3 }
        }

        // The photographed card, from memory; an empty frame while there is none.
        Rectangle {
            id: cardFrame

            x: parent.width - width
            width: 330
            height: 230
            radius: Theme.radius
            color: Theme.paperShade
            border.color: Theme.line

            Text {
                anchors.centerIn: parent
                visible: cardPhoto.status !== Image.Ready
                text: "No card photo"
                textFormat: Text.PlainText
                font.pixelSize: Theme.textCaption
                color: Theme.detailPlaceholderText
            }
            Image {
                id: cardPhoto

                objectName: "imgCC"
                anchors.fill: parent
                anchors.margins: 6
                fillMode: Image.PreserveAspectFit
                sourceSize.width: width
                sourceSize.height: height
                cache: false
                source: root.controller.imgCC
            }
        }

        FormField {
            id: roomNumber

            objectName: "txtRoomNumber"
            x: cardFrame.x
            y: cardFrame.height + Theme.gap
            width: 200
            label: "Room number"
            readOnly: !root.controller.editable
            inputMethodHints: Qt.ImhPreferNumbers
            text: root.controller.txtRoomNumber
            onEdited: text => root.controller.txtRoomNumber = text
        }
        FormField {
            objectName: "txtStatusComment"
            y: Math.max(lines.height, roomNumber.y + roomNumber.height) + Theme.gap
            width: parent.width
            height: 110
            label: "Note"
            multiLine: true
            readOnly: !root.controller.editable
            text: root.controller.txtStatusComment
            onEdited: text => root.controller.txtStatusComment = text
        }

        buttons: [
            KioskButton {
                objectName: "btnUpdate"
                visible: root.controller.editable
                text: "Modify"
                onClicked: root.controller.update()
            },
            KioskButton {
                objectName: "btnComplete"
                visible: root.controller.editable
                text: "Complete"
                onClicked: root.controller.complete()
            },
            KioskButton {
                objectName: "btnClose"
                text: "Close"
                onClicked: {
                    panel.endEditing();
                    root.controller.cancel();
                }
            }
        ]
    }
}
