// The kiosk's one window: the 1024 x 768 screen scaled to fit and letterboxed, the alerts and busy view
// over it, and the on-screen keyboard.
import QtQuick
import QtQuick.Window
import QtQuick.VirtualKeyboard

Window {
    id: window

    width: 1024
    height: 768
    color: "black"
    title: "Hallwise"

    Item {
        id: canvas
        width: 1024
        height: 768
        transformOrigin: Item.TopLeft
        scale: Math.min(window.width / width, window.height / height)
        x: (window.width - width * scale) / 2
        y: (window.height - height * scale) / 2
        clip: true

        MainView {
            id: mainView
            controller: mainViewController
        }
        AlertHost {
            anchors.fill: parent
            alerts: kioskAlerts
            busyView: kioskBusyView
        }
        InputPanel {
            id: keyboard
            width: parent.width
            y: active ? parent.height - height : parent.height
            Behavior on y { NumberAnimation { duration: 250 } }
        }
    }
}
