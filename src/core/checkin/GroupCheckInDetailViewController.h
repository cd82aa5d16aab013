#pragma once

#include "boards/BoardDetail.h"
#include "checkin/CheckInDetailRequests.h"
#include "checkin/ShownPicture.h"
#include "foundation/Value.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace hallwise {

struct ScreenContext;

/// The pop-over of one group check-in over the group board: the guest's names and room, the photos of the
/// payment card and the identity document (taken with the camera, or fetched from the host once it holds
/// them; kept in memory only), and the two updates that send the names and both photos (Update modifies,
/// Complete completes). A new check-in is marked in progress when it is opened; Close tells the host that
/// handling stopped, unless the host already holds the photos. A done check-in is locked.
class GroupCheckInDetailViewController : public BoardDetail {
    Q_OBJECT
    Q_PROPERTY(QString serviceID READ serviceID NOTIFY receiptChanged)
    Q_PROPERTY(QString lblDateTime READ lblDateTime NOTIFY receiptChanged)
    Q_PROPERTY(QString txtFirstName READ txtFirstName WRITE setTxtFirstName NOTIFY txtFirstNameChanged)
    Q_PROPERTY(QString txtLastName READ txtLastName WRITE setTxtLastName NOTIFY txtLastNameChanged)
    Q_PROPERTY(QString txtRoomNumber READ txtRoomNumber NOTIFY receiptChanged)
    /// The photos' addresses ("image://memory/N"); empty while the placeholder shows.
    Q_PROPERTY(QString imgCC READ imgCC NOTIFY picturesChanged)
    Q_PROPERTY(QString imgID READ imgID NOTIFY picturesChanged)
    /// The camera buttons show: an open check-in on a kiosk with a camera.
    Q_PROPERTY(bool cameraShown READ cameraShown NOTIFY editableChanged)

public:
    /// The JPEG sent in place of a photo that was not taken.
    using PlaceholderPhoto = std::function<QByteArray()>;

    /// The camera buttons' tags: the card's and the identity document's.
    static constexpr int cardCameraTag = 330;
    static constexpr int documentCameraTag = 331;
    /// Where the viewfinder points for each camera button (screen points).
    static constexpr QRectF cardCameraAnchor{651, 459, 120, 36};
    static constexpr QRectF documentCameraAnchor{366, 459, 120, 36};

    /// `lane`: the board's (a lane of its own when none is given).
    GroupCheckInDetailViewController(ScreenContext& context, PlaceholderPhoto placeholder,
                                     std::shared_ptr<RequestLane> lane = nullptr, QObject* parent = nullptr);
    ~GroupCheckInDetailViewController() override;

    const QString& serviceID() const { return m_requests.id(); }
    const QString& lblDateTime() const { return m_lblDateTime; }
    const QString& txtFirstName() const { return m_txtFirstName; }
    void setTxtFirstName(const QString& text);
    const QString& txtLastName() const { return m_txtLastName; }
    void setTxtLastName(const QString& text);
    const QString& txtRoomNumber() const { return m_txtRoomNumber; }
    const QString& imgCC() const { return m_card.address(); }
    const QString& imgID() const { return m_document.address(); }
    bool cameraShown() const;
    /// The tag of the camera button last used; 0 when none.
    int gImagePicker() const { return m_gImagePicker; }
    const Value& dictReceipt() const { return m_dictReceipt; }

    /// The check-in to show next; its id is set by reload().
    void setReceipt(const Value& record);
    /// Shows the check-in with the placeholders; marks a new one in progress; fetches the photos the host
    /// holds (status 3 and done).
    void reload() override;
    void mark() override;
    void withdrawMark() override;
    /// The camera of the button with that tag takes the card's or the document's photo.
    Q_INVOKABLE void showCamera(int tag);
    /// Sends the names and both photos to the modify page.
    void update() override;
    /// Sends them to the update page (the check-in is done).
    void complete() override;

signals:
    void receiptChanged();
    void txtFirstNameChanged();
    void txtLastNameChanged();
    void picturesChanged();

private:
    /// Close keeps the mark of a check-in whose photos the host holds.
    bool withdrawsOnCancel() const override;
    /// Photos still to come are dropped and those shown are released.
    void release() override;
    ShownPicture* pictureOf(int tag);
    void fetchPhoto(const char* type, ShownPicture& picture);
    FormField photoField(const char* name, const char* fileName, const ShownPicture& picture) const;
    void sendChange(const Endpoint& page);
    void clearPictures();

    ScreenContext& m_context;
    PlaceholderPhoto m_placeholder;
    CheckInDetailRequests m_requests;
    ShownPicture m_card;
    ShownPicture m_document;
    Value m_dictReceipt;
    QString m_status;
    QString m_lblDateTime;
    QString m_txtFirstName;
    QString m_txtLastName;
    QString m_txtRoomNumber;
    int m_gImagePicker = 0;
};

} // namespace hallwise
