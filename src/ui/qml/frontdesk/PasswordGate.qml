// The staff password gate over the whole front desk screen: the header, a password box with its OK and
// Cancel buttons (Cancel closes the screen, as Home does), the error label and, after repeated wrong
// passwords, how long to wait. Once passed it slides up out of sight. Rules live in the StaffPasswordGate.
import QtQuick
import "../kit"

Item {
    id: gate

    /// The StaffPasswordGate.
    property QtObject controller: null
    property string headerText
    /// What has been typed since the last check; the box hides it.
    property string typed

    function picture(name) { return bundleUrl + name }

    function submit() {
        const entered = gate.typed;
        gate.typed = "";
        passwordField.clear();
        gate.controller.checkPassword(entered);
    }

    width: 1024
    height: 768
    y: controller.passed ? -height : 0
    visible: y > -height
    Behavior on y { NumberAnimation { duration: gate.controller.slideMs; easing.type: Easing.InOutQuad } }

    Component.onCompleted: passwordField.takeFocus()

    Image {
        anchors.fill: parent
        source: gate.picture("services-bg.png")
    }
    // Nothing under the gate can be touched.
    MouseArea {
        anchors.fill: parent
    }

    KeyboardAware {
        content: panel
        editor: gate.controller
    }

    Item {
        id: panel

        x: (gate.width - width) / 2
        y: 150
        width: 640
        height: 330

        Image {
            anchors.fill: parent
            source: gate.picture("services-panel.png")
        }
        Text {
            objectName: "gateHeader"
            x: 30
            y: 34
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            text: gate.headerText
            textFormat: Text.PlainText
            font.family: "Copperplate Gothic Bold"
            font.pixelSize: Theme.textBanner
            font.bold: true
            color: Theme.ink
        }
        Text {
            x: 50
            y: 88
            width: parent.width - 100
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Front desk staff: type the staff password to open the check-in and check-out screens."
            textFormat: Text.PlainText
            font.pixelSize: Theme.textBody
            color: Theme.inkSoft
        }
        FormField {
            id: passwordField

            objectName: "textFieldAppPassword"
            x: 50
            y: 146
            width: cancelButton.x - 16 - x
            label: "Staff password"
            readOnly: gate.controller.waitSeconds > 0
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            enterKeyType: Qt.EnterKeyDone
            onEdited: text => gate.typed = text
            onAccepted: gate.submit()
            onEditingChanged: if (editing) gate.controller.passwordEditingBegan()
        }
        KioskButton {
            id: okButton

            objectName: "btnPasswordOk"
            x: parent.width - 50 - width
            y: passwordField.y + passwordField.height - height
            text: "OK"
            enabled: !gate.controller.checking && gate.controller.waitSeconds === 0
            onClicked: gate.submit()
        }
        // Above the keyboard, beside OK: whoever opened the screen without the password can leave.
        KioskButton {
            id: cancelButton

            objectName: "btnPasswordCancel"
            x: okButton.x - 16 - width
            y: okButton.y
            text: "Cancel"
            onClicked: gate.controller.cancelBtnClick()
        }
        Text {
            objectName: "lblPasswordError"
            x: 50
            y: 226
            width: parent.width - 100
            horizontalAlignment: Text.AlignHCenter
            visible: gate.controller.lblPasswordErrorShown
            text: gate.controller.errorText
            textFormat: Text.PlainText
            font.pixelSize: Theme.textButton
            font.bold: true
            color: Theme.errorDeep
        }
        Text {
            objectName: "lblPasswordWait"
            x: 50
            y: 256
            width: parent.width - 100
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: gate.controller.waitSeconds > 0
            text: gate.controller.waitText
            textFormat: Text.PlainText
            font.pixelSize: Theme.textBody
            color: Theme.inkSoft
        }
    }
}
