// What every screen does with the on-screen keyboard: ending editing.
pragma Singleton
import QtQuick

QtObject {
    /// Ends editing: `holder` takes the focus from whichever field had it, and the keyboard goes.
    function endEditing(holder) {
        holder.forceActiveFocus();
        Qt.inputMethod.hide();
    }
}
