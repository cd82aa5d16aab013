// A button drawn by its picture, at the picture's size; it darkens while pressed.
import QtQuick
import "kit"

Image {
    id: button

    /// What a screen reader says for the button.
    property string accessibleName

    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: button.accessibleName
    Accessible.onPressAction: button.clicked()

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 4
        color: Theme.black
        opacity: area.pressed ? 0.25 : 0
    }
}
