// One dining order over the dimmed board: its number and destination, the items with price, quantity,
// amount and tick (a tap ticks or unticks, the cross asks to remove the line), the total, and Update,
// Complete and Close; a completed order has neither Update nor Complete and its lines take no tick. The
// room field and Place Order send the lines as a new order; the card rises while the room is typed.
// Rules live in the controller.
import QtQuick
import "../kit"

Item {
    id: root

    /// The DiningDetailViewController.
    property QtObject controller: null
    readonly property color ink: "#3c2a21"

    width: 1024
    height: 768

    component Cell: Text {
        height: 45
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 16
        color: "#404040"
    }

    // A touch beside the fields ends the room's editing.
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
        x: 172
        y: 84 - (root.controller.viewMovedUp ? root.controller.moveHeight : 0)
        Behavior on y {
            NumberAnimation { duration: root.controller.viewMovedUp ? root.controller.moveUpMs : root.controller.moveDownMs }
        }
        width: 680
        height: 600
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
            objectName: "lblOrderNumber"
            x: 28
            y: 18
            width: 300
            text: root.controller.lblOrderNumber
            textFormat: Text.PlainText
            font.pixelSize: 24
            font.bold: true
            color: root.ink
        }
        Text {
            objectName: "lblDestination"
            x: card.width - 28 - width
            y: 22
            width: 300
            horizontalAlignment: Text.AlignRight
            text: root.controller.lblDestination
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: root.ink
        }

        // Column heads.
        Item {
            x: 28
            y: 62
            width: 560
            height: 20

            Repeater {
                model: [{ x: 5, w: 160, text: "Item", left: true }, { x: 165, w: 90, text: "Price", right: true },
                        { x: 302, w: 110, text: "Qty" }, { x: 410, w: 100, text: "Amount", right: true }]
                Text {
                    required property var modelData
                    x: modelData.x
                    width: modelData.w
                    horizontalAlignment: modelData.left ? Text.AlignLeft
                                                        : modelData.right ? Text.AlignRight : Text.AlignHCenter
                    text: modelData.text
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.bold: true
                    font.capitalization: Font.AllUppercase
                    color: "#8a6d2f"
                }
            }
        }

        ListView {
            id: lines

            objectName: "tableViewOrder"
            x: 28
            y: 86
            width: 624
            height: 300
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.controller.lines
            delegate: Item {
                id: line

                required property int index
                required property string description
                required property string price
                required property string quantity
                required property string amount
                required property bool ticked

                width: lines.width
                height: 50

                Cell { x: 5; y: 2; width: 160; text: line.description }
                Cell { x: 165; y: 2; width: 90; horizontalAlignment: Text.AlignRight; text: line.price }
                Cell { x: 302; y: 2; width: 110; horizontalAlignment: Text.AlignHCenter; text: line.quantity }
                Cell { x: 410; y: 2; width: 100; horizontalAlignment: Text.AlignRight; text: line.amount }
                Image {
                    objectName: "tick"
                    x: 528
                    y: 13
                    width: 24
                    height: 24
                    visible: line.ticked
                    source: bundleUrl + "icon-check.png"
                }
                Image {
                    objectName: "separator" + line.index
                    x: -30
                    y: 47
                    width: 560
                    height: 2
                    visible: line.index < lines.count - 1
                    source: bundleUrl + "dotted-brown.png"
                }
                MouseArea {
                    width: 560
                    height: parent.height
                    enabled: root.controller.buttonsShown
                    onClicked: root.controller.tickLine(line.index)
                }
                Text {
                    objectName: "removeLine"
                    x: 576
                    width: 44
                    height: 50
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "\u00d7"
                    textFormat: Text.PlainText
                    font.pixelSize: 28
                    color: "#a0522d"

                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.controller.deleteLine(line.index)
                    }
                }
            }
        }

        Text {
            objectName: "labelTotal"
            x: 28
            y: 396
            width: 538
            horizontalAlignment: Text.AlignRight
            text: "Total  " + root.controller.labelTotal
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.bold: true
            color: root.ink
        }

        Row {
            x: 28
            y: 440
            spacing: 16

            FormField {
                id: room

                objectName: "textFieldRoom"
                width: 300
                label: root.controller.lblRoomTable
                inputMethodHints: Qt.ImhPreferNumbers
                text: root.controller.textFieldRoom
                onEdited: text => root.controller.textFieldRoom = text
                onEditingChanged: {
                    if (editing)
                        root.controller.roomEditingBegan();
                    else
                        root.controller.roomEditingEnded();
                }
            }
            KioskButton {
                objectName: "btnSubmit"
                anchors.bottom: room.bottom
                text: "Place Order"
                onClicked: {
                    root.forceActiveFocus();
                    root.controller.btnSubmitClick();
                }
            }
        }

        Row {
            y: card.height - 64
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            KioskButton {
                objectName: "btnUpdate"
                visible: root.controller.buttonsShown
                text: "Update"
                onClicked: root.controller.btnUpdateClick()
            }
            KioskButton {
                objectName: "btnComplete"
                visible: root.controller.buttonsShown
                text: "Complete"
                onClicked: root.controller.btnCompleteClick()
            }
            KioskButton {
                objectName: "btnClose"
                text: "Close"
                onClicked: root.controller.btnCloseClick()
            }
        }
    }
}
