// A row of a choice list: the name on the left, a gold tick on the right when the row is ticked, a thin rule
// below. 40 points high; a tap reports `clicked`.
import QtQuick

Item {
    id: row

    property string text
    property bool ticked: false

    signal clicked()

    implicitWidth: 320
    implicitHeight: 40

    Rectangle {
        anchors.fill: parent
        color: tap.pressed ? Theme.rowPressed : "transparent"
    }
    Text {
        x: 12
        width: row.width - 60
        height: row.height
        verticalAlignment: Text.AlignVCenter
        text: row.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: Theme.textButton
        color: Theme.ink
    }
    Image {
        x: row.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        source: bundleUrl + "icon-check.png"
        visible: row.ticked
    }
    Rectangle {
        y: row.height - 1
        width: row.width
        height: 1
        color: Theme.lineSoft
    }
    MouseArea {
        id: tap

        anchors.fill: parent
        onClicked: row.clicked()
    }
}
