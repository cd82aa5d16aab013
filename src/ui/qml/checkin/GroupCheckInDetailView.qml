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

    width: 1024
    height: 768

    component Photo: Rectangle {
        property alias address: photo.source
        property alias photoName: photo.objectName
        property string caption

        width: 270
        height: 200
        radius: 8
        color: "#f3ecdc"
        border.color: "#b9a88a"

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
        Text {
            y: parent.height + 4
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.caption
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.bold: true
            color: "#5a4330"
        }
    }

    // A touch beside the inputs ends their editing.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.forceActiveFocus();
            Qt.inputMethod.hide();
        }
    }

    Rectangle {
        id: card

        objectName: "detailCard"
        x: 91
        y: 92
        width: 842
        height: 585
        radius: 12
        color: "#fffbf0"
        border.color: "#c9a24a"
        border.width: 2

        MouseArea {
            anchors.fill: parent
            onClicked: {
                root.forceActiveFocus();
                Qt.inputMethod.hide();
            }
        }

        Text {
            y: 16
            width: card.width
            horizontalAlignment: Text.AlignHCenter
            text: "Group Check-In of " + root.controller.lblDateTime
            textFormat: Text.PlainText
            font.pixelSize: 24
            font.bold: true
            color: "#3c2a21"
        }

        Row {
            x: 40
            y: 60
            spacing: 24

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

        // The photos stand over their camera buttons, which sit where the viewfinder points.
        Photo {
            photoName: "imgID"
            x: 366 + 60 - card.x - width / 2
            y: 140
            caption: "Identity document"
            address: root.controller.imgID
        }
        Photo {
            photoName: "imgCC"
            x: 651 + 60 - card.x - width / 2
            y: 140
            caption: "Payment card"
            address: root.controller.imgCC
        }
        KioskButton {
            objectName: "btnImgIDCamera"
            x: 366 - card.x
            y: 459 - card.y
            width: 120
            height: 36
            visible: root.controller.cameraShown
            text: "Camera"
            onClicked: root.controller.showCamera(331)
        }
        KioskButton {
            objectName: "btnImgCCCamera"
            x: 651 - card.x
            y: 459 - card.y
            width: 120
            height: 36
            visible: root.controller.cameraShown
            text: "Camera"
            onClicked: root.controller.showCamera(330)
        }

        Row {
            y: card.height - 64
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            KioskButton {
                objectName: "btnUpdate"
                visible: root.controller.editable
                text: "Modify"
                onClicked: root.controller.submitRequest()
            }
            KioskButton {
                objectName: "btnComplete"
                visible: root.controller.editable
                text: "Complete"
                onClicked: root.controller.updateBtnRequest()
            }
            KioskButton {
                objectName: "btnClose"
                text: "Close"
                onClicked: {
                    root.forceActiveFocus();
                    Qt.inputMethod.hide();
                    root.controller.closeBtnClick();
                }
            }
        }
    }

    // The cover while an update is out: nothing takes a touch.
    Rectangle {
        objectName: "coverOver"
        anchors.fill: parent
        visible: root.controller.waiting
        color: "#60000000"

        MouseArea {
            anchors.fill: parent
        }
    }
}
