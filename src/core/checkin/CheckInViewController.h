#pragma once

#include "checkin/CheckInFields.h"
#include "checkin/CheckInFormRows.h"
#include "runtime/Lifetime.h"
#include "screens/FormValidator.h"
#include "screens/ScreenRequests.h"
#include "screens/SubmittableForm.h"

#include <QByteArray>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

namespace hallwise {

class CheckInMakeRoomKey;
struct ScreenContext;

/// The guest's check-in form of the front desk: up to three guests, the address, phone, e-mail, nights,
/// smoking, up to three special requests and a photo of the payment card, sent in one form to the check-in
/// host. Staff open the check-in board and the room key card panel from it. The front desk owns it and
/// sends it from its OK button (submitBtnClick). The card photo lives in memory only and goes with a
/// successful send.
class CheckInViewController : public QObject, public SubmittableForm {
    Q_OBJECT
    /// The sixteen texts by input name ("textFieldFirstName1", ...); changed through setField().
    Q_PROPERTY(QVariantMap fields READ fields NOTIFY fieldsChanged)
    /// What each input takes and the message of each that failed the last check.
    Q_PROPERTY(FormValidator* validator READ validator CONSTANT)
    Q_PROPERTY(int guestCount READ guestCount NOTIFY rowsChanged)
    Q_PROPERTY(int specialRequestCount READ specialRequestCount NOTIFY rowsChanged)
    /// The form's rows, top to bottom; each is described by row().
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    /// 0: "Non Smoking", 1: "Smoking".
    Q_PROPERTY(int segmentSmoke READ segmentSmoke WRITE setSegmentSmoke NOTIFY segmentSmokeChanged)
    /// The card photo's address (image://memory/N); empty while the placeholder shows.
    Q_PROPERTY(QString imgCC READ imgCC NOTIFY imgCCChanged)
    /// The camera button shows only when there is a camera.
    Q_PROPERTY(bool btnCCVisible READ btnCCVisible NOTIFY btnCCVisibleChanged)
    /// The form's frame.
    Q_PROPERTY(QRectF tableFrame READ tableFrame CONSTANT)
    /// The room key card panel; null until it is first shown.
    Q_PROPERTY(QObject* checkInMakeRoomKey READ checkInMakeRoomKey NOTIFY roomKeyChanged)
    Q_PROPERTY(bool roomKeyShown READ roomKeyShown NOTIFY roomKeyChanged)

public:
    static constexpr const char* alertTitle = "Portiva Message";
    static constexpr const char* busyText = "Sending the check-in....";
    /// The check-in board's registration name.
    static constexpr const char* statusScreen = "checkInStatus";
    /// Where the camera's viewfinder points: at the camera button.
    static constexpr QRectF cameraAnchor{750, 350, 120, 36};
    static constexpr QRectF formFrame{303, 169, 680, 506};

    /// `placeholderJpeg`: the placeholder card picture as JPEG, sent when no photo was taken.
    CheckInViewController(ScreenContext& context, QByteArray placeholderJpeg, QObject* parent = nullptr);
    ~CheckInViewController() override;

    QVariantMap fields() const { return m_fields.byInput(); }
    QString field(const QString& input) const { return m_fields.text(input); }
    /// Sets the text of the named input.
    Q_INVOKABLE void setField(const QString& input, const QString& text);
    FormValidator* validator() { return &m_validator; }
    int guestCount() const { return m_guestCount; }
    int specialRequestCount() const { return m_specialRequestCount; }
    int rowCount() const { return rows().count(); }
    /// The row as the view lays it out: kind, number, height, addButton.
    Q_INVOKABLE QVariantMap row(int index) const { return rows().describe(index); }
    int segmentSmoke() const { return m_segmentSmoke; }
    void setSegmentSmoke(int segment);
    const QString& imgCC() const { return m_imgCC; }
    bool btnCCVisible() const { return m_btnCCVisible; }
    QRectF tableFrame() const { return formFrame; }
    QObject* checkInMakeRoomKey() const;
    CheckInMakeRoomKey* roomKeyPanel() const { return m_roomKey.get(); }
    bool roomKeyShown() const { return m_roomKeyShown; }
    /// The card photo as sent; nothing while the placeholder shows.
    const std::optional<QByteArray>& photo() const { return m_photo; }

    /// Adds a guest row, up to three.
    Q_INVOKABLE void addGuestBtnClick();
    /// Adds a request row, up to three, and scrolls the form to it.
    Q_INVOKABLE void addRequestBtnClick();
    /// Opens the camera's viewfinder at the camera button; without a camera the button goes.
    Q_INVOKABLE void showCamera();
    /// Opens the check-in board.
    Q_INVOKABLE void statusBtnClick();
    /// Shows the room key card panel (made on first use).
    Q_INVOKABLE void btnCreateRoomKeyPressed();
    Q_INVOKABLE void hideCreateRoomKey();
    /// Sends the form with the card photo (or the placeholder) once every text is within its length;
    /// empty fields are sent empty.
    Q_INVOKABLE void submitBtnClick() override;
    /// Empties the texts, sets "Non Smoking" and lets go of the card photo; the row counts stay.
    Q_INVOKABLE void resetForm();
    /// Every field ends editing (the keyboard went).
    Q_INVOKABLE void closeInputKeypad();
    /// Closes the front desk and goes back to the main screen.
    Q_INVOKABLE void btnHomePressed();

    /// The form's fields, in order, for the form as it is now.
    std::vector<FormField> requestFields() const;

signals:
    void fieldsChanged();
    void rowsChanged();
    void segmentSmokeChanged();
    void imgCCChanged();
    void btnCCVisibleChanged();
    void roomKeyChanged();
    /// Every input of the form is to end editing (the keyboard goes).
    void endEditingRequested();
    /// The view scrolls the form so that the row is at the top.
    void scrollToRowRequested(int row, int top);

private:
    CheckInFormRows rows() const { return {m_guestCount, m_specialRequestCount}; }
    void answered(const NetResult<std::string>& answer);
    void photoTaken(const std::optional<QByteArray>& jpeg);
    void setPhoto(std::optional<QByteArray> jpeg);

    ScreenContext& m_context;
    QByteArray m_placeholderJpeg;
    ScreenRequests m_requests;
    FormValidator m_validator;
    Lifetime m_lifetime;
    CheckInFields m_fields;
    int m_guestCount = 1;
    int m_specialRequestCount = 1;
    int m_segmentSmoke = 0;
    std::optional<QByteArray> m_photo;
    QString m_imgCC;
    bool m_btnCCVisible = false;
    bool m_sending = false;
    std::unique_ptr<CheckInMakeRoomKey> m_roomKey;
    bool m_roomKeyShown = false;
};

} // namespace hallwise
