// The caption of a row's second or third line ("Note:", "Status:").
import QtQuick

BoardCell {
    font.family: "Helvetica"
    font.bold: true
    font.italic: true
}
