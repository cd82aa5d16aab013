// The dining orders board for staff: Back above, the orders in rows of 70 points (ordered time, order
// number, destination, menu, total, status icon and last change; the status line with the item counts
// below), and a tapped order's detail over the dimmed board. Rules live in the controller.
import QtQuick
import ".."
import "../kit"

Item {
    id: root

    /// The DiningStatusViewController.
    property QtObject controller: null
    readonly property color ink: "black"

    // A board picture; names given without an extension are PNG files.
    function picture(name) { return bundleUrl + name + (name.indexOf(".") < 0 ? ".png" : "") }

    width: 1024
    height: 768
    Component.onCompleted: controller.viewDidLoad()

    component Cell: Text {
        height: 24
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 16
        color: root.ink
    }

    Image {
        anchors.fill: parent
        source: root.picture("services-bg.png")
    }

    Text {
        x: 24
        y: 68
        width: 600
        height: 40
        verticalAlignment: Text.AlignVCenter
        text: "Dining Orders"
        textFormat: Text.PlainText
        font.pixelSize: 24
        font.bold: true
        color: "#f3e3b5"
    }

    KioskButton {
        objectName: "btnBack"
        x: 1024 - width - 24
        y: 68
        text: "Back"
        onClicked: root.controller.backBtnClick()
    }

    // When the list was last confirmed; a banner when the polls have been failing.
    BoardFreshnessLine {
        x: 24
        y: 110
        width: 976
        height: 28
        freshness: root.controller.freshness
    }

    // Column heads over the rows' first line.
    Item {
        y: 144
        width: root.width
        height: 20

        Repeater {
            model: [{ x: 13, w: 160, text: "Ordered", left: true }, { x: 143, w: 200, text: "Order #" },
                    { x: 302, w: 150, text: "Destination" }, { x: 412, w: 240, text: "Menu" },
                    { x: 650, w: 100, text: "Total", left: true }, { x: 762, w: 140, text: "Status" }]
            Text {
                required property var modelData
                x: modelData.x
                width: modelData.w
                horizontalAlignment: modelData.left ? Text.AlignLeft : Text.AlignHCenter
                text: modelData.text
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.bold: true
                font.capitalization: Font.AllUppercase
                color: "#e0c98f"
            }
        }
    }

    ListView {
        id: table

        objectName: "tableViewContent"
        y: 166
        width: root.width
        height: 678 - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.model
        delegate: Item {
            id: row

            required property int index
            required property string createdTime
            required property string orderID
            required property string destination
            required property string menuLabel
            required property string orderTotal
            required property string statusIcon
            required property string updateTime
            required property bool updateTimeShown
            required property string statusText

            width: table.width
            height: 70

            Image {
                y: 1
                width: 1024
                height: 68
                opacity: 0.7
                source: root.picture("vuro-tr-bg.png")
            }
            Cell { x: 13; y: 10; width: 160; text: row.createdTime }
            Cell { x: 143; y: 10; width: 200; horizontalAlignment: Text.AlignHCenter; text: row.orderID }
            Cell { x: 302; y: 10; width: 150; horizontalAlignment: Text.AlignHCenter; text: row.destination }
            Cell { x: 412; y: 10; width: 240; horizontalAlignment: Text.AlignHCenter; text: row.menuLabel }
            Cell { x: 650; y: 10; width: 100; text: row.orderTotal }
            Item {
                x: 762
                y: 10
                width: 140
                height: 24

                Image {
                    objectName: "statusIcon"
                    anchors.centerIn: parent
                    visible: row.statusIcon !== ""
                    source: row.statusIcon === "" ? "" : root.picture(row.statusIcon)
                }
            }
            Cell {
                x: 742; y: 36; width: 170
                horizontalAlignment: Text.AlignHCenter
                visible: row.updateTimeShown
                text: row.updateTime
                font.pixelSize: 13
            }
            Cell {
                x: 13; y: 36; width: 90
                text: "Status:"
                font.family: "Helvetica"; font.bold: true; font.italic: true
            }
            Cell {
                objectName: "statusText"
                x: 110; y: 36; width: 620
                text: row.statusText
                font.family: "Helvetica"; font.italic: true
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.controller.showDetailsAt(row.index)
            }
        }
    }

    // The detail over the dimmed board.
    Rectangle {
        objectName: "detailDimming"
        anchors.fill: parent
        color: "black"
        visible: opacity > 0
        opacity: root.controller.detailShown ? 0.7 : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.fadeMs } }

        MouseArea {
            anchors.fill: parent
        }
    }
    ScreenLoader {
        anchors.fill: parent
        file: "dining/DiningDetailView"
        screenController: root.controller.detail
        visible: opacity > 0
        opacity: root.controller.detailShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.fadeMs } }
    }
}
