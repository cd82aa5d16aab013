// The kiosk's text button: gold, rounded, espresso bold caption; darker while pressed.
import QtQuick

Rectangle {
    id: button

    property string text
    property int fontSize: Theme.textButton

    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: button.clicked()

    implicitWidth: Math.max(120, caption.implicitWidth + 32)
    implicitHeight: Theme.buttonHeight
    radius: Theme.radius
    color: !enabled ? Theme.accentDisabled : tap.pressed ? Theme.accentPressed : Theme.accent

    Text {
        id: caption

        anchors.centerIn: parent
        text: button.text
        textFormat: Text.PlainText
        color: Theme.ink
        font.pixelSize: button.fontSize
        font.bold: true
    }

    MouseArea {
        id: tap

        anchors.fill: parent
        onClicked: button.clicked()
    }
}
