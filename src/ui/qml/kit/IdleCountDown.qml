// The kiosk's idle count-down: after a while without a touch it asks whether anyone is still there, counts
// down and, unless someone asks for more time, the kiosk returns to its start state.
import QtQuick

Item {
    id: countDown

    /// The IdleWatch.
    property QtObject watch

    /// The count-down is up (its fade may still run).
    readonly property bool shown: watch !== null && watch.countDownShown

    objectName: "idleCountDown"
    Accessible.role: Accessible.Dialog
    Accessible.name: "Are you still there?"
    Accessible.description: watch ? watch.secondsLeft + " seconds left" : ""
    anchors.fill: parent
    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 300 } }

    Rectangle {
        anchors.fill: parent
        color: Theme.black
        opacity: 0.6
    }
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.centerIn: parent
        width: 380
        height: 230
        radius: 16
        color: Theme.ink
        border.color: Theme.accent
        border.width: 2

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            text: "Are you still there?"
            textFormat: Text.PlainText
            color: Theme.onDarkWarm
            font.pixelSize: Theme.textTitle
            font.bold: true
        }
        Text {
            objectName: "idleSecondsLeft"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 72
            text: countDown.watch ? countDown.watch.secondsLeft : ""
            textFormat: Text.PlainText
            color: Theme.fieldBackground
            font.pixelSize: Theme.textCountdownLarge
            font.bold: true
        }
        KioskButton {
            objectName: "idleMoreTime"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 26
            width: 170
            height: 44
            text: "More time"
            fontSize: Theme.textLabel
            onClicked: countDown.watch.moreTime()
        }
    }
}
