// A labelled text box of a form: the caption above, a white rounded box below (warm grey when it takes no
// input). One line by default; `multiLine` makes it a wrapping text area that fills the height. The box
// shows `text`; what the guest types goes out through `edited`, and the controller decides what stays. A
// one-line box reports its return key through `accepted` (the key never adds a line break) and labels the
// key with `enterKeyType`. A one-line box can hide what is typed (`echoMode`, for passwords) and be
// emptied with clear(). Without a label the box fills the field.
import QtQuick

Item {
    id: field

    property string label
    property string text
    property bool readOnly: false
    property bool multiLine: false
    property int inputMethodHints: Qt.ImhNone
    property int enterKeyType: Qt.EnterKeyDefault
    property int echoMode: TextInput.Normal
    readonly property bool editing: lineInput.activeFocus || areaInput.activeFocus

    signal edited(string text)
    signal accepted()

    /// The box takes the input (the keyboard comes).
    function takeFocus() {
        (field.multiLine ? areaInput : lineInput).forceActiveFocus();
    }
    /// Empties what the box shows, whatever `text` says.
    function clear() {
        lineInput.clear();
        areaInput.clear();
    }

    implicitWidth: 280
    implicitHeight: 62

    Text {
        id: caption

        visible: field.label !== ""
        text: field.label
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.bold: true
        color: "#5a4330"
    }

    Rectangle {
        y: caption.visible ? caption.height + 4 : 0
        width: field.width
        height: field.height - y
        radius: 6
        color: field.readOnly ? "#f3ecdc" : "white"
        border.color: field.editing ? "#c9a24a" : "#b9a88a"
        border.width: field.editing ? 2 : 1

        TextInput {
            id: lineInput

            visible: !field.multiLine
            enabled: visible && !field.readOnly
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 17
            color: "#3c2a21"
            clip: true
            text: field.text
            inputMethodHints: field.inputMethodHints
            echoMode: field.echoMode
            EnterKey.type: field.enterKeyType
            onTextEdited: field.edited(text)
            onAccepted: field.accepted()
        }

        Flickable {
            id: areaScroll

            visible: field.multiLine
            anchors.fill: parent
            anchors.margins: 8
            contentHeight: areaInput.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            TextEdit {
                id: areaInput

                enabled: field.multiLine && !field.readOnly
                width: areaScroll.width
                height: Math.max(areaScroll.height, implicitHeight)
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font.pixelSize: 16
                color: "#3c2a21"
                text: field.text
                inputMethodHints: field.inputMethodHints
                onTextChanged: if (activeFocus) field.edited(text)
            }
        }
    }
}
