// One guest's check-in over the dimmed board: the guest's data, the photographed card, the room staff
// assign and their note, and Modify, Complete and Close. A done check-in is locked and has no action
// buttons. The card rises while an input is edited so that the keyboard does not cover it. Rules live in
// the controller.
import QtQuick
import "../kit"

Item {
    id: root

    /// The CheckInDetailViewController.
    property QtObject controller: null

    width: 1024
    height: 768

    component Line: Row {
        property alias caption: captionText.text
        property alias value: valueText.text

        spacing: 10
        Text {
            id: captionText

            width: 120
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.bold: true
            color: "#5a4330"
        }
        Text {
            id: valueText

            width: 330
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 16
            color: "#3c2a21"
        }
    }

    // A touch beside the inputs ends their editing.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.forceActiveFocus();
            Qt.inputMethod.hide();
        }
    }

    Rectangle {
        id: card

        objectName: "detailCard"
        x: 91
        y: 92 - root.controller.viewLift
        Behavior on y { NumberAnimation { duration: root.controller.moveMs } }
        width: 842
        height: 585
        radius: 12
        color: "#fffbf0"
        border.color: "#c9a24a"
        border.width: 2

        MouseArea {
            anchors.fill: parent
            onClicked: {
                root.forceActiveFocus();
                Qt.inputMethod.hide();
            }
        }

        Text {
            y: 16
            width: card.width
            horizontalAlignment: Text.AlignHCenter
            text: "Check-In of " + root.controller.lblDateTime
            textFormat: Text.PlainText
            font.pixelSize: 24
            font.bold: true
            color: "#3c2a21"
        }

        Column {
            x: 16
            y: 64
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
            x: 490
            y: 64
            width: 330
            height: 230
            radius: 8
            color: "#f3ecdc"
            border.color: "#b9a88a"

            Text {
                anchors.centerIn: parent
                visible: cardPhoto.status !== Image.Ready
                text: "No card photo"
                textFormat: Text.PlainText
                font.pixelSize: 15
                color: "#a09078"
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
            objectName: "txtRoomNumber"
            x: 490
            y: 310
            width: 200
            label: "Room number"
            readOnly: !root.controller.editable
            inputMethodHints: Qt.ImhPreferNumbers
            text: root.controller.txtRoomNumber
            onEdited: text => root.controller.txtRoomNumber = text
            onEditingChanged: {
                if (editing)
                    root.controller.roomNumberEditingBegan();
                else
                    root.controller.editingEnded();
            }
        }
        FormField {
            objectName: "txtStatusComment"
            x: 16
            y: 390
            width: 804
            height: 110
            label: "Note"
            multiLine: true
            readOnly: !root.controller.editable
            text: root.controller.txtStatusComment
            onEdited: text => root.controller.txtStatusComment = text
            onEditingChanged: {
                if (editing)
                    root.controller.commentEditingBegan();
                else
                    root.controller.editingEnded();
            }
        }

        Row {
            y: card.height - 64
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            KioskButton {
                objectName: "btnUpdate"
                visible: root.controller.editable
                text: "Modify"
                onClicked: root.controller.submitRequest()
            }
            KioskButton {
                objectName: "btnComplete"
                visible: root.controller.editable
                text: "Complete"
                onClicked: root.controller.updateBtnRequest()
            }
            KioskButton {
                objectName: "btnClose"
                text: "Close"
                onClicked: {
                    root.forceActiveFocus();
                    Qt.inputMethod.hide();
                    root.controller.closeBtnClick();
                }
            }
        }
    }

    // Nothing takes a touch while an update is out (the busy view shows).
    MouseArea {
        anchors.fill: parent
        visible: root.controller.waiting
    }
}
