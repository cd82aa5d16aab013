// What the receipt and room bill viewers share, between the main screen's top and bottom bars: the
// viewer's title and the guest, the receipt's pages in a scrolling column on an ivory panel (the PDF area),
// and the button column with Email, Print, the viewer's own buttons and Close. Rules live in the
// controller.
import QtQuick
import "../kit"

Item {
    id: frame

    /// The CheckoutPDFReceiptViewController (or the room bill's).
    property QtObject controller: null
    property string title
    /// The PDF area's height: the room bill leaves room for its signature below it.
    property real pdfHeight: areaBottom - pdfSpace.y
    /// The viewer's own buttons, placed between Print and Close.
    property alias extraButtons: extras.data
    readonly property real pdfBottom: pdfSpace.y + pdfSpace.height
    /// The lowest y the viewer uses: the main screen's bottom bar lies below.
    readonly property real areaBottom: 668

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

    Text {
        x: 28
        y: 70
        width: 420
        height: 36
        verticalAlignment: Text.AlignVCenter
        text: frame.title
        textFormat: Text.PlainText
        color: Theme.paperWarm
        font.pixelSize: Theme.textDisplay
        font.bold: true
    }
    Text {
        objectName: "guestLine"
        x: pdfSpace.x + pdfSpace.width - width - 4
        y: 70
        width: 420
        height: 36
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: frame.controller.lastName + "    Room " + frame.controller.roomNumber
        textFormat: Text.PlainText
        color: Theme.accent
        font.pixelSize: Theme.textHeading
        font.bold: true
        elide: Text.ElideLeft
    }

    Rectangle {
        id: pdfSpace

        objectName: "pdfSpace"
        x: 24
        y: 112
        width: 852
        height: frame.pdfHeight
        radius: 10
        color: Theme.paper
        border.color: Theme.accent
        border.width: 2
        clip: true

        ListView {
            id: pageList

            objectName: "receiptPages"
            anchors.fill: parent
            anchors.margins: 10
            spacing: 12
            model: frame.controller.pages
            boundsBehavior: Flickable.StopAtBounds
            delegate: Item {
                required property string modelData

                width: pageList.width
                height: page.status === Image.Ready ? page.height + 2 : 1058

                // The page's edge.
                Rectangle {
                    x: page.x - 1
                    width: page.width + 2
                    height: parent.height
                    color: Theme.lineFaint
                }
                Image {
                    id: page

                    objectName: "receiptPage"
                    x: (parent.width - width) / 2
                    y: 1
                    source: parent.modelData
                    // Pages are drawn as wide as they are shown; their height follows.
                    sourceSize.width: pageList.width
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
            color: Theme.ink
            font.pixelSize: Theme.textHeading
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
        y: frame.areaBottom - height
        width: frame.width - x - 24
        height: 52
        text: "Close"
        onClicked: frame.controller.closeBtnClick()
    }
}
