// One dining order over the dimmed board: its number and destination, the items with price, quantity,
// amount and tick (a tap ticks or unticks, the cross asks to remove the line; a long dish name takes more
// lines), the total, and Update, Complete and Close; a completed order has neither Update nor Complete and
// its lines take no tick. The room field and Place Order send the lines as a new order. Rules live in the
// controller.
import QtQuick
import "../kit"

Item {
    id: root

    /// The DiningDetailViewController.
    property QtObject controller: null

    component Cell: Text {
        height: 45
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.textBody
        color: Theme.detailLineText
    }

    DetailPanel {
        id: panel

        title: root.controller.lblOrderNumber
        cardWidth: 680
        cardHeight: 600
        editor: root.controller
        waiting: root.controller.waiting

        Text {
            objectName: "lblDestination"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            text: root.controller.lblDestination
            textFormat: Text.PlainText
            font.pixelSize: Theme.textHeading
            color: Theme.ink
        }

        // Column heads.
        Item {
            id: heads

            x: 12
            y: 34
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
                    font.pixelSize: Theme.textTiny
                    font.bold: true
                    font.capitalization: Font.AllUppercase
                    color: Theme.detailColumnHead
                }
            }
        }

        // Every line shows; the body scrolls when they do not fit.
        ListView {
            id: lines

            objectName: "tableViewOrder"
            x: 12
            y: heads.y + heads.height + 4
            width: 624
            height: contentHeight
            interactive: false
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
                height: Math.max(50, dish.implicitHeight + 5)

                Cell {
                    id: dish

                    objectName: "lineDescription" + line.index
                    x: 5
                    y: 2
                    width: 160
                    height: Math.max(45, implicitHeight)
                    wrapMode: Text.Wrap
                    text: line.description
                }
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
                    y: line.height - 3
                    width: 560
                    height: 2
                    visible: line.index < lines.count - 1
                    source: bundleUrl + "dotted-brown.png"
                }
                MouseArea {
                    width: 560
                    height: parent.height
                    enabled: root.controller.editable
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
                    font.pixelSize: Theme.textSymbol
                    color: Theme.detailRemove

                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.controller.deleteLine(line.index)
                    }
                }
            }
        }

        Text {
            id: total

            objectName: "labelTotal"
            x: 12
            y: lines.y + lines.height + 10
            width: 538
            horizontalAlignment: Text.AlignRight
            text: "Total  " + root.controller.labelTotal
            textFormat: Text.PlainText
            font.pixelSize: Theme.textHeading
            font.bold: true
            color: Theme.ink
        }

        Row {
            x: 12
            y: total.y + total.height + 16
            spacing: Theme.gap

            FormField {
                id: room

                objectName: "textFieldRoom"
                width: 300
                label: root.controller.lblRoomTable
                inputMethodHints: Qt.ImhPreferNumbers
                text: root.controller.textFieldRoom
                onEdited: text => root.controller.textFieldRoom = text
            }
            KioskButton {
                objectName: "btnSubmit"
                anchors.bottom: room.bottom
                text: "Place Order"
                onClicked: root.controller.btnSubmitClick()
            }
        }

        buttons: [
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
