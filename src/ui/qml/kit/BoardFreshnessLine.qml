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
    color: outOfDate ? Theme.warning : "transparent"
    border.color: outOfDate ? Theme.warningLine : "transparent"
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
        font.pixelSize: Theme.textCaption
        font.bold: line.outOfDate
        color: line.outOfDate ? Theme.ink : Theme.onDarkMuted
        text: line.freshness === null ? "" : line.outOfDate ? line.freshness.outOfDateText
                                                              : line.freshness.confirmedText
    }
}
