// The guest's check-in form, a tab of the front desk: on the left the card photo's camera note and the
// staff buttons (Status, Create Room Key, Home); on the right the form's rows in a scrollable light panel,
// which lifts above the keyboard as far as the field being typed in needs. The room key card panel covers
// the screen while it shows. Rules live in the controller.
import QtQuick
import ".."
import "../kit"

Item {
    id: root

    /// The CheckInViewController.
    property QtObject controller: null
    readonly property rect frame: controller.tableFrame
    // The form's frames are the screen's; the form's bottom is the screen's bottom, and in the front desk
    // its top lies below the front desk's header.
    readonly property real screenTop: 768 - height

    function picture(name) { return bundleUrl + name }

    width: 1024
    height: 748

    Connections {
        target: root.controller

        function onScrollToRowRequested(row, top) {
            table.contentY = Math.max(0, Math.min(top, table.contentHeight - table.height));
        }
    }
    KeyboardAware {
        content: root
        editor: root.controller
        onKeyboardGone: root.controller.closeInputKeypad()
    }

    Image {
        anchors.fill: parent
        source: root.picture("services-bg.png")
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.controller.closeInputKeypad()
    }

    Column {
        x: 40
        y: root.frame.y - root.screenTop
        width: 220
        spacing: 16

        Text {
            width: parent.width
            text: "Guest Check-In"
            textFormat: Text.PlainText
            font.pixelSize: Theme.textDisplay
            font.bold: true
            color: Theme.onDarkTitle
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: "Fill in the form, take a photo of the payment card, then press OK."
            textFormat: Text.PlainText
            font.pixelSize: Theme.textCaption
            color: Theme.onDarkSoft
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 12 }
        KioskButton {
            objectName: "btnStatus"
            width: parent.width
            text: "Status"
            onClicked: root.controller.statusBtnClick()
        }
        KioskButton {
            objectName: "btnCreateRoomKey"
            width: parent.width
            text: "Create Room Key"
            onClicked: root.controller.btnCreateRoomKeyPressed()
        }
        KioskButton {
            objectName: "btnHome"
            width: parent.width
            text: "Home"
            onClicked: root.controller.btnHomePressed()
        }
    }

    Rectangle {
        x: root.frame.x - 12
        y: root.frame.y - root.screenTop - 12
        width: root.frame.width + 24
        height: table.height + 24
        radius: 12
        color: Theme.paperPanel
        border.color: Theme.accent
        border.width: 2
    }

    Flickable {
        id: table

        objectName: "tableViewContent"
        x: root.frame.x
        y: root.frame.y - root.screenTop
        width: root.frame.width
        height: root.frame.height
        contentWidth: width
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Behavior on contentY { NumberAnimation { duration: 300 } }

        Column {
            id: rows

            width: table.width

            Repeater {
                model: root.controller.rowCount

                delegate: Loader {
                    required property int index
                    readonly property var row: root.controller.row(index)

                    width: rows.width
                    height: row.height
                    sourceComponent: ({
                        guest: guestRow, address: addressRow, cityLabels: cityLabels, cityInputs: cityInputs,
                        phoneLabels: phoneLabels, phoneInputs: phoneInputs, emailLabel: emailLabel,
                        emailInputs: emailInputs, photoLabel: photoLabel, photo: photoRow,
                        requestLabel: requestLabel, request: requestRow
                    })[row.kind]
                }
            }
        }
    }

    CheckInMakeRoomKey {
        anchors.fill: parent
        visible: root.controller.roomKeyShown
        panel: root.controller.checkInMakeRoomKey
    }

    // One input of the form: its text from the controller, edits back to it; borderless, drawn on its
    // picture, in the form's 20-point type.
    component Input: FormField {
        property string picture: "vuro-input-w306.png"

        objectName: input
        validator: root.controller.validator
        boxPicture: root.picture(picture)
        labelPixelSize: Theme.textHeading
        labelColor: Theme.black
        fontPixelSize: Theme.textHeading
        height: 40
        text: root.controller.fields[input] ?? ""
        onEdited: text => root.controller.setField(input, text)
        onAccepted: root.controller.closeInputKeypad()
    }
    // A label row's caption: bold 20-point black, as the inputs' own labels.
    component Caption: Text {
        y: 10
        textFormat: Text.PlainText
        font.pixelSize: Theme.textHeading
        font.bold: true
        color: Theme.black
    }
    component AddButton: ImageButton {
        width: 36
        height: 36
        source: root.picture("vuro-icon-add.png")
    }
    component Segment: Rectangle {
        property string text
        property bool selected

        signal clicked()

        width: 140
        height: 40
        radius: 8
        color: selected ? Theme.accent : "white"
        border.color: Theme.line

        Text {
            anchors.centerIn: parent
            text: parent.text
            textFormat: Text.PlainText
            font.pixelSize: Theme.textBody
            font.bold: parent.selected
            color: Theme.ink
        }
        MouseArea {
            anchors.fill: parent
            onClicked: parent.clicked()
        }
    }

    Component {
        id: guestRow

        Item {
            readonly property var row: parent ? parent.row : ({number: 1, addButton: false})

            Input {
                y: 4
                width: 306
                height: 68
                label: "First Name"
                input: "textFieldFirstName" + parent.row.number
            }
            Input {
                x: 326
                y: 4
                width: 306
                height: 68
                label: "Last Name"
                input: "textFieldLastName" + parent.row.number
            }
            AddButton {
                objectName: "btnAddGuest"
                x: 640
                y: 34
                visible: parent.row.addButton
                onClicked: root.controller.addGuestBtnClick()
            }
        }
    }
    Component {
        id: addressRow

        Item {
            Input {
                y: 4
                width: 632
                height: 68
                label: "Address"
                input: "textFieldAddress"
                picture: "vuro-input-w632.png"
            }
        }
    }
    Component {
        id: cityLabels

        Item {
            Caption { text: "City" }
            Caption { x: 250; text: "State" }
            Caption { x: 500; text: "Zip Code" }
        }
    }
    Component {
        id: cityInputs

        Item {
            Input { width: 234; input: "textFieldCity"; picture: "vuro-input-city.png" }
            Input { x: 250; width: 234; input: "textFieldState"; picture: "vuro-input-city.png" }
            Input {
                x: 500
                width: 132
                input: "textFieldZipCode"
                picture: "vuro-input-zipcode.png"
                inputMethodHints: Qt.ImhDigitsOnly
            }
        }
    }
    Component {
        id: phoneLabels

        Item {
            Caption { text: "Phone" }
            Caption { x: 326; text: "Nights" }
        }
    }
    Component {
        id: phoneInputs

        Item {
            Input {
                width: 306
                input: "textFieldPhone"
                inputMethodHints: Qt.ImhDialableCharactersOnly
            }
            Input {
                x: 326
                width: 132
                input: "textFieldNights"
                picture: "vuro-input-zipcode.png"
                inputMethodHints: Qt.ImhDialableCharactersOnly
            }
        }
    }
    Component {
        id: emailLabel

        Item {
            Caption { text: "Email" }
        }
    }
    Component {
        id: emailInputs

        Item {
            Input {
                width: 306
                input: "textFieldEmail"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            }
            Row {
                x: 356
                spacing: 0

                Segment {
                    objectName: "segmentNonSmoking"
                    text: "Non Smoking"
                    selected: root.controller.segmentSmoke === 0
                    onClicked: root.controller.segmentSmoke = 0
                }
                Segment {
                    objectName: "segmentSmoking"
                    text: "Smoking"
                    selected: root.controller.segmentSmoke === 1
                    onClicked: root.controller.segmentSmoke = 1
                }
            }
        }
    }
    Component {
        id: photoLabel

        Item {
            Caption { text: "CC Image" }
            ImageButton {
                objectName: "btnCC"
                x: 120
                width: 48
                height: 34
                visible: root.controller.btnCCVisible
                source: root.picture("vuro-icon-camera.png")
                onClicked: root.controller.showCamera()
            }
        }
    }
    Component {
        id: photoRow

        Item {
            Rectangle {
                y: 4
                width: 201
                height: 134
                radius: 6
                color: Theme.fieldBackground
                border.color: Theme.line

                Image {
                    objectName: "imgCC"
                    anchors.centerIn: parent
                    width: 197
                    height: 130
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: width
                    sourceSize.height: height
                    source: root.controller.imgCC !== "" ? root.controller.imgCC : root.picture("vuro-img-checkin.png")
                }
            }
        }
    }
    Component {
        id: requestLabel

        Item {
            Caption { text: "Special Request" }
        }
    }
    Component {
        id: requestRow

        Item {
            readonly property var row: parent ? parent.row : ({number: 1, addButton: false})

            Input {
                y: 5
                width: 632
                input: "textFieldSpecial" + parent.row.number
                picture: "vuro-input-w632.png"
            }
            AddButton {
                objectName: "btnAddRequest"
                x: 640
                y: 7
                visible: parent.row.addButton
                onClicked: root.controller.addRequestBtnClick()
            }
        }
    }
}
