// One row of a board's list: the band behind it, the board's cells over it (laid out in the row), and a
// tap that opens the row's record.
import QtQuick

Item {
    id: row

    required property int index
    /// The band's place in the row.
    property real bandX: 0
    property real bandY: 0
    property real bandWidth: width
    property real bandHeight: height
    property real bandOpacity: 0.7
    /// The band lights up while the row is pressed.
    property bool bandPresses: false
    default property alias cells: cellArea.data

    width: ListView.view.width

    Image {
        x: row.bandX
        y: row.bandY
        width: row.bandWidth
        height: row.bandHeight
        opacity: row.bandOpacity
        source: bundleUrl + (row.bandPresses && touch.pressed ? "vuro-tr-on-bg.png" : "vuro-tr-bg.png")
    }
    Item {
        id: cellArea

        anchors.fill: parent
    }
    MouseArea {
        id: touch

        anchors.fill: parent
        onClicked: row.ListView.view.openRow(row.index)
    }
}
