// The receipt viewer: the guest's folio as its pages, with Email, Print and Close.
import QtQuick

ReceiptViewerFrame {
    title: "Guest Folio"
}
