// One group check-in over the dimmed board: the guest's names and room, the identity document's photo on
// the left and the payment card's on the right (the placeholder until one is taken or fetched), the camera
// buttons under them, and Modify, Complete and Close. A done check-in is locked and has no action or
// camera buttons. While an update is out the screen is covered. Rules live in the controller.
import QtQuick
import "../kit"

Item {
    id: root

    /// The GroupCheckInDetailViewController.
    property QtObject controller: null

    // A photo over its caption and its camera button.
    component Photo: Column {
        property alias address: photo.source
        property alias photoName: photo.objectName
        property alias cameraName: camera.objectName
        property string caption
        signal cameraClicked()

        spacing: 4

        Rectangle {
            width: 270
            height: 200
            radius: Theme.radius
            color: Theme.paperShade
            border.color: Theme.line

            Image {
                anchors.fill: parent
                anchors.margins: 6
                visible: photo.status !== Image.Ready
                fillMode: Image.PreserveAspectCrop
                source: bundleUrl + "Default-Landscape.png"
                sourceSize.width: 258
            }
            Image {
                id: photo

                anchors.fill: parent
                anchors.margins: 6
                fillMode: Image.PreserveAspectFit
                sourceSize.width: width
                sourceSize.height: height
                cache: false
            }
        }
        Text {
            width: 270
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: parent.caption
            textFormat: Text.PlainText
            font.pixelSize: Theme.textSmall
            font.bold: true
            color: Theme.inkSoft
        }
        KioskButton {
            id: camera

            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            visible: root.controller.cameraShown
            text: "Camera"
            onClicked: parent.cameraClicked()
        }
    }

    DetailPanel {
        id: panel

        title: "Group Check-In of " + root.controller.lblDateTime
        cardWidth: 842
        cardHeight: 585
        waiting: root.controller.waiting

        Row {
            id: names

            x: 24
            spacing: Theme.gapLarge

            FormField {
                objectName: "txtFirstName"
                width: 240
                label: "First name"
                readOnly: !root.controller.editable
                text: root.controller.txtFirstName
                onEdited: text => root.controller.txtFirstName = text
            }
            FormField {
                objectName: "txtLastName"
                width: 240
                label: "Last name"
                readOnly: !root.controller.editable
                text: root.controller.txtLastName
                onEdited: text => root.controller.txtLastName = text
            }
            FormField {
                objectName: "txtRoomNumber"
                width: 240
                label: "Room number"
                readOnly: true
                text: root.controller.txtRoomNumber
            }
        }

        // The camera button under each photo takes it.
        Row {
            y: names.height + Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 15

            Photo {
                photoName: "imgID"
                cameraName: "btnImgIDCamera"
                caption: "Identity document"
                address: root.controller.imgID
                onCameraClicked: root.controller.showCamera(331)
            }
            Photo {
                photoName: "imgCC"
                cameraName: "btnImgCCCamera"
                caption: "Payment card"
                address: root.controller.imgCC
                onCameraClicked: root.controller.showCamera(330)
            }
        }

        buttons: [
            KioskButton {
                objectName: "btnUpdate"
                visible: root.controller.editable
                text: "Modify"
                onClicked: root.controller.update()
            },
            KioskButton {
                objectName: "btnComplete"
                visible: root.controller.editable
                text: "Complete"
                onClicked: root.controller.complete()
            },
            KioskButton {
                objectName: "btnClose"
                text: "Close"
                onClicked: {
                    panel.endEditing();
                    root.controller.cancel();
                }
            }
        ]
    }
}
