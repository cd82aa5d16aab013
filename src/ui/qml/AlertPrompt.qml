// The password prompt: a secure field that takes the keyboard half a second after the alert shows; the
// card sits 150 points lower so that the keyboard leaves it visible.
import QtQuick

AlertView {
    objectName: "alertPrompt"
    textEntry: 2
    verticalShift: 150
    focusDelay: 500
}
