// The internal portal: the bookmarked page in a web view with rounded corners, a spinner while it loads,
// a back control, and the bottom bar with the six bookmark buttons and the maker's logo.
import QtQuick
import QtWebEngine
import "kit"

Item {
    id: portal

    property QtObject controller
    readonly property color backdrop: Theme.portalBackdrop
    readonly property int cornerRadius: 25
    readonly property real barHeight: bottomBar.status === Image.Ready ? bottomBar.implicitHeight : 90

    width: 1024
    height: 768

    Rectangle {
        anchors.fill: parent
        color: portal.backdrop
    }

    Item {
        id: topStrip

        width: parent.width
        height: 56

        Rectangle {
            id: backControl

            objectName: "backControl"
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            height: 36
            radius: 8
            color: backTap.pressed ? Theme.accentPressed : Theme.accent

            Text {
                anchors.centerIn: parent
                text: "\u2039 Back"
                textFormat: Text.PlainText
                color: Theme.ink
                font.pixelSize: Theme.textButton
                font.bold: true
            }

            MouseArea {
                id: backTap

                anchors.fill: parent
                onClicked: portal.controller.goBack()
            }
        }
    }

    Item {
        id: page

        x: 20
        y: topStrip.height
        width: parent.width - 40
        height: parent.height - portal.barHeight - topStrip.height - 12

        // A page that cannot be loaded leaves the page shown before.
        KioskWebView {
            id: webView

            objectName: "webView"
            controller: portal.controller
            profile: portalProfile
            anchors.fill: parent
            onLoadingChanged: loadInfo => {
                if (loadInfo.status === WebEngineView.LoadStartedStatus)
                    portal.controller.loadingStarted();
                else if (loadInfo.status === WebEngineView.LoadSucceededStatus)
                    portal.controller.loadingFinished(true);
                else if (loadInfo.status === WebEngineView.LoadFailedStatus)
                    portal.controller.loadingFinished(false);
            }
        }

        // The page's rounded corners: each corner outside a radius-25 arc is painted in the backdrop.
        Repeater {
            model: 4

            Canvas {
                required property int index
                readonly property bool atRight: index % 2 === 1
                readonly property bool atBottom: index >= 2

                x: atRight ? page.width - width : 0
                y: atBottom ? page.height - height : 0
                width: portal.cornerRadius
                height: portal.cornerRadius
                onPaint: {
                    const ctx = getContext("2d");
                    const r = portal.cornerRadius;
                    const cx = atRight ? 0 : r;
                    const cy = atBottom ? 0 : r;
                    ctx.reset();
                    ctx.fillStyle = portal.backdrop;
                    ctx.fillRule = Qt.OddEvenFill;
                    ctx.beginPath();
                    ctx.rect(0, 0, r, r);
                    ctx.moveTo(cx + r, cy);
                    ctx.arc(cx, cy, r, 0, 2 * Math.PI);
                    ctx.fill();
                }
            }
        }

        Rectangle {
            id: spinnerBox

            objectName: "spinner"
            anchors.centerIn: parent
            width: 72
            height: 72
            radius: 12
            color: Theme.inkScrim
            visible: portal.controller ? portal.controller.pageLoading : false

            Image {
                anchors.centerIn: parent
                source: bundleUrl + "spinner.png"

                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                    running: spinnerBox.visible
                }
            }
        }
    }

    Image {
        id: bottomBar

        y: portal.height - portal.barHeight
        width: portal.width
        source: bundleUrl + "home-bottombar.png"

        // The bar takes touches so that nothing underneath reacts.
        MouseArea {
            anchors.fill: parent
        }

        Repeater {
            model: 6

            Image {
                required property int index

                objectName: "bookmark" + (index + 1)
                x: 60 + 90 * index - implicitWidth / 2
                y: portal.barHeight / 2 - implicitHeight / 2
                source: bundleUrl + "icon-" + (index + 1) + ".png"

                MouseArea {
                    anchors.fill: parent
                    onClicked: portal.controller.bookmarkBtnClick(parent.index + 1)
                }
            }
        }

        Image {
            id: logo

            objectName: "logo"
            x: portal.width - implicitWidth / 2 - 40 - implicitWidth / 2
            y: portal.barHeight / 2 - implicitHeight / 2
            source: bundleUrl + "logo-vantorel-big.png"

            MouseArea {
                anchors.fill: parent
                onClicked: portal.controller.vantorelBtnClick()
            }
        }
    }

    // The portal's own profile, made with it and gone with it: the next one starts without cookies,
    // storage or cache, and nothing is shared with the guests' pages.
    OffTheRecordProfile {
        id: portalProfile
    }

    Connections {
        function onPageUrlChanged() {
            webView.url = portal.controller.pageUrl;
        }

        target: portal.controller
    }

    // The blank start page, with the bundle as its base so that its background picture is found. It is
    // loaded once: the controller is set when the screen is made.
    Component.onCompleted: {
        if (portal.controller)
            webView.loadHtml(portal.controller.blankPageHtml, portal.controller.baseUrl);
    }
}
