// The main screen: opening graphics, bars, left bar and top menu, sub-menu table, carousel, staff icons and
// the screens hosted over it. Every rule lives in the controller; this file lays out and animates.
import QtQuick
import Hallwise 1.0
import "kit"

Item {
    id: root

    required property QtObject controller
    readonly property var host: controller.featureHost
    readonly property var bars: controller.bars
    readonly property var carouselState: controller.carousel
    readonly property var swipeMenu: controller.swipeMenu
    readonly property var popViewSlot: controller.popView
    readonly property var modes: controller.frontDeskModes

    width: 1024
    height: 768
    clip: true

    function picture(name) { return bundleUrl + name }

    // Background and opening graphics.
    Image {
        anchors.fill: parent
        source: picture("main-bg.png")
    }

    Item {
        id: opening
        anchors.fill: parent
        visible: !bars.openingGraphicsReleased
        opacity: bars.openingGraphicsShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: bars.slideMs } }

        Image {
            x: 341; y: 48
            source: picture("welcome.png")
            opacity: bars.welcomeShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: bars.welcomeFadeMs } }
        }
        Image {
            x: 438; y: 30
            source: picture("hotelname_20.png")
            opacity: bars.hotelNameShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: bars.hotelNameFadeMs } }
        }
        Image {
            x: (root.width - width) / 2; y: 330
            source: picture("product-title.png")
            opacity: bars.productTitleShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: bars.productTitleFadeMs } }
        }
    }

    // The carousel, beneath the menu so that side tiles never cover its entries.
    FlowCoverItem {
        id: carousel
        objectName: "carousel"
        x: 330; y: 70
        width: 694; height: 600
        handle: carouselState.flowCover
        visible: opacity > 0
        opacity: carouselState.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: carouselState.fadeMs } }
    }

    // Home and phone buttons.
    ImageButton {
        x: 25; y: 50
        source: picture("btn-home.png")
        opacity: bars.homePhoneAlpha
        enabled: opacity > 0
        onClicked: controller.homeBtnClick()
    }
    ImageButton {
        objectName: "btnPhone"
        accessibleName: "Phone numbers"
        x: 930; y: 50
        source: picture("btn-phone.png")
        opacity: bars.homePhoneAlpha
        enabled: opacity > 0
        onClicked: controller.phoneBtnClick()
    }

    // Left bar, top menu entries and the sliding-menu button.
    Column {
        id: leftBar
        y: 185
        x: bars.leftBarShown ? 0 : -width
        Behavior on x { NumberAnimation { duration: bars.slideMs; easing.type: Easing.OutCubic } }

        Repeater {
            model: [ "1-blue.png", "2-olive.png", "3-green.png", "4-grass.png", "5-yellow.png",
                     "6-lightred.png", "7-red.png", "8-pink.png" ]
            ImageButton {
                required property int index
                required property string modelData
                objectName: "leftBarButton" + index
                source: picture(modelData)
                onClicked: controller.navBtnClick(100 + index)
            }
        }
        ImageButton {
            objectName: "slidingMenuButton"
            source: picture("btn-slidingmenu.png")
            onClicked: controller.slideBtnClick()
        }
    }

    Image {
        id: fullEntry
        visible: false
        source: picture("1-sub-blue.png")
    }

    // The entries keep their places beside their left bar buttons while they shrink to width 0 (a
    // Column would close the gaps).
    Item {
        id: topMenu
        x: leftBar.x + leftBar.width
        y: 185

        Repeater {
            id: entries
            model: controller.menuEntries
            readonly property var pictures: [ "1-sub-blue.png", "2-sub-olive.png", "3-sub-green.png",
                "4-sub-grass.png", "5-sub-yellow.png", "6-sub-lightred.png", "7-sub-red.png", "8-sub-pink.png" ]
            Item {
                id: entry
                required property int index
                required property string title
                required property bool open
                required property bool labelBlack
                objectName: "topMenuEntry" + index
                y: index * fullEntry.implicitHeight
                height: entryPicture.implicitHeight
                width: open ? entryPicture.implicitWidth : 0
                clip: true
                Behavior on width { NumberAnimation { duration: controller.entryResizeMs; easing.type: Easing.InOutQuad } }

                Image { id: entryPicture; source: picture(entries.pictures[entry.index]) }
                Text {
                    x: 13; y: 1
                    width: entryPicture.implicitWidth - 24
                    height: entryPicture.implicitHeight
                    text: entry.title
                    textFormat: Text.PlainText
                    color: Theme.menuLabelShadow
                    font.pixelSize: Theme.textLabel; font.bold: true
                    horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
                }
                Text {
                    x: 12
                    width: entryPicture.implicitWidth - 24
                    height: entryPicture.implicitHeight
                    text: entry.title
                    textFormat: Text.PlainText
                    color: entry.labelBlack ? Theme.menuLabelStrong : Theme.menuLabel
                    font.pixelSize: Theme.textLabel; font.bold: true
                    horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: controller.navBtnClick(200 + entry.index)
                }
            }
        }
    }

    // Sub-menu table over the column of top menu entries.
    ListView {
        id: subMenuTable
        objectName: "subMenuTable"
        readonly property rect frame: {
            const rects = []
            for (let i = 0; i < 8; ++i)
                rects.push(Qt.rect(topMenu.x, topMenu.y + i * fullEntry.implicitHeight,
                                   fullEntry.implicitWidth, fullEntry.implicitHeight))
            return controller.subMenuTableRect(rects, Math.max(controller.showIndex, 0), count)
        }
        x: frame.x; y: frame.y; width: frame.width; height: frame.height
        visible: opacity > 0
        opacity: 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: controller.subMenuTitles
        delegate: Item {
            id: row
            required property int index
            required property string modelData
            readonly property bool highlighted: index === controller.flowShowIndex
            width: subMenuTable.width
            height: controller.subMenuRowHeight
            Image { anchors.fill: parent; source: picture("nav-sub.png") }
            Rectangle {
                // The selected row's rounded background.
                visible: row.highlighted
                x: 3; y: 6; width: parent.width - 6; height: parent.height - 11
                radius: Theme.radiusLarge
                color: Theme.selection
                border.color: Theme.selectionBorder
            }
            Image { anchors.bottom: parent.bottom; width: parent.width; source: picture("dotted-line.png") }
            Text {
                anchors.fill: parent
                anchors.leftMargin: 14; anchors.rightMargin: 10
                text: row.modelData
                textFormat: Text.PlainText
                color: row.highlighted ? Theme.menuLabelStrong : Theme.menuLabelShadow
                font.pixelSize: Theme.textCaption; font.bold: true
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            MouseArea {
                anchors.fill: parent
                onClicked: controller.tableViewSubMenuDidSelectRow(row.index)
            }
        }
        Connections {
            target: controller
            function onSubMenuScrollRequested(row, animated) {
                if (row < 0 || row >= subMenuTable.count)
                    return
                if (animated) {
                    scrollAnimation.from = subMenuTable.contentY
                    subMenuTable.positionViewAtIndex(row, ListView.Beginning)
                    scrollAnimation.to = subMenuTable.contentY
                    scrollAnimation.restart()
                } else {
                    subMenuTable.positionViewAtIndex(row, ListView.Beginning)
                }
            }
        }
        NumberAnimation { id: scrollAnimation; target: subMenuTable; property: "contentY"; duration: 300 }
        // Each showing of a sub-menu fades the table in from alpha 0; hiding it is immediate.
        NumberAnimation {
            id: subMenuFadeIn
            target: subMenuTable; property: "opacity"; from: 0; to: 1
            duration: controller.subMenuFadeInMs
        }
        Connections {
            target: controller
            function onSubMenuTableShown() {
                subMenuFadeIn.restart()
            }
            function onSubMenuChanged() {
                if (!controller.subMenuShown) {
                    subMenuFadeIn.stop()
                    subMenuTable.opacity = 0
                }
            }
        }
    }

    ImageButton {
        objectName: "roomUpgradeButton"
        x: 512 - width / 2 + 20; y: 610
        source: picture("btn-Roomupgrade.png")
        visible: opacity > 0
        opacity: controller.roomUpgradeShown ? (controller.roomUpgradeAvailable ? 1 : 0.45) : 0
        Behavior on opacity { NumberAnimation { duration: controller.roomUpgradeFadeMs } }
        onClicked: controller.roomUpgradeActionBtnClick()
    }

    // The hosted feature screen and the swipe menu screen, under the bars; the one opened last on top.
    Item {
        anchors.fill: parent

        ScreenLoader {
            objectName: "featureScreenLayer"
            anchors.fill: parent
            z: swipeMenu.onTop ? 0 : 1
            file: host.interfaceFile
            screenController: host.controller
            // The main screen's bar and menu beneath never answer a touch on the screen.
            holdsTouches: true
            opacity: host.shown ? 1 : host.startAlpha
            Behavior on opacity { NumberAnimation { duration: host.fadeMs } }
        }

        ScreenLoader {
            objectName: "hallwiseScreenLayer"
            anchors.fill: parent
            z: swipeMenu.onTop ? 1 : 0
            file: "HallwiseViewController"
            screenController: swipeMenu.controller
            opacity: swipeMenu.shown ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: swipeMenu.fadeMs } }
        }
    }

    // Top bar with the title, filled with the gold pattern.
    Image {
        id: topBar
        objectName: "topBar"
        width: root.width
        source: picture("home-topbar-brown_gold-trim.png")
        y: bars.topBarShown ? 0 : -height
        Behavior on y { id: topBarSlide; NumberAnimation { duration: bars.slideMs } }

        PatternText {
            objectName: "lblTopBar"
            x: 225; y: 2; width: 590; height: 51
            text: bars.lblTopBar
            pattern: picture("home-topbar-brown_txt_background.png")
            font.family: "Copperplate Gothic Bold"
            font.pixelSize: Theme.textTopBar
            font.bold: true
        }
        SequentialAnimation {
            id: bounce
            NumberAnimation { target: topBar; property: "y"; to: -topBar.height; duration: bars.slideMs / 2 }
            NumberAnimation { target: topBar; property: "y"; to: 0; duration: bars.slideMs / 2 }
        }
        Connections {
            target: bars
            function onTopBarBounced() { if (bars.topBarShown) bounce.restart() }
        }
    }

    // Bottom bar: logo, check-in/out mode panel and staff icons.
    Image {
        id: bottomBar
        objectName: "bottomBar"
        width: root.width
        source: picture("vuro-btmbar.png")
        y: bars.bottomBarShown ? root.height - height : root.height
        Behavior on y { NumberAnimation { duration: bars.slideMs; easing.type: Easing.OutCubic } }

        Image { id: bottomBarSize; visible: false; source: picture("home-bottombar.png") }

        ImageButton {
            objectName: "logoButton"
            source: picture(logoName)
            x: 1024 - width - 40
            y: bottomBar.height / 2 - 1 - height / 2
            opacity: bars.logoAlpha
            onClicked: controller.vantorelBtnClick()
        }

        Row {
            x: 30
            spacing: 20
            height: bottomBar.height
            visible: opacity > 0
            opacity: modes.shown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: bars.slideMs } }
            Repeater {
                model: [ { tag: 9283, text: "Group Check In" }, { tag: 9383, text: "Check In" },
                         { tag: 9483, text: "Check Out" } ]
                Item {
                    required property var modelData
                    readonly property bool selected: modes.selectedTag === modelData.tag
                    width: modeIcon.implicitWidth
                    height: bottomBar.height
                    ImageButton {
                        id: modeIcon
                        y: 6
                        source: picture(parent.selected ? "icon-checkin-on.png" : "icon-checkin-off.png")
                        enabled: !parent.selected
                        onClicked: modes.press(parent.modelData.tag)
                    }
                    Text {
                        anchors.top: modeIcon.bottom
                        anchors.horizontalCenter: modeIcon.horizontalCenter
                        text: parent.modelData.text
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.textMini
                        color: Theme.modeCaption
                    }
                }
            }
        }

        Repeater {
            model: controller.staffIcons
            ImageButton {
                required property int index
                required property string picture
                required property int centreX
                required property bool shown
                required property bool available
                objectName: "staffIcon" + index
                source: root.picture(picture)
                x: centreX - width / 2
                y: bottomBarSize.implicitHeight / 2 - height / 2
                visible: opacity > 0
                opacity: shown ? (available ? 1 : 0.35) : 0
                enabled: shown && available
                Behavior on opacity { NumberAnimation { duration: controller.staffIconFadeMs } }
                onClicked: controller.staffIconClick(index)
            }
        }
    }

    // The content page viewer over a dimming view.
    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
        visible: opacity > 0
        opacity: popViewSlot.shown ? 0.7 : 0
        Behavior on opacity { NumberAnimation { duration: popViewSlot.fadeMs } }
        MouseArea { anchors.fill: parent }
    }
    ScreenLoader {
        id: popView
        anchors.centerIn: parent
        file: "PopView"
        screenController: popViewSlot.controller
        visible: opacity > 0
        opacity: popViewSlot.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: popViewSlot.fadeMs } }
    }

    // The internal portal, presented modally with a cross-dissolve.
    ScreenLoader {
        anchors.fill: parent
        file: "InternalPortalViewController"
        screenController: controller.internalPortalController
        visible: opacity > 0
        opacity: controller.internalPortalShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: popViewSlot.fadeMs } }
    }

    // While the busy view holds the screen, no touch reaches it.
    MouseArea {
        anchors.fill: parent
        visible: !controller.userInteractionEnabled
    }
}
