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
    // A caption too long for the width it is given goes on to more lines and the button grows to hold
    // them, unless its height is set.
    implicitHeight: Math.max(Theme.buttonHeight, caption.height + Theme.buttonCaptionMargin)
    radius: Theme.radius
    color: !enabled ? Theme.accentDisabled : tap.pressed ? Theme.accentPressed : Theme.accent

    Text {
        id: caption

        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - Theme.buttonCaptionMargin)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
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
