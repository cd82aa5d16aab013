// The staff board of the guests' check-ins: rows of 60 points (sent, guest, room, e-mail, status icon; the
// note and the last change below, between grey rules); the detail shows the guest's data and card photo.
import QtQuick
import "../kit"

BoardFrame {
    title: "Guest Check-Ins"
    columns: [{ x: 45, w: 160, text: "Sent", left: true }, { x: 205, w: 200, text: "Guest" },
              { x: 404, w: 150, text: "Room" }, { x: 554, w: 240, text: "E-mail" },
              { x: 794, w: 140, text: "Status" }]
    row: Component {
        BoardRow {
            id: row

            required property string dateTime
            required property string guestName
            required property string roomNumber
            required property string email
            required property string statusIcon
            required property string statusComment
            required property string updateTime
            required property bool updateTimeShown

            height: 60
            bandX: 32
            bandWidth: 960
            bandOpacity: 0.75

            // The cells, laid out as on the form's 1024-point board, inset to the band.
            Item {
                x: 42
                width: 940
                height: 60

                Image {
                    visible: row.index === 0
                    source: bundleUrl + "line-grey.png"
                }
                Image {
                    y: 57
                    source: bundleUrl + "line-grey.png"
                }
                BoardTime { x: 3; y: 3; width: 160; text: row.dateTime }
                BoardCell { x: 163; y: 3; width: 200; horizontalAlignment: Text.AlignHCenter; text: row.guestName }
                BoardCell { x: 362; y: 3; width: 150; horizontalAlignment: Text.AlignHCenter; text: row.roomNumber }
                BoardCell { x: 512; y: 3; width: 240; horizontalAlignment: Text.AlignHCenter; text: row.email }
                BoardIcon { x: 752; y: 3; width: 140; icon: row.statusIcon }
                BoardCaption { x: 3; y: 30; width: 45; text: "Note:" }
                BoardCell {
                    x: 48; y: 30; width: 670
                    text: row.statusComment
                    font.family: "Helvetica"; font.italic: true
                }
                BoardTime {
                    x: 722; y: 30; width: 190
                    horizontalAlignment: Text.AlignHCenter
                    visible: row.updateTimeShown
                    text: row.updateTime
                    font.family: "Helvetica"; font.italic: true
                }
            }
        }
    }
}
