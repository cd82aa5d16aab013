// The housekeeping and bell-desk form on a light panel: the services to tick on the left, the guest's name,
// the date and time and the room number on top, the message (and the ticket number) on the right, OK,
// Status and Home below, and the date pop-over. The screen lifts as far as the field being typed in needs. Rules
// live in the controller.
import QtQuick
import "../kit"

Item {
    id: root

    /// The GuestRequestViewController.
    property QtObject controller: null
    property string title
    property bool ticketNumberShown: false

    readonly property real panelWidth: controller.scrollContentSize.width
    readonly property real panelHeight: controller.scrollContentSize.height
    readonly property real rightColumnX: 388
    readonly property real rightColumnWidth: panelWidth - rightColumnX - 22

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

    Flickable {
        id: scroll

        x: (root.width - width) / 2
        y: 64
        width: root.panelWidth
        height: Math.min(root.panelHeight, 606)
        contentWidth: root.panelWidth
        contentHeight: root.panelHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Image {
            width: root.panelWidth
            height: root.panelHeight
            source: root.picture("services-panel.png")

            MouseArea {
                anchors.fill: parent
                onClicked: root.controller.closeInputKeypad()
            }
        }

        Text {
            objectName: "formTitle"
            y: 14
            width: root.panelWidth
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.textDisplay
            font.bold: true
            color: Theme.ink
        }

        FormField {
            objectName: "textFieldName"
            validator: root.controller.validator
            x: 24
            y: 58
            width: 290
            label: "Name"
            text: root.controller.textFieldName
            onEdited: text => root.controller.textFieldName = text
        }

        // The date button: its title is the chosen date and time; the pop-over points at its lower edge.
        Item {
            x: 333
            y: 58
            width: 200
            height: 62

            Text {
                id: dateCaption

                text: "Date and time"
                textFormat: Text.PlainText
                font.pixelSize: Theme.textSmall
                font.bold: true
                color: Theme.inkSoft
            }
            KioskButton {
                objectName: "btnDate"
                y: dateCaption.height + 4
                width: parent.width
                height: parent.height - y
                text: root.controller.dateButtonTitle
                onClicked: root.controller.dateBtnClick()
            }
        }

        FormField {
            objectName: "textFieldRoomNumber"
            validator: root.controller.validator
            x: 552
            y: 58
            width: root.panelWidth - x - 22
            label: "Room number"
            text: root.controller.textFieldRoomNumber
            inputMethodHints: Qt.ImhPreferNumbers
            onEdited: text => root.controller.textFieldRoomNumber = text
        }

        Text {
            x: 24
            y: 140
            text: "Services"
            textFormat: Text.PlainText
            font.pixelSize: Theme.textSmall
            font.bold: true
            color: Theme.inkSoft
        }
        Rectangle {
            x: 24
            y: 162
            width: 340
            height: services.count * 40
            radius: 6
            color: Theme.fieldBackground
            border.color: Theme.line
            clip: true

            ListView {
                id: services

                objectName: "tableViewServices"
                anchors.fill: parent
                interactive: false
                model: root.controller.serviceList
                delegate: CheckRow {
                    required property int index
                    required property string name
                    required ticked

                    objectName: "serviceRow" + index
                    width: services.width
                    text: name
                    onClicked: root.controller.tableViewDidSelectRow(index)
                }
            }
        }

        FormField {
            objectName: "textFieldTicketNumber"
            visible: root.ticketNumberShown
            x: root.rightColumnX
            y: 140
            width: root.rightColumnWidth
            label: "Ticket number"
            text: root.ticketNumberShown ? root.controller.textFieldTicketNumber : ""
            onEdited: text => root.controller.textFieldTicketNumber = text
        }

        FormField {
            id: message

            objectName: "textViewMessage"

            validator: root.controller.validator
            x: root.rightColumnX
            y: root.ticketNumberShown ? 214 : 140
            width: root.rightColumnWidth
            height: root.panelHeight - 84 - y
            label: "Message"
            multiLine: true
            text: root.controller.textViewMessage
            onEdited: text => root.controller.textViewMessage = text
        }

        Row {
            y: root.panelHeight - 64
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            KioskButton {
                objectName: "btnOK"
                text: "OK"
                onClicked: root.controller.okBtnClick()
            }
            KioskButton {
                objectName: "btnStatus"
                text: "Status"
                // The board takes this screen's place: nothing of the screen may be used after the call.
                onClicked: root.controller.statusBtnClick()
            }
            KioskButton {
                objectName: "btnHome"
                text: "Home"
                onClicked: root.controller.homeBtnClick()
            }
        }
    }

    DatePopover {
        picker: root.controller.popoverDate
    }
}
