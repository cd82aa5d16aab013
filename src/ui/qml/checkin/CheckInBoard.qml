// What the check-in board and the group check-in board show: the search box, the title and Back above,
// the check-ins in rows of 60 points (sent, guest, room, e-mail, status icon; the note and the last change
// below, between grey rules), and a tapped check-in's detail over the dimmed board. Rules live in the
// controller.
import QtQuick
import ".."
import "../kit"

Item {
    id: root

    /// The board's controller (CheckInStatusViewController or GroupCheckInStatusViewController).
    property QtObject controller: null
    property string title
    /// The detail's interface file.
    property string detailFile
    /// A tapped row first scrolls to the top.
    property bool tappedRowToTop: false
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
            id: clearSearch

            signal clicked()

            objectName: "clearSearch"
            x: parent.width - 36
            width: 28
            height: parent.height
            visible: search.text !== ""
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "\u00d7"
            textFormat: Text.PlainText
            font.pixelSize: 24
            color: "#8a7a60"

            onClicked: {
                root.controller.clearSearch();
                root.forceActiveFocus();
                Qt.inputMethod.hide();
            }

            MouseArea {
                anchors.fill: parent
                onClicked: clearSearch.clicked()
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
        text: root.title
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
        onClicked: {
            root.forceActiveFocus();
            Qt.inputMethod.hide();
            root.controller.backBtnClick();
        }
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
            model: [{ x: 45, w: 160, text: "Sent", left: true }, { x: 205, w: 200, text: "Guest" },
                    { x: 404, w: 150, text: "Room" }, { x: 554, w: 240, text: "E-mail" },
                    { x: 794, w: 140, text: "Status" }]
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

        // Whether the view stood at its top when rows came in above its first one.
        property bool wasAtTop: true

        objectName: "tableViewContent"
        y: 166
        width: root.width
        height: 678 - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.model
        currentIndex: -1
        // A check-in arriving at the top shows when staff were looking at the top.
        Connections {
            target: table.model
            function onRowsAboutToBeInserted() { table.wasAtTop = table.atYBeginning }
            function onRowsInserted(parent, first) {
                if (first === 0 && table.wasAtTop)
                    table.positionViewAtBeginning();
            }
        }
        delegate: Item {
            id: row

            required property int index
            required property string dateTime
            required property string guestName
            required property string roomNumber
            required property string email
            required property string statusIcon
            required property string statusComment
            required property string updateTime
            required property bool updateTimeShown

            width: table.width
            height: 60

            Image {
                x: 32
                width: 960
                height: 60
                opacity: 0.75
                source: root.picture("vuro-tr-bg.png")
            }
            // The cells, laid out as on the form's 1024-point board, inset to the band.
            Item {
                x: 42
                width: 940
                height: 60

                Image {
                    visible: row.index === 0
                    source: root.picture("line-grey.png")
                }
                Image {
                    y: 57
                    source: root.picture("line-grey.png")
                }
                Cell { x: 3; y: 3; width: 160; text: row.dateTime; font.pixelSize: 14 }
                Cell { x: 163; y: 3; width: 200; horizontalAlignment: Text.AlignHCenter; text: row.guestName }
                Cell { x: 362; y: 3; width: 150; horizontalAlignment: Text.AlignHCenter; text: row.roomNumber }
                Cell { x: 512; y: 3; width: 240; horizontalAlignment: Text.AlignHCenter; text: row.email }
                Item {
                    x: 752
                    y: 3
                    width: 140
                    height: 24

                    Image {
                        anchors.centerIn: parent
                        visible: row.statusIcon !== ""
                        source: row.statusIcon === "" ? "" : root.picture(row.statusIcon)
                    }
                }
                Cell {
                    x: 3; y: 30; width: 45
                    text: "Note:"
                    font.family: "Helvetica"; font.bold: true; font.italic: true
                }
                Cell {
                    x: 48; y: 30; width: 670
                    text: row.statusComment
                    font.family: "Helvetica"; font.italic: true
                }
                Cell {
                    x: 722; y: 30; width: 190
                    horizontalAlignment: Text.AlignHCenter
                    visible: row.updateTimeShown
                    text: row.updateTime
                    font.family: "Helvetica"; font.italic: true; font.pixelSize: 14
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (root.tappedRowToTop)
                        table.positionViewAtIndex(row.index, ListView.Beginning);
                    root.controller.showDetailsAt(row.index);
                }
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
        file: root.detailFile
        screenController: root.controller.detail
        visible: opacity > 0
        opacity: root.controller.detailShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.fadeMs } }
    }
}
