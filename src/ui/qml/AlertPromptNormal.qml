// The plain text prompt (e-mail addresses): the field takes the keyboard at once; the card sits 60 points
// lower.
import QtQuick

AlertView {
    objectName: "alertPromptNormal"
    textEntry: 1
    verticalShift: 60
    focusDelay: 0
}
