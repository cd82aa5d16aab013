// Shows the front alert of `alerts` in the view its text entry needs (plain alert, plain prompt, secure
// prompt or the staff password alert), and the busy view of `busyView` beneath it. The three views stay alive, so that an
// answer may bring the next alert while the answering view is still handling its button.
import QtQuick

Item {
    id: host

    property QtObject alerts
    property QtObject busyView
    readonly property int kind: host.alerts && host.alerts.shown ? host.alerts.textEntry : -1
    property int presentedSerial: -1

    // Copies the front alert into its view; a new alert also sets the field to its initial text and focuses
    // it.
    function present() {
        const view = [plain, promptNormal, prompt, password][host.kind];
        if (!view)
            return;
        view.title = host.alerts.title;
        view.message = host.alerts.message;
        view.buttons = host.alerts.buttons;
        if (host.presentedSerial !== host.alerts.serial) {
            host.presentedSerial = host.alerts.serial;
            view.reset(host.alerts.initialText);
        }
    }

    anchors.fill: parent
    onKindChanged: present()

    BusyView {
        visible: host.busyView !== null && host.busyView.shown
        message: host.busyView ? host.busyView.message : ""
        title: host.busyView ? host.busyView.title : ""
    }

    AlertView {
        id: plain

        visible: host.kind === 0
        onChosen: (index, text) => host.alerts.choose(index, text)
    }

    AlertPromptNormal {
        id: promptNormal

        visible: host.kind === 1
        onChosen: (index, text) => host.alerts.choose(index, text)
    }

    AlertPrompt {
        id: prompt

        visible: host.kind === 2
        onChosen: (index, text) => host.alerts.choose(index, text)
    }

    // The staff password alert: a standard alert whose secure field takes the keyboard at once.
    AlertView {
        id: password

        objectName: "alertViewPassword"
        visible: host.kind === 3
        textEntry: 3
        onChosen: (index, text) => host.alerts.choose(index, text)
    }

    Connections {
        function onFrontChanged() {
            host.present();
        }

        target: host.alerts
    }
}
