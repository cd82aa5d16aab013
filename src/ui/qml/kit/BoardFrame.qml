// What every status board shows around its rows: the background, the search box (boards with a search),
// the title and Back, when the list was last confirmed, the column heads, the list of the board's own rows,
// and the record a row opens: the detail over the dimmed board in the board's own area, or a viewer over the
// whole window. Rules live in the board's controller (a BoardScreen).
import QtQuick
import ".."

Item {
    id: root

    /// The board's controller.
    property QtObject controller: null
    property string title
    /// Boards without a search show their title in its place.
    property bool searchable: true
    /// The heads over the rows' first line: { x, w, text, left }.
    property var columns: []
    /// The delegate of a row (a BoardRow); its required properties are the board's roles.
    property Component row
    /// A tapped row first scrolls to the top.
    property bool tappedRowToTop: false
    /// What a row opens shows over the whole window (the kiosk's `screenOverlay` layer), undimmed.
    property bool detailOverWindow: false
    /// A holder with a way out of its own hides Back.
    property bool backShown: true
    /// The part of the board's height that the main screen's bottom bar covers; none when a holder gives the
    /// board only the area above its own bar.
    property real bottomInset: 90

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

    function leaveSearch() {
        Keyboard.endEditing(root);
    }

    width: 1024
    height: 768
    Component.onCompleted: controller.viewDidLoad()

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        verticalAlignment: Image.AlignTop
        source: bundleUrl + "services-bg.png"
    }

    // Search box: what staff type filters the rows by guest name and room.
    Rectangle {
        visible: root.searchable
        x: 24
        y: 68
        width: 380
        height: 40
        radius: 20
        color: Theme.fieldBackground
        border.color: search.activeFocus ? Theme.accent : Theme.line
        border.width: search.activeFocus ? 2 : 1

        TextInput {
            id: search

            objectName: "searchBox"
            x: 18
            width: parent.width - 60
            height: parent.height
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: Theme.textButton
            color: Theme.ink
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
            font.pixelSize: Theme.textButton
            color: Theme.fieldPlaceholder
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
            font.pixelSize: Theme.textTitle
            color: Theme.fieldClear

            onClicked: {
                root.controller.clearSearch();
                root.leaveSearch();
            }

            MouseArea {
                anchors.fill: parent
                onClicked: clearSearch.clicked()
            }
        }
    }

    Text {
        objectName: "boardTitle"
        x: root.searchable ? 420 : 24
        y: 68
        width: root.searchable ? 440 : 600
        height: 40
        horizontalAlignment: root.searchable ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: root.title
        textFormat: Text.PlainText
        font.pixelSize: Theme.textTitle
        font.bold: true
        color: Theme.boardTitle
    }

    KioskButton {
        objectName: "btnBack"
        x: root.width - width - 24
        y: 68
        visible: root.backShown
        text: "Back"
        onClicked: {
            root.leaveSearch();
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
            model: root.columns
            Text {
                required property var modelData
                x: modelData.x
                width: modelData.w
                horizontalAlignment: modelData.left ? Text.AlignLeft : Text.AlignHCenter
                text: modelData.text
                textFormat: Text.PlainText
                font.pixelSize: Theme.textTiny
                font.bold: true
                font.capitalization: Font.AllUppercase
                color: Theme.boardColumnHead
            }
        }
    }

    ListView {
        id: table

        // Whether the view stood at its top when rows came in above its first one.
        property bool wasAtTop: true

        function openRow(index) {
            if (root.tappedRowToTop)
                positionViewAtIndex(index, ListView.Beginning);
            root.controller.showDetailsAt(index);
        }

        objectName: "tableViewContent"
        y: 166
        width: root.width
        height: root.height - root.bottomInset - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.model
        currentIndex: -1
        delegate: root.row
        // A record arriving at the top shows when staff were looking at the top.
        Connections {
            target: table.model
            function onRowsAboutToBeInserted() { table.wasAtTop = table.atYBeginning }
            function onRowsInserted(parent, first) {
                if (first === 0 && table.wasAtTop)
                    table.positionViewAtBeginning();
            }
        }
    }

    // The detail over the dimmed board.
    Rectangle {
        objectName: "detailDimming"
        anchors.fill: parent
        color: Theme.dimming
        visible: !root.detailOverWindow && opacity > 0
        opacity: root.controller.detailShown ? Theme.dimmedOpacity : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.fadeMs } }

        MouseArea {
            anchors.fill: parent
        }
    }
    Item {
        parent: root.detailOverWindow ? root.overlayLayer() : root
        width: root.detailOverWindow ? 1024 : root.width
        height: root.detailOverWindow ? 768 : root.height
        visible: opacity > 0
        opacity: root.controller.detailShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.fadeMs } }

        // The detail fits itself into the board's area (its body scrolls when the area is short).
        ScreenLoader {
            anchors.fill: parent
            file: root.controller.detailFile
            screenController: root.controller.detail
        }
    }
}
