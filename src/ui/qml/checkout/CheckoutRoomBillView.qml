// The room bill viewer: the bill's pages above the signature pad, with Email, Print, Clear, Check Out and
// Close. The pad draws the guest's finger; a triple tap or Clear wipes it.
import QtQuick
import Hallwise 1.0
import "../kit"

ReceiptViewerFrame {
    id: bill

    title: "Room Bill"
    pdfHeight: 300

    extraButtons: [
        KioskButton {
            objectName: "btnClear"
            width: parent.width
            height: 52
            text: "Clear"
            onClicked: bill.controller.clearSignature()
        },
        KioskButton {
            objectName: "btnCheckOut"
            width: parent.width
            height: 52
            text: "Check Out"
            onClicked: bill.controller.checkOutBtnClick()
        }
    ]

    Rectangle {
        objectName: "signatureSpace"
        x: 24
        y: bill.pdfBottom + 16
        width: 852
        height: bill.areaBottom - y
        radius: 10
        color: Theme.fieldBackground
        border.color: Theme.accent
        border.width: 2

        Text {
            x: 16
            y: 10
            text: "Please sign here"
            textFormat: Text.PlainText
            color: Theme.inkMuted
            font.pixelSize: Theme.textCaption
        }
        Rectangle {
            x: 16
            width: parent.width - 32
            y: parent.height - 36
            height: 1
            color: Theme.inkMuted
        }
        SignaturePadItem {
            objectName: "signaturePad"
            anchors.fill: parent
            pad: bill.controller.signature
        }
    }
}
