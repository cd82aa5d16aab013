// One service order over the dimmed board: its date, guest, room, status and request, the comment staff
// write, and Start, Update, Complete and Close. A completed order is locked and has no action buttons.
// While a bridge request is out the spinner turns and nothing takes a touch. Rules live in the controller.
import QtQuick
import "../kit"

Item {
    id: root

    /// The ServicesDetailViewController.
    property QtObject controller: null

    DetailPanel {
        id: panel

        title: "Service Request " + root.controller.serviceID
        cardWidth: 720
        cardHeight: 540
        waiting: root.controller.waiting

        Grid {
            id: fields

            x: 12
            columns: 2
            columnSpacing: Theme.gapLarge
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
                readOnly: !root.controller.editable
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
            id: request

            objectName: "txtRequest"
            x: 12
            y: fields.height + 10
            width: 664
            height: 90
            label: "Request"
            multiLine: true
            readOnly: true
            text: root.controller.txtRequest
        }
        FormField {
            objectName: "txtStatusComment"
            x: 12
            y: request.y + request.height + 10
            width: 664
            height: 140
            label: "Comment"
            multiLine: true
            readOnly: !root.controller.editable
            text: root.controller.txtStatusComment
            onEdited: text => root.controller.txtStatusComment = text
        }

        buttons: [
            KioskButton {
                objectName: "btnStart"
                visible: root.controller.editable
                text: "Start"
                onClicked: root.controller.start()
            },
            KioskButton {
                objectName: "btnUpdate"
                visible: root.controller.editable
                text: "Update"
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
                onClicked: root.controller.cancel()
            }
        ]
    }
}
