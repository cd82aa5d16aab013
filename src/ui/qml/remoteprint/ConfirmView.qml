// The confirmation panel of remote printing: the job that was found (e-mail address, document number, file
// name, pages), Print and Back. It waits off the right edge and slides in over the keypad while the
// controller says so.
import QtQuick
import "../kit"

Item {
    id: root

    /// The ConfirmViewController; null until a job has been found.
    property QtObject controller: null
    readonly property bool slidIn: root.controller !== null && root.controller.slidIn

    function picture(name) { return bundleUrl + name }

    objectName: "confirmPanel"
    width: 1024
    height: 768
    x: slidIn ? 0 : width
    visible: x < width
    Behavior on x { NumberAnimation { duration: root.controller ? root.controller.slideMs : 0 } }

    Image {
        anchors.fill: parent
        source: root.picture("services-bg.png")
    }
    // Taps stay on the panel.
    MouseArea {
        anchors.fill: parent
    }

    Item {
        x: 162
        y: 78
        width: 700
        height: 420

        Image {
            anchors.fill: parent
            source: root.picture("services-panel.png")
        }
        Image {
            x: 40
            y: 34
            width: 72
            height: 72
            source: root.picture("remoteprint-printer.png")
        }
        Text {
            x: 132
            y: 34
            text: "Your Document"
            textFormat: Text.PlainText
            font.pixelSize: Theme.textLarge
            font.bold: true
            color: Theme.ink
        }
        Text {
            x: 132
            y: 74
            width: parent.width - x - 40
            wrapMode: Text.WordWrap
            text: "Print sends it to the printer in the lobby."
            textFormat: Text.PlainText
            font.pixelSize: Theme.textBody
            color: Theme.inkSoft
        }

        Grid {
            x: 40
            y: 134
            columns: 2
            columnSpacing: 24
            rowSpacing: 28

            Repeater {
                model: [
                    { caption: "E-mail address", name: "lblEmailAddress" },
                    { caption: "Document number", name: "lblDocumentID" },
                    { caption: "File", name: "lblFileName" },
                    { caption: "Pages", name: "lblPageNumbers" }
                ]

                // The address and the file name take the wide left column.
                delegate: Column {
                    required property int index
                    required property var modelData

                    width: index % 2 === 0 ? 420 : 176
                    spacing: 2

                    Text {
                        text: modelData.caption
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.textSmall
                        font.bold: true
                        color: Theme.inkSoft
                    }
                    Text {
                        objectName: modelData.name
                        width: parent.width
                        elide: Text.ElideMiddle
                        text: root.controller ? root.controller[modelData.name] : ""
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.textStrong
                        color: Theme.inkWarm
                    }
                }
            }
        }

        Row {
            x: 40
            y: 322
            spacing: 20

            KioskButton {
                objectName: "btnSubmitEntry"
                width: 300
                text: "Print"
                onClicked: root.controller.btnSubmitEntry()
            }
            KioskButton {
                objectName: "btnBack"
                width: 300
                text: "Back"
                onClicked: root.controller.btnBack()
            }
        }
    }
}
