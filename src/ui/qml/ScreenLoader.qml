// Loads a screen's interface file (qml/<file>.qml) with its controller set from the start, and unloads it
// when the controller goes away. The file and the controller change together but reach the loader one after
// the other: the view shown goes at once (it never meets a controller not its own, nor one being released),
// and the new one is made once both have arrived.
import QtQuick

Loader {
    id: loader

    property string file
    property QtObject screenController
    /// Whether a touch on a part of the loaded screen that takes none stays with it, so that nothing
    /// beneath the screen answers it.
    property bool holdsTouches: false
    // The pair the view shown was made with.
    property string loadedFile
    property QtObject loadedController: null

    function reload() {
        if (file === loadedFile && screenController === loadedController)
            return
        loadedFile = file
        loadedController = screenController
        if (file !== "" && screenController !== null)
            setSource("qrc:/qml/" + file + ".qml", { "controller": screenController })
        else
            setSource("")
    }

    function changed() {
        if (file !== loadedFile || screenController !== loadedController) {
            setSource("")
            loadedFile = ""
            loadedController = null
        }
        Qt.callLater(reload)
    }

    Component.onCompleted: reload()
    onFileChanged: changed()
    onScreenControllerChanged: changed()

    MouseArea {
        anchors.fill: parent
        z: -1
        visible: loader.holdsTouches && loader.item !== null
    }
}
