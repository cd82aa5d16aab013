// The in-room dining screen: the collapsible category panel on the left (its category buttons stay while
// the list is folded away), the carousel of the chosen category's items, the arrows that page through the
// three menus and the buttons that go to one of them directly, Add to Cart, Check Order and Home, and the
// cart over it all. Rules live in the controller.
import QtQuick
import Hallwise
import ".."
import "../kit"

Item {
    id: root

    /// The DiningViewController.
    property QtObject controller: null

    function picture(name) { return bundleUrl + name }

    width: 1024
    height: 768

    Image {
        anchors.fill: parent
        source: root.picture(root.controller.backgroundImage)
    }

    // The category panel: header, title, the five categories and the toggle that folds them away.
    Item {
        id: panel

        x: 14
        y: 70
        width: 248
        height: 454
        opacity: root.controller.menuShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.menuFadeMs } }

        Image {
            id: head

            width: 248
            height: 56
            source: root.picture(root.controller.ivBarHead)
        }
        Text {
            objectName: "lblMenuTitle"
            anchors.fill: head
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.controller.lblMenuTitle
            textFormat: Text.PlainText
            font.pixelSize: Theme.textSubtitle
            font.bold: true
            color: Theme.onDarkCream
        }
        Rectangle {
            id: menuTop

            y: head.height
            width: 248
            height: root.controller.menuExpanded ? 342 : 0
            clip: true
            radius: 6
            color: Theme.paperLight
            Behavior on height { NumberAnimation { duration: 500 } }

            ListView {
                id: categoryList

                objectName: "tvLeftMenu"
                anchors.fill: parent
                interactive: false
                model: root.controller.categories
                currentIndex: root.controller.currentFoodTypeIndex
                delegate: Rectangle {
                    objectName: "category" + index
                    width: 248
                    height: 68
                    color: index === root.controller.currentFoodTypeIndex ? Theme.highlight : "transparent"

                    Image {
                        x: 3; y: 3
                        width: 82; height: 62
                        source: root.picture(modelData.image)
                    }
                    Text {
                        x: 92; y: 17
                        width: 150; height: 33
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.textLabel
                        font.bold: true
                        color: Theme.inkDeep
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.controller.tableViewDidSelectRow(index)
                    }
                }
            }
        }
        KioskButton {
            objectName: "btnHideMenu"
            y: menuTop.y + menuTop.height + 6
            width: 248
            height: 44
            text: root.controller.menuExpanded ? "\u25B2  Categories" : "\u25BC  Categories"
            onClicked: root.controller.btnHideMenuBarPressed()
        }
    }

    // The category buttons, shown while the list is folded away.
    Column {
        x: panel.x + 83
        y: panel.y + 56 + 56
        spacing: 6
        visible: opacity > 0
        opacity: root.controller.menuExpanded || !root.controller.menuShown ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 500 } }

        Repeater {
            model: root.controller.categories

            ImageButton {
                required property int index
                required property var modelData

                objectName: "btnFood" + index
                accessibleName: modelData.name
                width: 82; height: 62
                source: root.picture(modelData.image)
                onClicked: root.controller.btnFoodTypeClick(100 + index)
            }
        }
    }

    // Menu paging arrows.
    KioskButton {
        objectName: "btnMenuLeft"
        x: 14; y: 600
        width: 116
        text: "\u25C0 Menu"
        enabled: root.controller.btnMenuLeftEnabled
        opacity: enabled ? 1.0 : 0.2
        onClicked: root.controller.menuLeft()
    }
    KioskButton {
        objectName: "btnMenuRight"
        x: 146; y: 600
        width: 116
        text: "Menu \u25B6"
        enabled: root.controller.btnMenuRightEnabled
        opacity: enabled ? 1.0 : 0.2
        onClicked: root.controller.menuRight()
    }

    // The direct switches to each menu.
    Row {
        x: 14; y: 548
        spacing: 7

        Repeater {
            model: [
                { name: "btnDiningMenu", text: "Dining", open: () => root.controller.changeToDiningMenu() },
                { name: "btnBarMenu", text: "Bar", open: () => root.controller.changeToBarMenu() },
                { name: "btnMiniBarMenu", text: "Mini Bar", open: () => root.controller.changeToMiniBarMenu() }
            ]

            KioskButton {
                required property int index
                required property var modelData

                objectName: modelData.name
                width: 78
                fontSize: Theme.textCaption
                text: modelData.text
                opacity: root.controller.menuIndex === index ? 0.6 : 1.0
                onClicked: modelData.open()
            }
        }
    }

    FlowCoverItem {
        objectName: "flowCoverViewFood"
        x: 276; y: 70
        width: 740; height: 540
        handle: root.controller.flowCover
        visible: opacity > 0
        opacity: root.controller.carouselShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.carouselFadeMs } }
    }
    BusySpinner {
        objectName: "activityViewCoverReload"
        x: 626; y: 320
        running: root.controller.coverReloading
    }

    Row {
        x: 430; y: 626
        spacing: 24

        KioskButton {
            objectName: "btnAdd2Cart"
            width: 190
            text: "Add to Cart"
            onClicked: root.controller.btnAdd2CartClick("1")
        }
        KioskButton {
            objectName: "btnCheckOrder"
            width: 190
            text: "Check Order (" + root.controller.arrayOrder.count + ")"
            onClicked: root.controller.btnCheckOrderClick()
        }
        KioskButton {
            objectName: "btnHome"
            width: 120
            text: "Home"
            onClicked: root.controller.btnHomeClick()
        }
    }

    OrderView {
        objectName: "orderView"
        anchors.fill: parent
        controller: root.controller.orderViewController
        visible: opacity > 0
        opacity: root.controller.orderViewShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }
    }
}
