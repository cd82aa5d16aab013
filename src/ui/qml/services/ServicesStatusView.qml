// The services board for staff: rows of 96 points (request time, guest, room, service, status icon; the
// request and the status line below); a tapped order's detail shows over the dimmed board.
import QtQuick
import "../kit"

BoardFrame {
    title: "Service Requests"
    columns: [{ x: 13, w: 160, text: "Requested", left: true }, { x: 203, w: 200, text: "Guest" },
              { x: 412, w: 150, text: "Room" }, { x: 552, w: 240, text: "Service" },
              { x: 792, w: 140, text: "Status" }]
    row: Component {
        BoardRow {
            id: row

            required property string requestTime
            required property string guestName
            required property string roomNumber
            required property string serviceName
            required property string statusIcon
            required property bool statusLineShown
            required property string statusText
            required property string comment

            height: 96
            bandY: 2

            BoardTime { x: 13; y: 10; width: 180; text: row.requestTime }
            BoardCell { x: 203; y: 10; width: 200; horizontalAlignment: Text.AlignHCenter; text: row.guestName }
            BoardCell { x: 412; y: 10; width: 150; horizontalAlignment: Text.AlignHCenter; text: row.roomNumber }
            BoardCell { x: 552; y: 10; width: 240; horizontalAlignment: Text.AlignHCenter; text: row.serviceName }
            BoardIcon { x: 792; y: 10; width: 140; icon: row.statusIcon }
            BoardCaption { x: 13; y: 36; width: 90; text: "Request:" }
            BoardCell {
                x: 120; y: 36; width: 770
                text: row.comment
                font.family: "Helvetica"; font.italic: true
            }
            BoardCaption { x: 13; y: 60; width: 160; text: "Update Comments:" }
            BoardCell {
                x: 120; y: 60; width: 370
                horizontalAlignment: Text.AlignHCenter
                visible: row.statusLineShown
                text: row.statusText
                font.family: "Helvetica"; font.italic: true
            }
        }
    }
}
