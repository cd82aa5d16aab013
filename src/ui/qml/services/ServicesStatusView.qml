// The services board for staff: the search box and Back above, the orders in rows of 96 points (request
// time, guest, room, service, status icon; the request and the status line below), and a tapped order's
// detail over the dimmed board. Rules live in the controller.
import QtQuick
import ".."
import "../kit"

Item {
    id: root

    /// The ServicesStatusViewController.
    property QtObject controller: null
    readonly property color ink: "black"

    // A board picture; names given without an extension are PNG files.
    function picture(name) { return bundleUrl + name + (name.indexOf(".") < 0 ? ".png" : "") }

    width: 1024
    height: 768
    Component.onCompleted: controller.viewDidLoad()

    component Cell: Text {
        height: 24
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 16
        color: root.ink
    }

    Image {
        anchors.fill: parent
        source: root.picture("services-bg.png")
    }

    // Search box: what staff type filters the rows by guest name and room.
    Rectangle {
        x: 24
        y: 68
        width: 380
        height: 40
        radius: 20
        color: "white"
        border.color: search.activeFocus ? "#c9a24a" : "#b9a88a"
        border.width: search.activeFocus ? 2 : 1

        TextInput {
            id: search

            objectName: "searchBox"
            x: 18
            width: parent.width - 60
            height: parent.height
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 17
            color: "#3c2a21"
            clip: true
            text: root.controller.searchText
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextEdited: root.controller.filterData(text)
            onEditingFinished: root.controller.filterData(text)
        }
        Text {
            x: search.x
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            visible: search.text === "" && !search.activeFocus
            text: "Search guest or room"
            textFormat: Text.PlainText
            font.pixelSize: 17
            color: "#a09078"
        }
        Text {
            objectName: "clearSearch"
            x: parent.width - 36
            width: 28
            height: parent.height
            visible: search.text !== ""
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "\u00d7"
            font.pixelSize: 24
            color: "#8a7a60"

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    root.controller.clearSearch();
                    root.forceActiveFocus();
                    Qt.inputMethod.hide();
                }
            }
        }
    }

    Text {
        x: 420
        y: 68
        width: 440
        height: 40
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "Service Requests"
        textFormat: Text.PlainText
        font.pixelSize: 24
        font.bold: true
        color: "#f3e3b5"
    }

    KioskButton {
        objectName: "btnBack"
        x: 1024 - width - 24
        y: 68
        text: "Back"
        onClicked: root.controller.backBtnClick()
    }

    // When the list was last confirmed; a banner when the polls have been failing.
    BoardFreshnessLine {
        x: 24
        y: 110
        width: 976
        height: 28
        freshness: root.controller.freshness
    }

    // Column heads over the rows' first line.
    Item {
        y: 144
        width: root.width
        height: 20

        Repeater {
            model: [{ x: 13, w: 160, text: "Requested", left: true }, { x: 203, w: 200, text: "Guest" },
                    { x: 412, w: 150, text: "Room" }, { x: 552, w: 240, text: "Service" },
                    { x: 792, w: 140, text: "Status" }]
            Text {
                required property var modelData
                x: modelData.x
                width: modelData.w
                horizontalAlignment: modelData.left ? Text.AlignLeft : Text.AlignHCenter
                text: modelData.text
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.bold: true
                font.capitalization: Font.AllUppercase
                color: "#e0c98f"
            }
        }
    }

    ListView {
        id: table

        objectName: "tableViewContent"
        y: 166
        width: root.width
        height: 678 - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.model
        delegate: Item {
            id: row

            required property int index
            required property string requestTime
            required property string guestName
            required property string roomNumber
            required property string serviceName
            required property string statusIcon
            required property bool statusLineShown
            required property string statusText
            required property string comment

            width: table.width
            height: 96

            Image {
                y: 2
                width: 1024
                height: 96
                opacity: 0.7
                source: root.picture("vuro-tr-bg.png")
            }
            Cell { x: 13; y: 10; width: 160; text: row.requestTime }
            Cell { x: 203; y: 10; width: 200; horizontalAlignment: Text.AlignHCenter; text: row.guestName }
            Cell { x: 412; y: 10; width: 150; horizontalAlignment: Text.AlignHCenter; text: row.roomNumber }
            Cell { x: 552; y: 10; width: 240; horizontalAlignment: Text.AlignHCenter; text: row.serviceName }
            Item {
                x: 792
                y: 10
                width: 140
                height: 24

                Image {
                    anchors.centerIn: parent
                    visible: row.statusIcon !== ""
                    source: row.statusIcon === "" ? "" : root.picture(row.statusIcon)
                }
            }
            Cell {
                x: 13; y: 36; width: 90
                text: "Request:"
                font.family: "Helvetica"; font.bold: true; font.italic: true
            }
            Cell {
                x: 120; y: 36; width: 770
                text: row.comment
                font.family: "Helvetica"; font.italic: true
            }
            Cell {
                x: 13; y: 60; width: 160
                text: "Update Comments:"
                font.family: "Helvetica"; font.bold: true; font.italic: true
            }
            Cell {
                x: 120; y: 60; width: 370
                horizontalAlignment: Text.AlignHCenter
                visible: row.statusLineShown
                text: row.statusText
                font.family: "Helvetica"; font.italic: true
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.controller.showDetailsAt(row.index)
            }
        }
    }

    // The detail over the dimmed board.
    Rectangle {
        objectName: "detailDimming"
        anchors.fill: parent
        color: "black"
        visible: opacity > 0
        opacity: root.controller.detailShown ? 0.7 : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.fadeMs } }

        MouseArea {
            anchors.fill: parent
        }
    }
    ScreenLoader {
        anchors.fill: parent
        file: "services/ServicesDetailView"
        screenController: root.controller.detail
        visible: opacity > 0
        opacity: root.controller.detailShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.fadeMs } }
    }
}
