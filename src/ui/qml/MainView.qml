// The main screen: opening graphics, bars, left bar and top menu, sub-menu table, carousel, staff icons and
// the screens hosted over it. Every rule lives in the controller; this file lays out and animates.
import QtQuick
import Hallwise 1.0

Item {
    id: root

    required property QtObject controller
    readonly property var host: controller.featureHost
    readonly property color darkGrey: "#3a3430"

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
        visible: !controller.openingGraphicsReleased
        opacity: controller.openingGraphicsShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: controller.barSlideMs } }

        Image {
            x: 341; y: 48
            source: picture("welcome.png")
            opacity: controller.welcomeShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: controller.welcomeFadeMs } }
        }
        Image {
            x: 438; y: 30
            source: picture("hotelname_20.png")
            opacity: controller.hotelNameShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: controller.hotelNameFadeMs } }
        }
        Image {
            x: (root.width - width) / 2; y: 330
            source: picture("product-title.png")
            opacity: controller.productTitleShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: controller.productTitleFadeMs } }
        }
    }

    // The carousel, beneath the menu so that side tiles never cover its entries.
    FlowCoverItem {
        id: carousel
        objectName: "carousel"
        x: 330; y: 70
        width: 694; height: 600
        handle: controller.flowCover
        visible: opacity > 0
        opacity: controller.carouselShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: controller.carouselFadeMs } }
    }

    // Home and phone buttons.
    ImageButton {
        x: 25; y: 50
        source: picture("btn-home.png")
        opacity: controller.homePhoneAlpha
        enabled: opacity > 0
        onClicked: controller.homeBtnClick()
    }
    ImageButton {
        objectName: "btnPhone"
        accessibleName: "Phone numbers"
        x: 930; y: 50
        source: picture("btn-phone.png")
        opacity: controller.homePhoneAlpha
        enabled: opacity > 0
        onClicked: controller.phoneBtnClick()
    }

    // Left bar, top menu entries and the sliding-menu button.
    Column {
        id: leftBar
        y: 185
        x: controller.leftBarShown ? 0 : -width
        Behavior on x { NumberAnimation { duration: controller.barSlideMs; easing.type: Easing.OutCubic } }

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
            model: [ "1-sub-blue.png", "2-sub-olive.png", "3-sub-green.png", "4-sub-grass.png",
                     "5-sub-yellow.png", "6-sub-lightred.png", "7-sub-red.png", "8-sub-pink.png" ]
            Item {
                id: entry
                required property int index
                required property string modelData
                readonly property bool black: controller.entryLabelBlack[index] === true
                objectName: "topMenuEntry" + index
                y: index * fullEntry.implicitHeight
                height: entryPicture.implicitHeight
                width: controller.entryOpen[index] === true ? entryPicture.implicitWidth : 0
                clip: true
                Behavior on width { NumberAnimation { duration: controller.entryResizeMs; easing.type: Easing.InOutQuad } }

                Image { id: entryPicture; source: picture(entry.modelData) }
                Text {
                    x: 13; y: 1
                    width: entryPicture.implicitWidth - 24
                    height: entryPicture.implicitHeight
                    text: controller.entryTitles[entry.index] ?? ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 18; font.bold: true
                    horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
                }
                Text {
                    x: 12
                    width: entryPicture.implicitWidth - 24
                    height: entryPicture.implicitHeight
                    text: controller.entryTitles[entry.index] ?? ""
                    textFormat: Text.PlainText
                    color: entry.black ? "black" : root.darkGrey
                    font.pixelSize: 18; font.bold: true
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
                radius: 10
                color: "#2f6fd6"
                border.color: "#1b3f7a"
            }
            Image { anchors.bottom: parent.bottom; width: parent.width; source: picture("dotted-line.png") }
            Text {
                anchors.fill: parent
                anchors.leftMargin: 14; anchors.rightMargin: 10
                text: row.modelData
                textFormat: Text.PlainText
                color: row.highlighted ? "black" : "white"
                font.pixelSize: 15; font.bold: true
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
            z: controller.hallwiseScreenOnTop ? 0 : 1
            file: host.interfaceFile
            screenController: host.controller
            opacity: host.shown ? 1 : host.startAlpha
            Behavior on opacity { NumberAnimation { duration: host.fadeMs } }
        }

        ScreenLoader {
            objectName: "hallwiseScreenLayer"
            anchors.fill: parent
            z: controller.hallwiseScreenOnTop ? 1 : 0
            file: "HallwiseViewController"
            screenController: controller.hallwiseController
            opacity: controller.hallwiseScreenShown ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: controller.hallwiseFadeMs } }
        }
    }

    // Top bar with the title, filled with the gold pattern.
    Image {
        id: topBar
        objectName: "topBar"
        width: root.width
        source: picture("home-topbar-brown_gold-trim.png")
        y: controller.topBarShown ? 0 : -height
        Behavior on y { id: topBarSlide; NumberAnimation { duration: controller.barSlideMs } }

        PatternText {
            objectName: "lblTopBar"
            x: 225; y: 2; width: 590; height: 51
            text: controller.lblTopBar
            pattern: picture("home-topbar-brown_txt_background.png")
            font.family: "Copperplate Gothic Bold"
            font.pixelSize: 32
            font.bold: true
        }
        SequentialAnimation {
            id: bounce
            NumberAnimation { target: topBar; property: "y"; to: -topBar.height; duration: controller.barSlideMs / 2 }
            NumberAnimation { target: topBar; property: "y"; to: 0; duration: controller.barSlideMs / 2 }
        }
        Connections {
            target: controller
            function onTopBarBounced() { if (controller.topBarShown) bounce.restart() }
        }
    }

    // Bottom bar: logo, check-in/out mode panel and staff icons.
    Image {
        id: bottomBar
        objectName: "bottomBar"
        width: root.width
        source: picture("vuro-btmbar.png")
        y: controller.bottomBarShown ? root.height - height : root.height
        Behavior on y { NumberAnimation { duration: controller.barSlideMs; easing.type: Easing.OutCubic } }

        Image { id: bottomBarSize; visible: false; source: picture("home-bottombar.png") }

        ImageButton {
            objectName: "logoButton"
            source: picture(logoName)
            x: 1024 - width - 40
            y: bottomBar.height / 2 - 1 - height / 2
            opacity: controller.logoAlpha
            onClicked: controller.vantorelBtnClick()
        }

        Row {
            x: 30
            spacing: 20
            height: bottomBar.height
            visible: opacity > 0
            opacity: controller.checkInOutPanelShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: controller.barSlideMs } }
            Repeater {
                model: [ { tag: 9283, text: "Group Check In" }, { tag: 9383, text: "Check In" },
                         { tag: 9483, text: "Check Out" } ]
                Item {
                    required property var modelData
                    readonly property bool selected: controller.checkInOutSelectedTag === modelData.tag
                    width: modeIcon.implicitWidth
                    height: bottomBar.height
                    ImageButton {
                        id: modeIcon
                        y: 6
                        source: picture(parent.selected ? "icon-checkin-on.png" : "icon-checkin-off.png")
                        enabled: !parent.selected
                        onClicked: controller.btnCheckInOutPressed(parent.modelData.tag)
                    }
                    Text {
                        anchors.top: modeIcon.bottom
                        anchors.horizontalCenter: modeIcon.horizontalCenter
                        text: parent.modelData.text
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Qt.rgba(0.749, 0.533, 0.353, 1)
                    }
                }
            }
        }

        Repeater {
            model: controller.staffIconPictures
            ImageButton {
                required property int index
                required property string modelData
                readonly property bool shown: controller.staffIconShown[index] === true
                readonly property bool available: controller.staffIconEnabled[index] === true
                objectName: "staffIcon" + index
                source: picture(modelData)
                x: controller.staffIconCentres[index] - width / 2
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
        color: "black"
        visible: opacity > 0
        opacity: controller.popViewShown ? 0.7 : 0
        Behavior on opacity { NumberAnimation { duration: controller.popViewFadeMs } }
        MouseArea { anchors.fill: parent }
    }
    ScreenLoader {
        id: popView
        anchors.centerIn: parent
        file: "PopView"
        screenController: controller.popViewController
        visible: opacity > 0
        opacity: controller.popViewShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: controller.popViewFadeMs } }
    }

    // The internal portal, presented modally with a cross-dissolve.
    ScreenLoader {
        anchors.fill: parent
        file: "InternalPortalViewController"
        screenController: controller.internalPortalController
        visible: opacity > 0
        opacity: controller.internalPortalShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: controller.popViewFadeMs } }
    }

    // While the busy view holds the screen, no touch reaches it.
    MouseArea {
        anchors.fill: parent
        visible: !controller.userInteractionEnabled
    }
}
