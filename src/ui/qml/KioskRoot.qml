// The kiosk's one window: the 1024 x 768 screen scaled to fit and letterboxed, the alerts and busy view
// over it, and the on-screen keyboard.
import QtQuick
import QtQuick.Window
import QtQuick.VirtualKeyboard
import "dining"
import "kit"

Window {
    id: window

    width: 1024
    height: 768
    color: Theme.backdrop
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
        // The item pop-up of the dining and bar screens, over the main screen; made once and kept.
        ItemPopup {
            anchors.fill: parent
            host: itemPopupHost
        }
        // What a screen shows over the whole window (the check-out board's receipt and room bill viewers):
        // above every screen, under the camera, the alerts and the keyboard.
        Item {
            objectName: "screenOverlay"
            anchors.fill: parent
        }
        // Asks whether anyone is still there before a kiosk left alone returns to its start state.
        IdleCountDown {
            watch: mainViewController ? mainViewController.idleWatch : null
            // The keyboard goes, so that nothing covers "More time".
            onShownChanged: {
                if (shown)
                    Keyboard.endEditing(canvas)
            }
        }
        // The camera's viewfinder, over whichever screen asked for a photo.
        CameraPopover {
            camera: kioskCamera
        }
        Item {
            // Prompts sit 60 to 150 points below the centre; while the keyboard is up they are lifted
            // above it.
            width: parent.width
            height: parent.height
            y: keyboard.active ? 120 - keyboard.height : 0
            Behavior on y { NumberAnimation { duration: 250 } }

            AlertHost {
                alerts: kioskAlerts
                busyView: kioskBusyView
            }
        }
        Connections {
            // The keyboard goes with the last alert.
            target: kioskAlerts
            function onFrontChanged() {
                if (!kioskAlerts.shown)
                    Keyboard.endEditing(canvas)
            }
        }
        InputPanel {
            id: keyboard
            width: parent.width
            y: active ? parent.height - height : parent.height
            Behavior on y { NumberAnimation { duration: 250 } }
        }
    }
}
