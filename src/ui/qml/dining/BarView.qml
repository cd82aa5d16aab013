// The bar and mini-bar screen: the menu's background and left shade, five category buttons, the carousel
// of the chosen category's items, Add to Cart, Check My Order and Home, the cart over it all and the item
// pop-up a tile opens. Rules live in the controller (a BarViewController).
import QtQuick
import Hallwise
import ".."
import "../kit"

Item {
    id: root

    /// The BarViewController.
    property QtObject controller: null

    function picture(name) { return bundleUrl + name }

    width: 1024
    height: 768

    Rectangle {
        anchors.fill: parent
        color: Theme.espresso
    }
    Image {
        objectName: "imgBackground"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: root.controller.backgroundImage
    }
    Image {
        objectName: "imageViewLeft"
        x: 0; y: 56
        width: 250; height: 620
        source: root.picture(root.controller.shadeImage)
    }

    // The five category buttons.
    Column {
        x: 28; y: 84
        spacing: 14

        Repeater {
            model: root.controller.categoryIcons

            ImageButton {
                required property int index
                required property string modelData

                objectName: "btnSubject" + index
                width: 190; height: 96
                source: root.picture(modelData)
                onClicked: root.controller.btnFoodTypeClick(100 + index)

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -4
                    color: "transparent"
                    radius: 10
                    border.color: Theme.goldLight
                    border.width: 3
                    visible: index === root.controller.currentFoodTypeIndex
                }
            }
        }
    }

    FlowCoverItem {
        objectName: "flowCoverViewFood"
        x: 266; y: 70
        width: 750; height: 540
        handle: root.controller.flowCover
        visible: opacity > 0
        opacity: root.controller.carouselShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.carouselFadeMs } }
    }
    BusySpinner {
        objectName: "activityViewCoverReload"
        x: 616; y: 320
        running: root.controller.coverReloading
    }

    Row {
        x: 390; y: 626
        spacing: 24

        KioskButton {
            objectName: "btnAdd2Cart"
            width: 190
            text: "Add to Cart"
            onClicked: root.controller.btnAdd2CartClick("1")
        }
        KioskButton {
            objectName: "btnCheckOrder"
            width: 230
            text: "Check My Order (" + root.controller.arrayOrder.count + ")"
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
