// One service order over the dimmed board: its date, guest, room, status and request, the comment staff
// write, and Start, Update, Complete and Close. A completed order is locked and has no action buttons.
// While a bridge request is out the spinner turns and nothing takes a touch. The card rises while the
// comment is edited so that the keyboard does not cover it. Rules live in the controller.
import QtQuick
import "../kit"

Item {
    id: root

    /// The ServicesDetailViewController.
    property QtObject controller: null

    width: 1024
    height: 768

    // A touch beside the fields ends the comment's editing.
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
        x: 152
        y: 96 - (root.controller.viewMovedUp ? root.controller.moveHeight : 0)
        Behavior on y { NumberAnimation { duration: root.controller.moveMs } }
        width: 720
        height: 540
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
            text: "Service Request " + root.controller.serviceID
            textFormat: Text.PlainText
            font.pixelSize: 24
            font.bold: true
            color: "#3c2a21"
        }

        Grid {
            x: 28
            y: 62
            columns: 2
            columnSpacing: 24
            rowSpacing: 10

            FormField {
                objectName: "txtDateTime"
                width: 320
                label: "Requested"
                readOnly: true
                text: root.controller.txtDateTime
            }
            FormField {
                objectName: "txtGuestName"
                width: 320
                label: "Guest"
                readOnly: true
                text: root.controller.txtGuestName
            }
            FormField {
                objectName: "txtRoomNumber"
                width: 320
                label: "Room"
                readOnly: !root.controller.fieldsEnabled
                inputMethodHints: Qt.ImhPreferNumbers
                text: root.controller.txtRoomNumber
                onEdited: text => root.controller.txtRoomNumber = text
            }
            FormField {
                objectName: "txtServiceType"
                width: 320
                label: "Status"
                readOnly: true
                text: root.controller.txtServiceType
            }
        }

        FormField {
            objectName: "txtRequest"
            x: 28
            y: 206
            width: 664
            height: 90
            label: "Request"
            multiLine: true
            readOnly: true
            text: root.controller.txtRequest
        }
        FormField {
            id: comment

            objectName: "txtStatusComment"
            x: 28
            y: 306
            width: 664
            height: 140
            label: "Comment"
            multiLine: true
            readOnly: !root.controller.fieldsEnabled
            text: root.controller.txtStatusComment
            onEdited: text => root.controller.txtStatusComment = text
            onEditingChanged: {
                if (editing)
                    root.controller.commentEditingBegan();
                else
                    root.controller.commentEditingEnded();
            }
        }

        Row {
            y: card.height - 64
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            KioskButton {
                objectName: "btnStart"
                visible: root.controller.buttonsShown
                text: "Start"
                onClicked: root.controller.submitRequest()
            }
            KioskButton {
                objectName: "btnUpdate"
                visible: root.controller.buttonsShown
                text: "Update"
                onClicked: root.controller.updateBtnRequest()
            }
            KioskButton {
                objectName: "btnComplete"
                visible: root.controller.buttonsShown
                text: "Complete"
                onClicked: root.controller.completeRequest()
            }
            KioskButton {
                objectName: "btnClose"
                text: "Close"
                onClicked: root.controller.closeBtnClick()
            }
        }
    }

    // The waiting view: nothing takes a touch while a request is out.
    MouseArea {
        anchors.fill: parent
        visible: root.controller.waiting
    }
    Image {
        objectName: "waitingView"
        anchors.centerIn: card
        visible: root.controller.waiting
        source: bundleUrl + "spinner.png"

        RotationAnimation on rotation {
            running: root.controller.waiting
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
