// The frame of a detail over its board: a card centred in the space the board gives it between the main
// screen's top and bottom bars, the title on top,
// the body under it and the button row at the foot. The card takes `cardWidth` × `cardHeight` when there is
// room and shrinks to the space otherwise: the body then scrolls, while the title and the buttons stay
// whole. While the keyboard is up the card rises just as far as the focused field needs to show above it;
// `editor` (the detail's controller) may ask for editing to end. A touch beside the inputs ends their
// editing; while `waiting` the cover and the spinner take every touch.
import QtQuick

Item {
    id: panel

    property string title
    property real cardWidth
    property real cardHeight
    /// The controller whose `endEditingRequested` ends editing in the card; may be null.
    property QtObject editor: null
    property bool waiting: false
    /// The body's items, laid out from the body's top left.
    default property alias body: bodyContent.data
    /// The buttons of the foot, in a row.
    property alias buttons: buttonRow.data

    function endEditing() {
        Keyboard.endEditing(panel);
    }

    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
        onClicked: panel.endEditing()
    }

    KeyboardAware {
        content: card
        editor: panel.editor
    }

    Rectangle {
        id: card

        objectName: "detailCard"
        readonly property real areaTop: Theme.topBarHeight + Theme.gapSmall
        // A board's area starts at the window's top; where it reaches the main screen's bottom bar, the
        // card stops above the bar.
        readonly property real areaBottom: Math.min(panel.height, panel.Window.height - Theme.bottomBarHeight)
                                           - Theme.gapSmall

        width: Math.min(panel.cardWidth, panel.width - 2 * Theme.gapSmall)
        height: Math.min(panel.cardHeight, areaBottom - areaTop)
        x: (panel.width - width) / 2
        y: areaTop + (areaBottom - areaTop - height) / 2
        radius: Theme.cardRadius
        color: Theme.paper
        border.color: Theme.accent
        border.width: Theme.cardBorder

        MouseArea {
            anchors.fill: parent
            onClicked: panel.endEditing()
        }

        Text {
            id: titleText

            objectName: "detailTitle"
            x: Theme.gap
            y: Theme.gap
            width: card.width - 2 * Theme.gap
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: panel.title
            textFormat: Text.PlainText
            font.pixelSize: Theme.textTitle
            font.bold: true
            color: Theme.ink
        }

        Flickable {
            id: scroll

            objectName: "detailBody"
            x: Theme.gap
            y: titleText.y + titleText.height + Theme.gap
            width: card.width - 2 * Theme.gap
            height: buttonRow.y - Theme.gap - y
            contentWidth: width
            contentHeight: bodyContent.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Item {
                id: bodyContent

                width: scroll.width
                height: Math.max(scroll.height, childrenRect.y + childrenRect.height)
            }
        }

        Row {
            id: buttonRow

            objectName: "detailButtons"
            y: card.height - height - Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
        }
    }

    // Nothing takes a touch while an exchange is out.
    Rectangle {
        objectName: "detailWaiting"
        anchors.fill: parent
        visible: panel.waiting
        color: Theme.detailWaitingCover

        MouseArea {
            anchors.fill: parent
        }
        Image {
            anchors.centerIn: parent
            source: bundleUrl + "spinner.png"

            RotationAnimation on rotation {
                running: panel.waiting
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
            }
        }
    }
}
