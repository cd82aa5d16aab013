#pragma once

#include "checkin/CheckInDetailRequests.h"
#include "checkin/ShownPicture.h"
#include "foundation/Value.h"
#include "runtime/Lifetime.h"

#include <QByteArray>
#include <QObject>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace hallwise {

struct ScreenContext;

/// The pop-over of one group check-in over the group board: the guest's names and room, the photos of the
/// payment card and the identity document (taken with the camera, or fetched from the host once it holds
/// them; kept in memory only), and the two updates that send the names and both photos. A new check-in is
/// marked in progress when it is opened; Close tells the host that handling stopped, unless the host
/// already holds the photos. A done check-in is locked.
class GroupCheckInDetailViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString serviceID READ serviceID NOTIFY receiptChanged)
    Q_PROPERTY(QString lblDateTime READ lblDateTime NOTIFY receiptChanged)
    Q_PROPERTY(QString txtFirstName READ txtFirstName WRITE setTxtFirstName NOTIFY txtFirstNameChanged)
    Q_PROPERTY(QString txtLastName READ txtLastName WRITE setTxtLastName NOTIFY txtLastNameChanged)
    Q_PROPERTY(QString txtRoomNumber READ txtRoomNumber NOTIFY receiptChanged)
    /// The photos' addresses ("image://memory/N"); empty while the placeholder shows.
    Q_PROPERTY(QString imgCC READ imgCC NOTIFY picturesChanged)
    Q_PROPERTY(QString imgID READ imgID NOTIFY picturesChanged)
    /// False for a done check-in: nothing takes touches and the buttons are hidden.
    Q_PROPERTY(bool editable READ editable NOTIFY receiptChanged)
    /// The camera buttons show: an open check-in on a kiosk with a camera.
    Q_PROPERTY(bool cameraShown READ cameraShown NOTIFY receiptChanged)
    /// An update is out: the screen is covered and takes no touches.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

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
    bool editable() const { return m_editable; }
    bool cameraShown() const;
    bool waiting() const { return m_waiting; }
    /// The tag of the camera button last used; 0 when none.
    int gImagePicker() const { return m_gImagePicker; }
    const Value& dictReceipt() const { return m_dictReceipt; }

    /// The check-in to show next; its id is set by reloadReceipt().
    void setReceipt(const Value& record);
    /// Shows the check-in with the placeholders; marks a new one in progress; fetches the photos the host
    /// holds (status 3 and done).
    Q_INVOKABLE void reloadReceipt();
    Q_INVOKABLE void setInProgress();
    Q_INVOKABLE void cancelInProgress();
    /// The camera of the button with that tag takes the card's or the document's photo.
    Q_INVOKABLE void showCamera(int tag);
    /// Sends the names and both photos to the modify page.
    Q_INVOKABLE void submitRequest();
    /// Sends them to the update page (the check-in is done).
    Q_INVOKABLE void updateBtnRequest();
    /// Cancels the in-progress mark (unless the host holds the photos) and closes.
    Q_INVOKABLE void closeBtnClick();
    /// Closes after an accepted update.
    void safeClose();
    /// The board has closed: answers, photos and delayed calls still to come are dropped; the photos go.
    void close();

signals:
    void receiptChanged();
    void txtFirstNameChanged();
    void txtLastNameChanged();
    void picturesChanged();
    void waitingChanged();
    /// The board is to poll and hide this screen.
    void closeRequested();

private:
    ShownPicture* pictureOf(int tag);
    void fetchPhoto(const char* type, ShownPicture& picture);
    FormField photoField(const char* name, const char* fileName, const ShownPicture& picture) const;
    void sendChange(const Endpoint& page);
    void setWaiting(bool waiting);
    void clearPictures();
    void leave();

    ScreenContext& m_context;
    PlaceholderPhoto m_placeholder;
    CheckInDetailRequests m_requests;
    ShownPicture m_card;
    ShownPicture m_document;
    Lifetime m_lifetime;
    Value m_dictReceipt;
    QString m_status;
    QString m_lblDateTime;
    QString m_txtFirstName;
    QString m_txtLastName;
    QString m_txtRoomNumber;
    bool m_editable = true;
    bool m_waiting = false;
    int m_gImagePicker = 0;
};

} // namespace hallwise
