// The cart over the menu screen: the lines with price, quantity and amount, removal (confirmed by the
// controller), the total, the room number, Submit (which places the order for that room), Clear and Close.
// The card lifts above the keyboard as far as the room number needs, and comes down when the typing ends.
import QtQuick
import "../kit"

Item {
    id: root

    /// The OrderViewController; null until the cart is first opened.
    property QtObject controller: null

    function picture(name) { return bundleUrl + name }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrimDeep

        MouseArea {
            anchors.fill: parent
        }
    }

    Item {
        id: card

        x: 192
        y: 84
        width: 640
        height: 560

        Image {
            anchors.fill: parent
            source: root.picture("order-panel.png")
        }
        Text {
            y: 22
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Your Order"
            textFormat: Text.PlainText
            font.pixelSize: Theme.textDisplay
            font.bold: true
            color: Theme.ink
        }

        ListView {
            id: lines

            objectName: "tableViewOrder"
            x: 30; y: 70
            width: 580; height: 300
            clip: true
            model: root.controller ? root.controller.arrayOrder : null
            delegate: Item {
                id: row

                required property int index
                required property string title
                required property string price
                required property string quantity
                required property string amount
                required property bool separator

                objectName: "orderLine" + index
                width: 580
                height: 50

                Repeater {
                    model: [
                        { name: "title", x: 5, w: 160, text: row.title, align: Text.AlignLeft },
                        { name: "price", x: 165, w: 90, text: row.price, align: Text.AlignRight },
                        { name: "quantity", x: 302, w: 110, text: row.quantity, align: Text.AlignHCenter },
                        { name: "amount", x: 410, w: 100, text: row.amount, align: Text.AlignRight }
                    ]

                    Text {
                        required property var modelData

                        objectName: modelData.name + row.index
                        x: modelData.x; y: 2
                        width: modelData.w; height: 45
                        horizontalAlignment: modelData.align
                        verticalAlignment: Text.AlignVCenter
                        // A long dish name takes a second line, and a smaller size if it still needs
                        // more room: the whole name shows.
                        wrapMode: Text.Wrap
                        fontSizeMode: Text.Fit
                        minimumPixelSize: Theme.textMicro
                        text: modelData.text
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.textBody
                        color: Theme.price
                    }
                }
                KioskButton {
                    objectName: "delete" + row.index
                    x: 518; y: 7
                    width: 56
                    height: 36
                    text: "\u2716"
                    onClicked: root.controller.commitEditingStyle(row.index)
                }
                Image {
                    objectName: "separator" + row.index
                    x: -30; y: 47
                    width: 560; height: 2
                    visible: row.separator
                    source: root.picture("dotted-brown.png")
                }
                MouseArea {
                    width: 510; height: 50
                    onClicked: root.controller.closeInputKeypad()
                }
            }
        }

        Text {
            objectName: "labelTotal"
            x: 370; y: 384
            width: 240
            horizontalAlignment: Text.AlignRight
            text: root.controller ? root.controller.labelTotal : ""
            textFormat: Text.PlainText
            font.pixelSize: Theme.textSubtitle
            font.bold: true
            color: Theme.ink
        }
        FormField {
            objectName: "textFieldRoom"
            x: 30; y: 380
            width: 220
            label: root.controller ? root.controller.lblRoomTable : ""
            text: root.controller ? root.controller.textFieldRoom : ""
            inputMethodHints: Qt.ImhPreferNumbers
            onEdited: text => root.controller.textFieldRoom = text
            onAccepted: root.controller.closeInputKeypad()
            onEditingChanged: if (!editing) root.controller.closeInputKeypad()
        }
        Row {
            x: 30; y: 480
            spacing: 20

            KioskButton {
                objectName: "btnSubmit"
                width: 180
                text: "Submit"
                onClicked: root.controller.btnSubmitClick()
            }
            KioskButton {
                objectName: "btnClear"
                width: 180
                text: "Clear"
                onClicked: root.controller.btnClearClick()
            }
            KioskButton {
                objectName: "btnClose"
                width: 180
                text: "Close"
                onClicked: root.controller.btnCloseClick()
            }
        }
    }

    KeyboardAware {
        content: card
        editor: root.controller
    }
}
