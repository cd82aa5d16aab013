// A labelled text box of a form: the caption above, a white rounded box below (warm grey when it takes no
// input). One line by default; `multiLine` makes it a wrapping text area that fills the height. The box
// shows `text`; what the guest types goes out through `edited`, and the controller decides what stays. A
// one-line box reports its return key through `accepted` (the key never adds a line break) and labels the
// key with `enterKeyType`. A one-line box can hide what is typed (`echoMode`, for passwords) and be
// emptied with clear(). Without a label the box fills the field. With a `validator` (a FormValidator) the
// box takes no more than the input's longest text and shows the input's message in red on its caption
// line (under the box when it has no caption).
import QtQuick
// Qualified: the keyboard's own EnterKey type would hide Qt Quick's EnterKey attached property.
import QtQuick.VirtualKeyboard as Vkb

Item {
    id: field

    property string label
    property string text
    property bool readOnly: false
    property bool multiLine: false
    property int inputMethodHints: Qt.ImhNone
    property int enterKeyType: Qt.EnterKeyDefault
    property int echoMode: TextInput.Normal
    /// A picture the box is drawn on instead of the plain white box (a borderless input).
    property url boxPicture: ""
    property int labelPixelSize: Theme.textSmall
    property color labelColor: Theme.inkSoft
    property int fontPixelSize: Theme.textButton
    /// The controller's FormValidator; `input` names this box in it (its objectName by default).
    property QtObject validator: null
    property string input: objectName
    readonly property int maximumLength: validator ? (validator.maxLengths[input] ?? 32767) : 32767
    readonly property string error: validator ? (validator.errors[input] ?? "") : ""
    readonly property int enterKeyAction: ({
        [Qt.EnterKeyDone]: Vkb.EnterKeyAction.Done, [Qt.EnterKeyGo]: Vkb.EnterKeyAction.Go,
        [Qt.EnterKeySend]: Vkb.EnterKeyAction.Send, [Qt.EnterKeySearch]: Vkb.EnterKeyAction.Search,
        [Qt.EnterKeyNext]: Vkb.EnterKeyAction.Next
    })[enterKeyType] ?? Vkb.EnterKeyAction.None
    readonly property bool editing: lineInput.activeFocus || areaInput.activeFocus
    /// The keyboard lift keeps the whole field (caption, box and message) in view, not only its box.
    readonly property bool isFormField: true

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
        font.pixelSize: field.labelPixelSize
        font.bold: true
        color: field.labelColor
    }

    Text {
        objectName: "fieldError"
        visible: field.error !== ""
        x: caption.visible ? caption.width + 12 : 0
        y: caption.visible ? 0 : field.height + 2
        width: field.width - x
        text: field.error
        textFormat: Text.PlainText
        font.pixelSize: Theme.textTiny
        font.bold: true
        color: Theme.error
        horizontalAlignment: caption.visible ? Text.AlignRight : Text.AlignLeft
        elide: Text.ElideRight
    }

    Rectangle {
        y: caption.visible ? caption.height + 4 : 0
        width: field.width
        height: field.height - y
        readonly property bool pictured: field.boxPicture.toString() !== ""

        radius: 6
        color: pictured ? "transparent" : field.readOnly ? Theme.paperShade : "white"
        border.color: field.editing ? Theme.accent : Theme.line
        border.width: field.editing ? 2 : pictured ? 0 : 1

        Image {
            objectName: "boxPicture"
            visible: parent.pictured
            anchors.fill: parent
            source: field.boxPicture
        }

        TextInput {
            id: lineInput

            visible: !field.multiLine
            enabled: visible && !field.readOnly
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: field.fontPixelSize
            color: Theme.ink
            clip: true
            text: field.text
            inputMethodHints: field.inputMethodHints
            echoMode: field.echoMode
            maximumLength: field.maximumLength
            EnterKey.type: field.enterKeyType
            // The on-screen keyboard labels its enter key from its own attached action.
            Vkb.EnterKeyAction.actionId: field.enterKeyAction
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
                font.pixelSize: field.fontPixelSize - 1
                color: Theme.ink
                text: field.text
                inputMethodHints: field.inputMethodHints
                // A text area has no length limit of its own: what goes beyond it is taken off again.
                onTextChanged: {
                    if (length > field.maximumLength)
                        remove(field.maximumLength, length);
                    else if (activeFocus)
                        field.edited(text);
                }
            }
        }
    }
}
