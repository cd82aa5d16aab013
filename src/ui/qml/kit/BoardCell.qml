// One text cell of a board's row: plain text on one line, cut off with an ellipsis when it is too long.
import QtQuick

Text {
    height: 24
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: Theme.textBody
    color: Theme.boardInk
}
