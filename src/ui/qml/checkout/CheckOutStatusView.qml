// The staff board of check-out and room bill requests: the search box, the title and Back above, the
// requests in rows of 100 points (three lines: when, guest, room, e-mail, status and e-mail indicator; the
// property system's notes, balance and sum due, last change; the kind of request and the result's message),
// and the receipt or room bill viewer of a tapped request over the whole window. Rules live in the
// controller.
import QtQuick
import ".."
import "../kit"

Item {
    id: root

    /// The board's controller (CheckOutStatusViewController).
    property QtObject controller: null
    readonly property color ink: "black"

    function picture(name) { return bundleUrl + name }

    // The layer of the window's canvas that screens cover the whole window in; the board itself when the
    // kiosk has none.
    function overlayLayer() {
        let canvas = root
        while (canvas.parent && canvas.parent.parent)
            canvas = canvas.parent
        for (let i = 0; i < canvas.children.length; ++i) {
            if (canvas.children[i].objectName === "screenOverlay")
                return canvas.children[i]
        }
        return root
    }

    width: 1024
    height: 768
    Component.onCompleted: controller.populateTable()

    component Cell: Text {
        height: 24
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 15
        color: root.ink
    }
    component Caption: Cell {
        font.family: "Helvetica"
        font.bold: true
        font.italic: true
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
        text: "Check-Out Requests"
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
            model: [{ x: 45, w: 160, text: "Requested", left: true }, { x: 205, w: 190, text: "Guest" },
                    { x: 395, w: 90, text: "Room" }, { x: 485, w: 250, text: "E-mail" },
                    { x: 735, w: 130, text: "Status" }, { x: 865, w: 120, text: "Folio" }]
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
        height: 768 - 90 - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.model
        currentIndex: -1
        delegate: Item {
            id: row

            required property int index
            required property string requestTime
            required property string lastName
            required property string roomNumber
            required property string email
            required property string statusIcon
            required property string updateTime
            required property bool updateTimeShown
            required property string pmsNotes
            required property string balanceDue
            required property string sumDue
            required property string requestKind
            required property string note
            required property bool emailShown
            required property string emailTime

            width: table.width
            height: 100

            Image {
                x: 32
                width: 960
                height: 96
                opacity: 0.7
                source: root.picture(touch.pressed ? "vuro-tr-on-bg.png" : "vuro-tr-bg.png")
            }
            Item {
                x: 42
                width: 940
                height: 100

                // First line: who and where, and the state.
                Cell { x: 3; y: 6; width: 160; text: row.requestTime; font.pixelSize: 14 }
                Cell { x: 163; y: 6; width: 190; horizontalAlignment: Text.AlignHCenter; text: row.lastName }
                Cell { x: 353; y: 6; width: 90; horizontalAlignment: Text.AlignHCenter; text: row.roomNumber }
                Cell { x: 443; y: 6; width: 250; horizontalAlignment: Text.AlignHCenter; text: row.email }
                Item {
                    x: 693
                    y: 6
                    width: 130
                    height: 24

                    Image {
                        anchors.centerIn: parent
                        visible: row.statusIcon !== ""
                        source: row.statusIcon === "" ? "" : root.picture(row.statusIcon)
                    }
                }
                Image {
                    x: 823 + (120 - width) / 2
                    y: 4
                    visible: row.emailShown
                    source: root.picture("vuro-icon-succesmail.png")
                }
                Cell {
                    x: 823; y: 32; width: 120
                    horizontalAlignment: Text.AlignHCenter
                    visible: row.emailShown
                    text: row.emailTime
                    font.pixelSize: 11
                }
                // Second line: the property system's notes and what the guest owes.
                Caption { x: 3; y: 38; width: 84; text: "PMS Notes:" }
                Cell { x: 87; y: 38; width: 250; text: row.pmsNotes; font.italic: true }
                Caption { x: 345; y: 38; width: 60; text: "BA Due:" }
                Cell { x: 405; y: 38; width: 90; text: row.balanceDue }
                Caption { x: 500; y: 38; width: 72; text: "SUM Due:" }
                Cell { x: 572; y: 38; width: 100; text: row.sumDue }
                Cell {
                    x: 668; y: 38; width: 150
                    horizontalAlignment: Text.AlignHCenter
                    visible: row.updateTimeShown
                    text: row.updateTime
                    font.italic: true
                    font.pixelSize: 13
                }
                // Third line: the kind of request and the result's message.
                Cell { x: 3; y: 68; width: 150; text: row.requestKind; font.bold: true }
                Caption { x: 160; y: 68; width: 45; text: "Note:" }
                Cell { x: 205; y: 68; width: 720; text: row.note; font.italic: true; color: "#8a1f11" }
            }
            MouseArea {
                id: touch

                anchors.fill: parent
                onClicked: root.controller.selectRow(row.index)
            }
        }
    }

    // The viewer of a tapped request, over the whole window.
    Item {
        parent: root.overlayLayer()
        width: 1024
        height: 768
        visible: opacity > 0
        opacity: root.controller.viewerShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.fadeMs } }

        ScreenLoader {
            anchors.fill: parent
            file: root.controller.viewerFile
            screenController: root.controller.viewer
        }
    }
}
