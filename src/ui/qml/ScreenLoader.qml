// Loads a screen's interface file (qml/<file>.qml) with its controller set from the start, and unloads it
// when the controller goes away.
import QtQuick

Loader {
    id: loader

    property string file
    property QtObject screenController

    function reload() {
        if (file !== "" && screenController !== null)
            setSource("qrc:/qml/" + file + ".qml", { "controller": screenController })
        else
            setSource("")
    }

    onFileChanged: reload()
    onScreenControllerChanged: reload()
}
