// The manager's status boards under one tab bar (above the main screen's bottom bar): the chosen board
// fills the area above it (its detail too), without its own Back button; the last tab, "Exit", closes the
// screen. Rules live in the ManagerStatusViewController.
import QtQuick
import ".."
import "../kit"

Item {
    id: root

    /// The ManagerStatusViewController.
    property QtObject controller: null
    readonly property real tabBarBottom: 678

    width: 1024
    height: 768

    Rectangle {
        anchors.fill: parent
        color: Theme.paperShade
    }

    // The board gets the area above the tab bar; the tab bar's Exit closes a board held here.
    ScreenLoader {
        id: board

        objectName: "managerBoard"
        width: root.width
        height: tabBar.y
        clip: true
        file: root.controller.boards.shownFile
        screenController: root.controller.boards.shownController
        onLoaded: {
            item.backShown = false;
            item.bottomInset = 0;
        }
    }

    Rectangle {
        id: tabBar

        objectName: "managerTabBar"
        y: root.tabBarBottom - height
        width: root.width
        height: 52
        color: Theme.ink

        Rectangle {
            width: parent.width
            height: 2
            color: Theme.accent
        }

        Row {
            anchors.fill: parent
            anchors.topMargin: 2

            Repeater {
                model: root.controller.tabTitles

                delegate: Rectangle {
                    id: tab

                    required property int index
                    required property string modelData
                    readonly property bool selected: index === root.controller.selectedTab

                    signal clicked()

                    objectName: "managerTab" + index
                    width: tabBar.width / root.controller.tabTitles.length
                    height: tabBar.height - 2
                    color: selected ? Theme.inkSoft : tap.pressed ? Theme.tabPressed : Theme.transparent
                    onClicked: root.controller.selectTab(index)

                    Rectangle {
                        visible: tab.selected
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 4
                        color: Theme.accent
                    }

                    Text {
                        anchors.centerIn: parent
                        text: tab.modelData
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.textButton
                        font.bold: tab.selected
                        color: tab.selected ? Theme.tabTextSelected : Theme.tabText
                    }

                    MouseArea {
                        id: tap

                        anchors.fill: parent
                        onClicked: tab.clicked()
                    }
                }
            }
        }
    }
}
