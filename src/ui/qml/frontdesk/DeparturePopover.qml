// The departures found as the guest types, on an ivory card whose arrow points left at the form. A touch
// outside the card closes it and goes on to what lies under it; a row hands its guest to the controller.
// Rows come from the GDListController.
import QtQuick
import "../kit"

Item {
    id: popover

    /// The CheckOutViewController.
    property QtObject controller: null
    readonly property QtObject results: controller.gdlistController
    readonly property rect anchorRect: controller.gdlistPopoverAnchor

    anchors.fill: parent
    visible: controller.gdlistPopoverShown && results !== null

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            popover.controller.dismissGDListPopover();
            mouse.accepted = false;
        }
    }

    Rectangle {
        id: card

        objectName: "gdlistPopover"
        readonly property real arrowY: popover.anchorRect.y + popover.anchorRect.height / 2

        x: popover.anchorRect.x + 16
        y: Math.max(popover.anchorRect.y + 4, Math.min(popover.height - 90 - height - 8, arrowY - height / 2))
        width: popover.results ? popover.results.contentSize.width : 0
        height: popover.results ? popover.results.contentSize.height : 0
        radius: 10
        color: Theme.paper
        border.color: Theme.accent
        border.width: 2

        // The arrow, pointing left at the form.
        Rectangle {
            width: 22
            height: 22
            rotation: 45
            x: -width / 2
            y: card.arrowY - card.y - height / 2
            color: Theme.paper
            border.color: Theme.accent
            border.width: 2
            z: -1
        }
        MouseArea {
            anchors.fill: parent
        }

        ListView {
            objectName: "gdlistTable"
            anchors.fill: parent
            anchors.margins: 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: popover.results
            delegate: Item {
                id: row

                required property int index
                required property string roomNumber
                required property string lastName
                required property string departureDate
                required property bool checkedOut
                required property bool noMatch

                objectName: "gdlistRow" + index
                width: ListView.view.width
                height: popover.results.rowHeight

                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: tap.pressed && !row.noMatch ? (row.checkedOut ? Theme.rowPressedMuted : Theme.rowPressed) : "transparent"
                }
                Text {
                    visible: row.noMatch
                    anchors.centerIn: parent
                    text: row.lastName
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.textButton
                    color: Theme.inkSoft
                }
                Column {
                    visible: !row.noMatch
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Repeater {
                        model: [ { caption: popover.results.roomCaption, value: row.roomNumber },
                                 { caption: popover.results.nameCaption, value: row.lastName },
                                 { caption: popover.results.dateCaption, value: row.departureDate } ]
                        Row {
                            required property var modelData

                            Text {
                                width: 62
                                text: parent.modelData.caption
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.textBody
                                color: Theme.inkSoft
                            }
                            Text {
                                width: row.width - 90
                                elide: Text.ElideRight
                                text: parent.modelData.value
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.textBody
                                font.bold: true
                                color: Theme.ink
                            }
                        }
                    }
                }
                Rectangle {
                    y: row.height - 1
                    width: row.width
                    height: 1
                    color: Theme.lineSoft
                }
                MouseArea {
                    id: tap

                    objectName: "gdlistRowTap"
                    anchors.fill: parent
                    enabled: !row.noMatch
                    onClicked: popover.results.didSelectRow(row.index)
                }
            }
        }
    }
}
