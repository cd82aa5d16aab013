// A board's freshness: "Updated 12:04" in quiet grey while its polls answer; an amber banner saying the
// list shown is the last one while they have failed for a while.
import QtQuick

Rectangle {
    id: line

    /// The board's BoardFreshness.
    property QtObject freshness: null
    readonly property bool outOfDate: freshness !== null && freshness.outOfDate

    objectName: "boardFreshness"
    width: 560
    height: 28
    radius: 6
    color: outOfDate ? "#f3d27a" : "transparent"
    border.color: outOfDate ? "#8a5a00" : "transparent"
    visible: caption.text !== ""

    Accessible.role: outOfDate ? Accessible.AlertMessage : Accessible.StaticText
    Accessible.name: caption.text

    Text {
        id: caption

        objectName: "boardFreshnessText"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 15
        font.bold: line.outOfDate
        color: line.outOfDate ? "#3c2a21" : "#d9c9a0"
        text: line.freshness === null ? "" : line.outOfDate ? line.freshness.outOfDateText
                                                              : line.freshness.confirmedText
    }
}
