/*
 * Setters for the room number and the staff note; each stores the text and emits its change signal
 * only when the text differs, so repeated writes of the same text notify no one.
 */
#include "boards/RoomNoteDetail.h"

namespace hallwise {

RoomNoteDetail::~RoomNoteDetail() = default;

void RoomNoteDetail::setTxtRoomNumber(const QString& text) {
    if (text == m_txtRoomNumber)
        return;
    m_txtRoomNumber = text;
    emit txtRoomNumberChanged();
}

void RoomNoteDetail::setTxtStatusComment(const QString& text) {
    if (text == m_txtStatusComment)
        return;
    m_txtStatusComment = text;
    emit txtStatusCommentChanged();
}

} // namespace hallwise
