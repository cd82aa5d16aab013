// A time in a board's row ("MM-dd-yyyy HH:mm:ss"): shrunk to its cell's width rather than cut off.
import QtQuick

BoardCell {
    elide: Text.ElideNone
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.textMicro
    font.pixelSize: Theme.textSmall
}
