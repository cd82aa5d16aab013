// A modal alert in the kiosk's style: dimmed backdrop, ivory card with an espresso title bar, the message
// and one or two gold buttons. With a text entry it shows a white field inside the card: at (12, 90),
// 260 wide, for the prompts; at (15, 90), 255 wide, with a "Done" key, for the staff password.
import QtQuick
// Qualified: the keyboard's own EnterKey type would hide Qt Quick's EnterKey attached property.
import QtQuick.VirtualKeyboard as Vkb
import "kit"

Item {
    id: alertView

    property string title
    property string message
    property var buttons: []
    // 0 no field, 1 plain field, 2 secure field, 3 staff password field
    property int textEntry: 0
    readonly property bool passwordField: textEntry === 3
    // How far the card sits below the centre, so that the keyboard does not cover it.
    property int verticalShift: 0
    // Delay before the field takes the keyboard (0: at once).
    property int focusDelay: 0
    readonly property alias enteredText: field.text

    signal chosen(int index, string text)

    // Sets the field to the text (empty when none is given) and gives it the keyboard after focusDelay (on
    // the next turn of the event loop at the least, so that the alert is visible by then).
    function reset(text) {
        field.text = text || "";
        if (textEntry !== 0)
            focusTimer.restart();
    }

    objectName: "alertView"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: card

        objectName: "card"

        width: 284
        height: buttonRow.y + buttonRow.height + 12
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2 + alertView.verticalShift
        radius: 10
        color: Theme.paper
        border.color: Theme.accent
        border.width: 2
        clip: true

        Rectangle {
            id: titleBar

            width: parent.width
            // A long title takes a second line rather than being cut off.
            height: Math.max(40, titleText.implicitHeight + 16)
            radius: card.radius
            color: Theme.ink

            Rectangle {
                width: parent.width
                height: parent.radius
                anchors.bottom: parent.bottom
                color: parent.color
            }

            Text {
                id: titleText

                objectName: "alertTitle"
                x: 8
                y: (parent.height - height) / 2
                width: parent.width - 16
                text: alertView.title
                textFormat: Text.PlainText
                color: Theme.paperWarm
                font.pixelSize: Theme.textLabel
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        Text {
            id: messageText

            x: 12
            y: titleBar.height + 10
            width: parent.width - 24
            text: alertView.message
            textFormat: Text.PlainText
            color: Theme.ink
            font.pixelSize: Theme.textBody
            lineHeightMode: Text.FixedHeight
            lineHeight: 20
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            x: alertView.passwordField ? 15 : 12
            y: 90
            width: alertView.passwordField ? 255 : 260
            height: 25
            visible: alertView.textEntry !== 0
            color: Theme.fieldBackground
            border.color: Theme.inkMuted

            TextInput {
                id: field

                objectName: "field"

                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                verticalAlignment: TextInput.AlignVCenter
                font.pixelSize: Theme.textCaption
                clip: true
                enabled: alertView.textEntry !== 0
                echoMode: alertView.textEntry >= 2 ? TextInput.Password : TextInput.Normal
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                EnterKey.type: alertView.passwordField ? Qt.EnterKeyDone : Qt.EnterKeyDefault
                // The on-screen keyboard labels its enter key from these, not from EnterKey.
                Vkb.EnterKeyAction.actionId: alertView.passwordField ? Vkb.EnterKeyAction.Done : Vkb.EnterKeyAction.None
                Vkb.EnterKeyAction.label: alertView.passwordField ? "Done" : ""
                onAccepted: alertView.chosen(alertView.buttons.length - 1, field.text)
            }
        }

        Row {
            id: buttonRow

            // The buttons stand equally tall: as tall as the one whose caption needs the most lines.
            readonly property real buttonHeight: {
                let tallest = Theme.buttonHeight;
                for (let i = 0; i < buttonRepeater.count; ++i) {
                    const button = buttonRepeater.itemAt(i);
                    if (button)
                        tallest = Math.max(tallest, button.implicitHeight);
                }
                return tallest;
            }

            x: 12
            y: Math.max(messageText.y + messageText.height, alertView.textEntry !== 0 ? 115 : 0) + 14
            spacing: 8

            Repeater {
                id: buttonRepeater

                model: alertView.buttons

                KioskButton {
                    required property int index
                    required property string modelData

                    width: (card.width - 24 - (alertView.buttons.length - 1) * buttonRow.spacing)
                           / Math.max(1, alertView.buttons.length)
                    height: buttonRow.buttonHeight
                    text: modelData
                    onClicked: alertView.chosen(index, field.text)
                }
            }
        }
    }

    Timer {
        id: focusTimer

        interval: alertView.focusDelay
        onTriggered: field.forceActiveFocus()
    }
}
