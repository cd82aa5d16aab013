// The kiosk's text button: gold, rounded, espresso bold caption; darker while pressed.
import QtQuick

Rectangle {
    id: button

    property string text
    property int fontSize: 17

    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: button.clicked()

    implicitWidth: Math.max(120, caption.implicitWidth + 32)
    implicitHeight: 40
    radius: 8
    color: !enabled ? "#cbbf9f" : tap.pressed ? "#a8823a" : "#c9a24a"

    Text {
        id: caption

        anchors.centerIn: parent
        text: button.text
        textFormat: Text.PlainText
        color: "#3c2a21"
        font.pixelSize: button.fontSize
        font.bold: true
    }

    MouseArea {
        id: tap

        anchors.fill: parent
        onClicked: button.clicked()
    }
}
