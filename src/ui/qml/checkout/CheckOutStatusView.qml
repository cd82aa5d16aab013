// The staff board of check-out and room bill requests: rows of 100 points (three lines: when, guest, room,
// e-mail, status and e-mail indicator; the property system's notes, balance and sum due, last change; the
// kind of request and the result's message); a tapped request's receipt or room bill viewer shows over the
// whole window.
import QtQuick
import "../kit"

BoardFrame {
    title: "Check-Out Requests"
    detailOverWindow: true

    // The check-out rows' text is a size smaller than the other boards'.
    component Cell: BoardCell { font.pixelSize: Theme.textCaption }
    component Caption: BoardCaption { font.pixelSize: Theme.textCaption }

    columns: [{ x: 45, w: 160, text: "Requested", left: true }, { x: 205, w: 170, text: "Guest" },
              { x: 375, w: 70, text: "Room" }, { x: 445, w: 290, text: "E-mail" },
              { x: 735, w: 130, text: "Status" }, { x: 865, w: 120, text: "Folio" }]
    row: Component {
        BoardRow {
            id: row

            required property string requestTime
            required property string lastName
            required property string roomNumber
            required property string email
            required property string statusIcon
            required property string updateTime
            required property bool updateTimeShown
            required property string pmsNotes
            required property string balanceDue
            required property string sumDue
            required property string requestKind
            required property string note
            required property bool emailShown
            required property string emailTime

            height: 100
            bandX: 32
            bandWidth: 960
            bandHeight: 96
            bandPresses: true

            Item {
                x: 42
                width: 940
                height: 100

                // First line: who and where, and the state.
                BoardTime { x: 3; y: 6; width: 160; text: row.requestTime }
                Cell {
                    x: 163; y: 6; width: 170
                    horizontalAlignment: Text.AlignHCenter
                    text: row.lastName
                }
                Cell {
                    x: 333; y: 6; width: 70
                    horizontalAlignment: Text.AlignHCenter
                    text: row.roomNumber
                }
                // An address longer than its column shows whole in smaller type.
                Cell {
                    x: 403; y: 6; width: 290
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideNone
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textMicro
                    text: row.email
                }
                BoardIcon { x: 693; y: 6; width: 130; icon: row.statusIcon }
                Image {
                    x: 823 + (120 - width) / 2
                    y: 4
                    visible: row.emailShown
                    source: bundleUrl + "vuro-icon-succesmail.png"
                }
                BoardTime {
                    x: 823; y: 32; width: 120
                    horizontalAlignment: Text.AlignHCenter
                    visible: row.emailShown
                    text: row.emailTime
                    font.pixelSize: Theme.textMicro
                }
                // Second line: the property system's notes and what the guest owes.
                Caption { x: 3; y: 38; width: 90; text: "PMS Notes:" }
                Cell { x: 93; y: 38; width: 244; font.italic: true; text: row.pmsNotes }
                Caption { x: 341; y: 38; width: 66; text: "BA Due:" }
                Cell { x: 407; y: 38; width: 90; text: row.balanceDue }
                Caption { x: 500; y: 38; width: 72; text: "SUM Due:" }
                Cell { x: 572; y: 38; width: 100; text: row.sumDue }
                BoardTime {
                    x: 668; y: 38; width: 150
                    horizontalAlignment: Text.AlignHCenter
                    visible: row.updateTimeShown
                    text: row.updateTime
                    font.italic: true
                    font.pixelSize: Theme.textTiny
                }
                // Third line: the kind of request and the result's message.
                Cell { x: 3; y: 68; width: 150; font.bold: true; text: row.requestKind }
                Caption { x: 160; y: 68; width: 45; text: "Note:" }
                Cell {
                    x: 205; y: 68; width: 720
                    font.italic: true
                    color: Theme.boardAlert
                    text: row.note
                }
            }
        }
    }
}
