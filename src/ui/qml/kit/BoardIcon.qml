// A row's status icon, centred in its cell; none for an empty name. Names without an extension are PNG
// files.
import QtQuick

Item {
    property string icon

    height: 24

    Image {
        anchors.centerIn: parent
        visible: parent.icon !== ""
        source: parent.icon === "" ? "" : bundleUrl + parent.icon + (parent.icon.indexOf(".") < 0 ? ".png" : "")
    }
}
