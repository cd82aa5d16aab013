// The item detail pop-up of the dining and bar screens: the general face (picture, title, price, the
// quantity picker and the order buttons) flips to the details face (the item's page under three tabs with
// their marker, zoom and print); the large view shows the page over the whole pop-up. Rules live in the
// controller (a BarPopViewController).
import QtQuick
import ".."
import "../kit"

Item {
    id: root

    property QtObject controller: null
    readonly property color ink: Theme.ink
    readonly property color gold: Theme.gold

    function picture(name) { return bundleUrl + name }

    width: 960
    height: 700

    Image {
        anchors.fill: parent
        source: root.picture("popview-bg.png")
    }

    // Touches that miss the controls stay in the pop-up.
    MouseArea {
        anchors.fill: parent
        onClicked: root.controller.dismissPicker()
    }

    Text {
        objectName: "labelTitle"
        x: 48; y: 22
        width: 640; height: 40
        text: root.controller.labelTitle
        textFormat: Text.PlainText
        color: root.ink
        font.pixelSize: Theme.textLarge
        font.bold: true
        elide: Text.ElideRight
    }
    Text {
        objectName: "labelPrice"
        x: 48; y: 60
        text: root.controller.labelPrice
        textFormat: Text.PlainText
        color: Theme.barBrown
        font.pixelSize: Theme.textSubtitle
    }

    ImageButton {
        objectName: "btnPopClose"
        x: root.width - width - 34
        y: 22
        source: root.picture("btn-close.png")
        onClicked: root.controller.btnCloseClick()
    }

    Flipable {
        id: faces

        x: 40; y: 100
        width: root.width - 80
        height: 570

        transform: Rotation {
            id: turn

            origin.x: faces.width / 2
            origin.y: faces.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: root.controller.detailsShown ? 180 : 0
            Behavior on angle { NumberAnimation { duration: root.controller.flipMs } }
        }

        // The general face: picture, quantity and order buttons.
        front: Item {
            anchors.fill: parent
            enabled: !root.controller.detailsShown

            Rectangle {
                id: frame

                width: 500; height: 370
                radius: 16
                color: Theme.paperTint
                border.color: root.gold
                border.width: 3

                Image {
                    objectName: "imgImage"
                    anchors.fill: parent
                    anchors.margins: 12
                    fillMode: Image.PreserveAspectFit
                    source: root.controller.imgImage
                }
            }

            Column {
                x: frame.width + 40
                y: 10
                spacing: 18

                Text {
                    text: "Quantity"
                    textFormat: Text.PlainText
                    color: root.ink
                    font.pixelSize: Theme.textHeading
                    font.bold: true
                }
                KioskButton {
                    id: btnQty

                    objectName: "btnQty"
                    width: 120
                    height: 48
                    text: root.controller.intQty
                    fontSize: Theme.textSubtitle
                    onClicked: root.controller.btnQuantityPressed()
                }
                KioskButton {
                    objectName: "btnOrder"
                    visible: !root.controller.showsGlassAndBottle
                    width: 300
                    text: "Add to Order"
                    onClicked: root.controller.placeOrder()
                }
                KioskButton {
                    objectName: "btnOrderGlass"
                    visible: root.controller.showsGlassAndBottle
                    width: 300
                    text: "Order by the Glass"
                    onClicked: root.controller.placeOrderGlass()
                }
                KioskButton {
                    objectName: "btnOrderBottle"
                    visible: root.controller.showsGlassAndBottle
                    width: 300
                    text: "Order by the Bottle"
                    onClicked: root.controller.placeOrderBottle()
                }
            }

            KioskButton {
                objectName: "btnDetails"
                x: frame.width + 40
                y: frame.height - height
                width: 300
                text: "More Details \u25B6"
                onClicked: root.controller.showDetailView()
            }

            // While the quantity picker is open, a touch beside it closes it rather than reaching the
            // buttons it stands over.
            MouseArea {
                objectName: "quantityPickerDismiss"
                anchors.fill: parent
                z: 2
                visible: root.controller.pickerShown
                onClicked: root.controller.dismissPicker()
            }

            // The quantity picker: a small pop-over above the quantity button, rows 1 to 100.
            Rectangle {
                objectName: "quantityPicker"
                x: frame.width + 40 + (btnQty.width - width) / 2
                y: 10
                width: 80; height: 216
                visible: root.controller.pickerShown
                radius: 8
                color: Theme.paperLight
                border.color: root.gold
                border.width: 2
                z: 2

                ListView {
                    id: quantityRows

                    anchors.fill: parent
                    anchors.margins: 4
                    clip: true
                    model: root.controller.picker ? root.controller.picker.rows : []
                    delegate: Rectangle {
                        id: row

                        required property int index
                        required property string modelData

                        signal clicked()

                        objectName: "quantityRow" + index
                        width: quantityRows.width
                        height: 36
                        color: root.controller.picker && index === root.controller.picker.selectedRow
                               ? Theme.highlight : "transparent"
                        Text {
                            anchors.centerIn: parent
                            text: modelData
                            textFormat: Text.PlainText
                            color: root.ink
                            font.pixelSize: Theme.textHeading
                        }
                        onClicked: {
                            root.controller.picker.didSelectRow(index);
                            root.controller.dismissPicker();
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: row.clicked()
                        }
                    }
                }
            }
        }

        // The details face: the page under its three tabs.
        back: Item {
            anchors.fill: parent
            enabled: root.controller.detailsShown

            Item {
                id: normalPage

                width: 640; height: 470
                clip: true

                KioskWebView {
                    id: webViewContent

                    objectName: "popWebViewContent"
                    controller: root.controller
                    profile: popProfile
                    backgroundColor: Theme.fieldBackground
                    width: normalPage.width
                    height: normalPage.height
                }
            }

            // The tabs sit over the marker's places (the marker's centres are the pop-up's coordinates).
            Repeater {
                model: ["General", "Details", "Video"]

                KioskButton {
                    required property int index
                    required property string modelData

                    objectName: "tab" + index
                    width: 180
                    x: root.controller.tabCentreX(index) - faces.x - width / 2
                    y: root.controller.tabMarkerY - faces.y - height - 8
                    text: modelData
                    onClicked: root.controller.bottomPosition(index)
                }
            }
            // The tab marker under the selected tab.
            Rectangle {
                objectName: "imgNavOn"
                width: 120; height: 6
                radius: 3
                color: root.ink
                x: root.controller.tabMarkerX - faces.x - width / 2
                y: root.controller.tabMarkerY - faces.y - height / 2
                Behavior on x { NumberAnimation { duration: root.controller.tabMoveMs } }
            }

            Column {
                x: normalPage.width + 30
                spacing: 18

                ImageButton {
                    objectName: "btnPopZoom"
                    source: root.picture("btn-zoom-in.png")
                    onClicked: root.controller.zoomOut()
                }
                ImageButton {
                    objectName: "btnPopPrint"
                    source: root.picture("btn-print.png")
                    onClicked: root.controller.printBtnClick()
                }
                KioskButton {
                    objectName: "btnGeneral"
                    width: 160
                    text: "\u25C0 Back"
                    onClicked: root.controller.showGeneralInfo()
                }
            }

            Timer {
                id: printGrab

                interval: 300
                onTriggered: {
                    const restore = () => {
                        webViewContent.width = Qt.binding(() => normalPage.width);
                        webViewContent.height = Qt.binding(() => normalPage.height);
                    };
                    const grabbed = webViewContent.grabToImage(result => {
                        restore();
                        root.controller.pageRendered(result.image);
                    });
                    if (!grabbed) {
                        restore();
                        root.controller.pageRendered(undefined);
                    }
                }
            }

            Connections {
                target: root.controller

                function onRenderRequested() {
                    const size = root.controller.printGrabSize(webViewContent.contentsSize,
                                                               Qt.size(normalPage.width, normalPage.height));
                    webViewContent.width = size.width;
                    webViewContent.height = size.height;
                    printGrab.start();
                }
            }
        }
    }

    // The large view: the page over the whole pop-up.
    Rectangle {
        objectName: "popLargeView"
        x: 40; y: 100
        width: root.width - 80
        height: 570
        color: Theme.fieldBackground
        visible: opacity > 0
        opacity: root.controller.zoomed ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: root.controller.zoomFadeMs } }

        KioskWebView {
            id: largeWebViewContent

            objectName: "popLargeWebViewContent"
            controller: root.controller
            profile: popProfile
            backgroundColor: Theme.fieldBackground
            anchors.fill: parent
        }
        ImageButton {
            objectName: "btnPopZoomOut"
            x: parent.width - width - 12
            y: parent.height - height - 12
            source: root.picture("btn-zoom-out.png")
            onClicked: root.controller.zoomIn()
        }
    }

    function load(webView) {
        if (controller.pageIsHtml)
            webView.loadHtml(controller.pageHtml, controller.pageUrl);
        else if (controller.pageIsRequest)
            webView.url = controller.pageUrl;
        else
            webView.loadHtml("", "about:blank");
    }

    Connections {
        target: root.controller

        function onReloadRequested() {
            root.load(webViewContent);
            root.load(largeWebViewContent);
        }
    }
    Component.onCompleted: {
        load(webViewContent);
        load(largeWebViewContent);
    }

    // The pages' own profile: their cookies and storage go with the pop-up.
    OffTheRecordProfile {
        id: popProfile
    }
}
