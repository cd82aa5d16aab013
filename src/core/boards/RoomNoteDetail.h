#pragma once

#include "boards/BoardDetail.h"

#include <QString>

namespace hallwise {

/// A detail on which staff write the record's room number and a note of their own, sent with its
/// updates: the check-in's and the service order's.
class RoomNoteDetail : public BoardDetail {
    Q_OBJECT
    Q_PROPERTY(QString txtRoomNumber READ txtRoomNumber WRITE setTxtRoomNumber NOTIFY txtRoomNumberChanged)
    Q_PROPERTY(QString txtStatusComment READ txtStatusComment WRITE setTxtStatusComment NOTIFY
                   txtStatusCommentChanged)

public:
    ~RoomNoteDetail() override;

    const QString& txtRoomNumber() const { return m_txtRoomNumber; }
    void setTxtRoomNumber(const QString& text);
    const QString& txtStatusComment() const { return m_txtStatusComment; }
    void setTxtStatusComment(const QString& text);

signals:
    void txtRoomNumberChanged();
    void txtStatusCommentChanged();

protected:
    using BoardDetail::BoardDetail;

private:
    QString m_txtRoomNumber;
    QString m_txtStatusComment;
};

} // namespace hallwise
