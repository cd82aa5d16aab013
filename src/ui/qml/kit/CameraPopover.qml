// The camera's viewfinder pop-over: live video from the device's camera (or the picture a picture-file
// camera photographs) on an ivory card whose arrow points at the camera's anchor rectangle, with "Take" and
// "Cancel". Touches outside the card do nothing while it shows; the camera decides what a take gives.
import QtQuick
import QtMultimedia

Item {
    id: popover

    /// The ViewfinderCamera; null (no camera) hides the pop-over.
    property QtObject camera: null
    readonly property rect anchorRect: camera ? camera.anchorRect : Qt.rect(0, 0, 0, 0)
    // The card stands left of the anchor with its arrow pointing right, unless there is no room there.
    readonly property bool onLeft: anchorRect.x - card.width - 16 >= 8

    anchors.fill: parent
    visible: camera !== null && camera.shown

    Component.onCompleted: if (camera) camera.setVideoOutput(viewfinder)

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: card

        width: 520
        height: 440
        x: popover.onLeft ? popover.anchorRect.x - width - 16 : popover.anchorRect.x + popover.anchorRect.width + 16
        y: Math.max(8, Math.min(popover.height - height - 8,
                                popover.anchorRect.y + popover.anchorRect.height / 2 - height / 2))
        radius: 10
        color: Theme.paper
        border.color: Theme.accent
        border.width: 2

        // The arrow, pointing sideways at the anchor.
        Rectangle {
            width: 22
            height: 22
            rotation: 45
            x: popover.onLeft ? card.width - width / 2 : -width / 2
            y: popover.anchorRect.y + popover.anchorRect.height / 2 - card.y - height / 2
            color: Theme.paper
            border.color: Theme.accent
            border.width: 2
            z: -1
        }

        Rectangle {
            id: frame

            x: 16
            y: 16
            width: card.width - 32
            height: 360
            radius: 6
            color: Theme.viewfinder
            clip: true

            VideoOutput {
                id: viewfinder

                objectName: "cameraViewfinder"
                anchors.fill: parent
                visible: popover.camera !== null && popover.camera.pictureUrl === ""
                fillMode: VideoOutput.PreserveAspectFit
            }
            Image {
                objectName: "cameraPicture"
                anchors.fill: parent
                visible: !viewfinder.visible
                source: popover.camera && popover.visible ? popover.camera.pictureUrl : ""
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.y + frame.height + 14
            spacing: 24

            KioskButton {
                objectName: "btnCameraTake"
                text: "Take"
                enabled: popover.camera !== null && !popover.camera.capturing
                onClicked: popover.camera.take()
            }
            KioskButton {
                objectName: "btnCameraCancel"
                text: "Cancel"
                onClicked: popover.camera.cancel()
            }
        }
    }
}
