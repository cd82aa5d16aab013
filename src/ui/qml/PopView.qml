// The content page viewer: a pop-up over the dimmed main screen with the entry's two-line title, its page
// in a web view with rounded corners, the strip of pictures with its page dots, zoom, print and close
// controls, the large view with the second web view, and the idle count-down. Rules live in the controller.
import QtQuick
import QtWebEngine
import "kit"

Item {
    id: root

    // A web view of the guest's page: white; the start of a load of the print address prints (the engine
    // never launches that scheme); every load restarts the idle timer.
    component GuestWebView: KioskWebView {
        backgroundColor: Theme.fieldBackground
        onLoadingChanged: loadInfo => {
            controller.pageTouched();
            if (loadInfo.status === WebEngineView.LoadStartedStatus && controller.isPrintRequest(loadInfo.url))
                controller.printBtnClick();
            else if (loadInfo.status === WebEngineView.LoadSucceededStatus)
                runJavaScript(controller.printScript);
        }
    }

    // Every touch, click or wheel turn on a page restarts the idle timer; the event goes on to the page.
    component PageTouches: MouseArea {
        required property QtObject controller

        anchors.fill: parent
        propagateComposedEvents: true
        onPressed: mouse => {
            controller.pageTouched();
            mouse.accepted = false;
        }
        onWheel: wheel => {
            controller.pageTouched();
            wheel.accepted = false;
        }
    }

    /// The PopViewController; the host sets it once the file is loaded.
    property QtObject controller: null
    readonly property color ink: Theme.ink
    readonly property int cornerRadius: 25
    readonly property bool hasPictures: controller !== null && controller.pageCount > 0

    width: 960
    height: 700

    function picture(name) { return bundleUrl + name }

    Image {
        anchors.fill: parent
        source: root.picture("popview-bg.png")
    }

    // Touches that miss the controls stay in the pop-up.
    MouseArea {
        anchors.fill: parent
    }

    Loader {
        id: content

        anchors.fill: parent
        active: root.controller !== null
        sourceComponent: viewer
    }

    Component {
        id: viewer

        Item {
            id: view

            readonly property QtObject controller: root.controller

            function load(webView) {
                if (controller.pageIsHtml)
                    webView.loadHtml(controller.pageHtml, controller.pageUrl);
                else if (controller.pageIsRequest)
                    webView.url = controller.pageUrl;
                else
                    webView.loadHtml("", "about:blank");
            }

            anchors.fill: parent
            Component.onCompleted: {
                load(webViewContent);
                load(largeWebViewContent);
                controller.viewDidLoad();
            }

            Connections {
                target: view.controller

                function onReloadRequested() {
                    view.load(webViewContent);
                    view.load(largeWebViewContent);
                }

                function onRenderRequested() {
                    const size = view.controller.printGrabSize(webViewContent.contentsSize,
                                                               Qt.size(normalPage.width, normalPage.height));
                    webViewContent.width = size.width;
                    webViewContent.height = size.height;
                    printGrab.start();
                }
            }

            Text {
                id: labelTitle

                objectName: "labelTitle"
                x: 48
                y: 30
                width: 780
                height: 64
                text: view.controller.labelTitle.replace(/\r\n/g, "\n")
                textFormat: Text.PlainText
                color: root.ink
                font.pixelSize: Theme.textTitle
                font.bold: true
                maximumLineCount: 2
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }

            ImageButton {
                objectName: "btnClose"
                x: root.width - width - 34
                y: 28
                source: root.picture("btn-close.png")
                onClicked: view.controller.btnCloseClick()
            }

            // The page at its normal size: beside the strip of pictures, or across the viewer's width
            // (above the zoom and print buttons) when the entry has none.
            Item {
                id: normalPage

                clip: true
                x: 40
                y: 104
                width: root.hasPictures ? 584 : root.width - 80
                height: root.hasPictures ? 548 : 440

                GuestWebView {
                    id: webViewContent

                    objectName: "webViewContent"
                    controller: view.controller
                    profile: guestProfile
                    width: normalPage.width
                    height: normalPage.height
                }

                CornerMask {
                    anchors.fill: parent
                    radius: root.cornerRadius
                    backdrop: root.picture("popview-bg.png")
                    backdropOrigin: Qt.point(normalPage.x, normalPage.y)
                }

                PageTouches {
                    objectName: "normalPageTouches"
                    controller: view.controller
                }
            }

            // The strip of pictures and its page dots.
            ListView {
                id: svImages

                objectName: "svImages"
                visible: root.hasPictures
                x: 648
                y: 104
                width: 272
                height: 340
                clip: true
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                boundsBehavior: Flickable.StopAtBounds
                model: view.controller.arrayImages
                delegate: Image {
                    required property string modelData

                    width: svImages.width
                    height: svImages.height
                    fillMode: Image.PreserveAspectFit
                    source: root.picture(modelData)
                }
                onMovementEnded: view.controller.scrollEnded(contentX - originX, width)
                Connections {
                    target: view.controller

                    function onArrayImagesChanged() {
                        svImages.positionViewAtBeginning();
                    }
                }
            }

            Row {
                id: pcImages

                objectName: "pcImages"
                anchors.horizontalCenter: svImages.horizontalCenter
                y: svImages.y + svImages.height + 12
                spacing: 10

                Repeater {
                    model: view.controller.pageCount

                    Rectangle {
                        required property int index

                        width: 9
                        height: 9
                        radius: 4.5
                        color: index === view.controller.currentPage ? root.ink : Theme.pageDot
                    }
                }
            }

            ImageButton {
                id: btnZoomIn

                objectName: "btnZoomIn"
                x: svImages.x + 20
                y: 560
                source: root.picture("btn-zoom-in.png")
                onClicked: view.controller.zoomOut()
            }

            ImageButton {
                objectName: "btnPrint"
                x: svImages.x + svImages.width - width - 20
                y: 562
                source: root.picture("btn-print.png")
                onClicked: view.controller.printBtnClick()
            }

            // The large view: the second web view over the whole pop-up.
            Item {
                id: largeView

                objectName: "largeView"
                x: 40
                y: 104
                width: root.width - 80
                height: 548
                visible: opacity > 0
                opacity: view.controller.zoomed ? 1 : 0
                Behavior on opacity {
                    NumberAnimation { duration: view.controller.zoomFadeMs }
                }

                GuestWebView {
                    id: largeWebViewContent

                    objectName: "largeWebViewContent"
                    controller: view.controller
                    profile: guestProfile
                    anchors.fill: parent
                }

                CornerMask {
                    anchors.fill: parent
                    radius: root.cornerRadius
                    backdrop: root.picture("popview-bg.png")
                    backdropOrigin: Qt.point(largeView.x, largeView.y)
                }

                PageTouches {
                    objectName: "largePageTouches"
                    controller: view.controller
                }

                ImageButton {
                    x: parent.width - width - 12
                    y: parent.height - height - 12
                    source: root.picture("btn-zoom-out.png")
                    onClicked: view.controller.zoomIn()
                }
            }

            // Printing: the normal page is laid out at its full content size (above), given time for the
            // web engine to draw it at that size, grabbed, and put back; the picture goes to the controller.
            Timer {
                id: printGrab

                interval: 300
                onTriggered: {
                    const grabbed = webViewContent.grabToImage(result => {
                        webViewContent.width = Qt.binding(() => normalPage.width);
                        webViewContent.height = Qt.binding(() => normalPage.height);
                        view.controller.pageRendered(result.image);
                    });
                    if (!grabbed) {
                        webViewContent.width = Qt.binding(() => normalPage.width);
                        webViewContent.height = Qt.binding(() => normalPage.height);
                        view.controller.pageRendered(undefined);
                    }
                }
            }

            // The page's own profile, made with this viewer and gone with it when the page closes.
            OffTheRecordProfile {
                id: guestProfile
            }

            // The idle count-down.
            Item {
                id: viewCDMain

                objectName: "viewCDMain"
                anchors.fill: parent
                visible: opacity > 0
                opacity: view.controller.countDownShown ? 1 : 0
                Behavior on opacity {
                    NumberAnimation { duration: 500 }
                }

                MouseArea {
                    anchors.fill: parent
                }

                Image {
                    id: viewCDMsgBox

                    anchors.centerIn: parent
                    source: root.picture("countdown-box.png")

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 36
                        text: "Closing in"
                        textFormat: Text.PlainText
                        color: Theme.onDarkWarm
                        font.pixelSize: Theme.textLabel
                    }

                    Text {
                        id: lblCDSeconds

                        objectName: "lblCDSeconds"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 62
                        text: view.controller.lblCDSeconds
                        textFormat: Text.PlainText
                        color: Theme.fieldBackground
                        font.pixelSize: Theme.textCountdown
                        font.bold: true
                    }

                    KioskButton {
                        objectName: "continueControl"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - height - 30
                        width: 150
                        height: 38
                        radius: 19
                        text: "Continue"
                        fontSize: Theme.textLabel
                        onClicked: view.controller.cancelCountDown()
                    }
                }
            }
        }
    }
}
