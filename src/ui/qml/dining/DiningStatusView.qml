// The dining orders board for staff: rows of 70 points (ordered time, order number, destination, menu,
// total, status icon and last change; the status line with the item counts below); a tapped order's
// detail shows over the dimmed board. It has no search.
import QtQuick
import "../kit"

BoardFrame {
    title: "Dining Orders"
    searchable: false
    columns: [{ x: 13, w: 160, text: "Ordered", left: true }, { x: 143, w: 200, text: "Order #" },
              { x: 302, w: 150, text: "Destination" }, { x: 412, w: 240, text: "Menu" },
              { x: 650, w: 100, text: "Total", left: true }, { x: 762, w: 140, text: "Status" }]
    row: Component {
        BoardRow {
            id: row

            required property string createdTime
            required property string orderID
            required property string destination
            required property string menuLabel
            required property string orderTotal
            required property string statusIcon
            required property string updateTime
            required property bool updateTimeShown
            required property string statusText

            height: 70
            bandY: 1
            bandHeight: 68

            BoardTime { x: 13; y: 10; width: 140; text: row.createdTime }
            BoardCell { x: 143; y: 10; width: 200; horizontalAlignment: Text.AlignHCenter; text: row.orderID }
            BoardCell { x: 302; y: 10; width: 150; horizontalAlignment: Text.AlignHCenter; text: row.destination }
            BoardCell { x: 412; y: 10; width: 240; horizontalAlignment: Text.AlignHCenter; text: row.menuLabel }
            BoardCell { x: 650; y: 10; width: 100; text: row.orderTotal }
            BoardIcon { x: 762; y: 10; width: 140; icon: row.statusIcon }
            BoardTime {
                x: 742; y: 36; width: 170
                horizontalAlignment: Text.AlignHCenter
                visible: row.updateTimeShown
                text: row.updateTime
            }
            BoardCaption { x: 13; y: 36; width: 90; text: "Status:" }
            BoardCell {
                objectName: "statusText"
                x: 110; y: 36; width: 620
                text: row.statusText
                font.family: "Helvetica"; font.italic: true
            }
        }
    }
}
