// The item detail pop-up as a menu screen hosts it: the dimmed screen and the pop-up centred over it,
// faded in and out; made once the host has a pop-up.
import QtQuick
import "../kit"

Item {
    id: root

    /// The screen's ItemPopupHost.
    property QtObject host: null

    visible: opacity > 0
    opacity: host && host.shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: root.host ? root.host.fadeMs : 0 } }

    Rectangle {
        anchors.fill: parent
        color: Theme.black
        opacity: 0.7
    }
    MouseArea {
        anchors.fill: parent
    }
    // Loaded from its file once there is a pop-up, so that the web engine is not loaded with the kiosk.
    Loader {
        objectName: "barPopView"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -17
        readonly property QtObject popup: root.host ? root.host.popup : null
        onPopupChanged: setSource(popup ? "BarPopView.qml" : "", { "controller": popup })
    }
}
