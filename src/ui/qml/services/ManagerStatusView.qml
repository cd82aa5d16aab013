// The manager's status boards under one tab bar (above the main screen's bottom bar): the chosen board
// fills the screen above it, without its own Back button; the last tab, "Exit", closes the screen. Rules
// live in the ManagerStatusViewController.
import QtQuick
import ".."

Item {
    id: root

    /// The ManagerStatusViewController.
    property QtObject controller: null
    readonly property real tabBarBottom: 678

    // The board's own Back button closes a board held here; the tab bar's Exit does.
    function hideBackButton(item) {
        if (item === null)
            return;
        if (item.objectName === "btnBack") {
            item.visible = false;
            return;
        }
        for (let index = 0; index < item.children.length; ++index)
            hideBackButton(item.children[index]);
    }

    width: 1024
    height: 768

    Rectangle {
        anchors.fill: parent
        color: "#f3ecdc"
    }

    Item {
        width: root.width
        height: tabBar.y
        clip: true

        ScreenLoader {
            id: board

            objectName: "managerBoard"
            width: root.width
            height: tabBar.y
            file: root.controller.boards.shownFile
            screenController: root.controller.boards.shownController
            onLoaded: root.hideBackButton(item)
        }
    }

    Rectangle {
        id: tabBar

        objectName: "managerTabBar"
        y: root.tabBarBottom - height
        width: root.width
        height: 52
        color: "#3c2a21"

        Rectangle {
            width: parent.width
            height: 2
            color: "#c9a24a"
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
                    color: selected ? "#5a4330" : tap.pressed ? "#4a372b" : "transparent"
                    onClicked: root.controller.selectTab(index)

                    Rectangle {
                        visible: tab.selected
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 4
                        color: "#c9a24a"
                    }

                    Text {
                        anchors.centerIn: parent
                        text: tab.modelData
                        textFormat: Text.PlainText
                        font.pixelSize: 17
                        font.bold: tab.selected
                        color: tab.selected ? "#f6e7b8" : "#d9c9a6"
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
