// What the receipt and room bill viewers share, full window: the top strip with the viewer's title and the
// guest, the receipt's pages in a scrolling column on an ivory panel (the PDF area), and the button column
// with Email, Print, the viewer's own buttons and Close. Rules live in the
// controller.
import QtQuick
import Hallwise 1.0
import "../kit"

Item {
    id: frame

    /// The CheckoutPDFReceiptViewController (or the room bill's).
    property QtObject controller: null
    property string title
    /// The PDF area's height: the room bill leaves room for its signature below it.
    property real pdfHeight: 664
    /// The viewer's own buttons, placed between Print and Close.
    property alias extraButtons: extras.data
    readonly property real pdfBottom: pdfSpace.y + pdfSpace.height

    function picture(name) { return bundleUrl + name }

    width: 1024
    height: 768

    Image {
        anchors.fill: parent
        source: frame.picture("services-bg.png")
    }
    // Touches do not reach what lies beneath the viewer.
    MouseArea {
        anchors.fill: parent
    }

    Image {
        id: header

        width: frame.width
        height: 64
        source: frame.picture("2012.home-topbar_blank.png")

        PatternText {
            x: 24
            width: 420
            height: parent.height
            text: frame.title
            pattern: frame.picture("home-topbar_txt_background.png")
            font.family: "Copperplate Gothic Bold"
            font.pixelSize: 29
            font.bold: true
        }
        Text {
            objectName: "guestLine"
            x: parent.width - width - 24
            width: 520
            height: parent.height
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: frame.controller.lastName + "    Room " + frame.controller.roomNumber
            textFormat: Text.PlainText
            color: "#f3e3c0"
            font.pixelSize: 20
            font.bold: true
            elide: Text.ElideLeft
        }
    }

    Rectangle {
        id: pdfSpace

        objectName: "pdfSpace"
        x: 24
        y: 80
        width: 852
        height: frame.pdfHeight
        radius: 10
        color: "#fffbf0"
        border.color: "#c9a24a"
        border.width: 2
        clip: true

        ListView {
            id: pageList

            objectName: "receiptPages"
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12
            model: frame.controller.pages
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                required property string modelData

                width: pageList.width
                height: page.status === Image.Ready ? page.height + 2 : 1056
                color: "#d8cdb6"

                Image {
                    id: page

                    x: (parent.width - width) / 2
                    y: 1
                    source: parent.modelData
                    asynchronous: true
                    cache: false
                }
            }
        }
        Text {
            anchors.centerIn: parent
            visible: frame.controller.drawing
            text: "Preparing the receipt…"
            textFormat: Text.PlainText
            color: "#3c2a21"
            font.pixelSize: 20
        }
    }

    Column {
        x: pdfSpace.x + pdfSpace.width + 20
        y: pdfSpace.y
        width: frame.width - x - 24
        spacing: 14

        KioskButton {
            objectName: "btnEmail"
            width: parent.width
            height: 52
            text: "Email"
            onClicked: frame.controller.emailBtnClick()
        }
        KioskButton {
            objectName: "btnPrint"
            width: parent.width
            height: 52
            text: "Print"
            onClicked: frame.controller.printBtnClick()
        }
        Column {
            id: extras

            width: parent.width
            spacing: 14
        }
    }
    KioskButton {
        objectName: "btnClose"
        x: pdfSpace.x + pdfSpace.width + 20
        y: frame.height - height - 24
        width: frame.width - x - 24
        height: 52
        text: "Close"
        onClicked: frame.controller.closeBtnClick()
    }
}
