/*
 * Controller of the front-desk check-in form. Texts enter through setField into m_fields and are
 * checked by m_validator. Row counts and the smoking choice are plain state, and the card photo
 * goes from the camera into m_photo, with its image address held in the shared picture store.
 * submitBtnClick resolves the site directory, runs the validator and posts requestFields() in the
 * background. answered() clears the sending flag, shows an alert and resets the form only on
 * success.
 */
#include "checkin/CheckInViewController.h"

#include "checkin/CheckInMakeRoomKey.h"
#include "content/MemoryPictures.h"
#include "net/Endpoints.h"
#include "net/IdentityFields.h"
#include "net/SiteDirectory.h"
#include "net/TransportFailure.h"
#include "runtime/Camera.h"
#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"
#include "settings/ApplicationIdentity.h"

#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcCheckIn, "hallwise.checkin.form")

const QString failedMessage = QStringLiteral("please check your internet connection\nand try again.");
const QString sentMessage = QStringLiteral("Successfully sent request.");

// Every text of the form may stay empty; each is as long as the check-in host keeps.
std::vector<FormValidator::Rule> fieldRules() {
    std::vector<FormValidator::Rule> rules;
    for (const CheckInFields::Entry& entry : CheckInFields::entries)
        rules.push_back({entry.input, FormValidator::Kind::Text});
    return rules;
}

} // namespace

CheckInViewController::CheckInViewController(ScreenContext& context, QByteArray placeholderJpeg,
                                             QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_placeholderJpeg(std::move(placeholderJpeg))
    , m_requests(context)
    , m_validator(fieldRules())
    , m_btnCCVisible(context.camera.isAvailable()) {}

CheckInViewController::~CheckInViewController() {
    // Gives the picture store back the address the card photo held.
    m_context.pictures.release(m_imgCC);
}

void CheckInViewController::setField(const QString& input, const QString& text) {
    // When m_fields reports no change, neither the validator nor the view hears of the edit.
    if (!m_fields.set(input, text))
        return;
    m_validator.edited(input);
    emit fieldsChanged();
}

void CheckInViewController::setSegmentSmoke(int segment) {
    // Any segment other than 1 counts as non-smoking, so 2 or -1 both become 0.
    const int smoke = segment == 1 ? 1 : 0;
    if (smoke == m_segmentSmoke)
        return;
    m_segmentSmoke = smoke;
    emit segmentSmokeChanged();
}

QObject* CheckInViewController::checkInMakeRoomKey() const {
    return m_roomKey.get();
}

void CheckInViewController::addGuestBtnClick() {
    // Guest rows stop at CheckInFormRows::mostRows; further presses do nothing.
    if (m_guestCount >= CheckInFormRows::mostRows)
        return;
    ++m_guestCount;
    emit rowsChanged();
}

void CheckInViewController::addRequestBtnClick() {
    if (m_specialRequestCount >= CheckInFormRows::mostRows)
        return;
    ++m_specialRequestCount;
    emit rowsChanged();
    // The target row is the request count plus the guest count plus 7. For example, 1 guest and 2
    // requests scroll to row 10.
    const int row = m_specialRequestCount + m_guestCount + 7;
    emit scrollToRowRequested(row, rows().top(row));
}

void CheckInViewController::showCamera() {
    if (!m_context.camera.isAvailable()) {
        if (m_btnCCVisible) {
            m_btnCCVisible = false;
            emit btnCCVisibleChanged();
        }
        return;
    }
    // The keyboard is dismissed before the viewfinder opens.
    closeInputKeypad();
    m_context.camera.takePhoto(
        cameraAnchor, m_lifetime.guard([this](std::optional<QByteArray> jpeg) { photoTaken(jpeg); }));
}

void CheckInViewController::photoTaken(const std::optional<QByteArray>& jpeg) {
    // A cancelled viewfinder keeps the photo there was.
    if (!jpeg || jpeg->isEmpty())
        return;
    qCInfo(lcCheckIn) << "card photo taken";
    setPhoto(*jpeg);
}

void CheckInViewController::setPhoto(std::optional<QByteArray> jpeg) {
    // The old address is released before the new one is held, so the form holds at most one
    // picture address. When nullopt is passed, imgCC becomes empty and the placeholder shows.
    m_context.pictures.release(m_imgCC);
    m_photo = std::move(jpeg);
    m_imgCC = m_photo ? m_context.pictures.hold(*m_photo) : QString();
    emit imgCCChanged();
}

void CheckInViewController::statusBtnClick() {
    closeInputKeypad();
    if (!m_context.navigator.showScreen(statusScreen))
        qCInfo(lcCheckIn) << "the check-in board is not there";
}

void CheckInViewController::btnCreateRoomKeyPressed() {
    // The panel is made on first use only, so closeRequested is connected exactly once however
    // often the button is pressed.
    if (!m_roomKey) {
        m_roomKey = std::make_unique<CheckInMakeRoomKey>(m_context);
        connect(m_roomKey.get(), &CheckInMakeRoomKey::closeRequested, this,
                &CheckInViewController::hideCreateRoomKey);
    }
    closeInputKeypad();
    m_roomKeyShown = true;
    emit roomKeyChanged();
}

void CheckInViewController::hideCreateRoomKey() {
    if (!m_roomKeyShown)
        return;
    m_roomKeyShown = false;
    emit roomKeyChanged();
}

std::vector<FormField> CheckInViewController::requestFields() const {
    // The fields go in this order: device identity, location (empty without a menu name), the form
    // texts, smoking as "1" or "0", and the card file.
    std::vector<FormField> fields{
        IdentityFields::device(Endpoints::checkInSubmit, m_context.identity.getDeviceID()),
        IdentityFields::location(m_context.identity.getMenuName().value_or(""))};
    for (FormField& text : m_fields.formFields())
        fields.push_back(std::move(text));
    fields.push_back(FormField::text("smoking", m_segmentSmoke == 1 ? "1" : "0"));
    // Without a photo, the placeholder JPEG given at construction goes as "theFile" instead.
    const QByteArray& jpeg = m_photo ? *m_photo : m_placeholderJpeg;
    fields.push_back(FormField::file("theFile", "cc.jpg", jpeg.toStdString()));
    return fields;
}

void CheckInViewController::submitBtnClick() {
    closeInputKeypad();
    // A second press while a send is under way is ignored until answered() clears the flag.
    if (m_sending)
        return;
    const NetResult<std::string> directory = SiteDirectory::pathSegment(m_context.settings);
    // A missing site directory goes through answered() as a failure, so the user sees the same
    // alert as for a failed send.
    if (!directory) {
        answered(directory.failure());
        return;
    }
    // A failed check sends nothing; the messages reach the view through the validator property.
    if (!m_validator.check([this](const QString& input) { return m_fields.text(input); }))
        return;
    m_sending = true;
    m_requests.postInBackground({Endpoints::checkInSubmit, requestFields(), directory.value(),
                                 ScreenRequests::Busy{QString::fromLatin1(busyText)}},
                                [this](const NetResult<std::string>& answer) { answered(answer); });
}

void CheckInViewController::answered(const NetResult<std::string>& answer) {
    m_sending = false;
    // Whatever the host answers is taken; a failed exchange or an error status keeps the form.
    if (!answer) {
        const std::string_view kind = transportErrorKindName(answer.failure().kind);
        qCWarning(lcCheckIn).noquote()
            << "send failed:" << QString::fromLatin1(kind.data(), qsizetype(kind.size()));
        m_requests.alert(QString::fromLatin1(alertTitle), failedMessage);
        return;
    }
    qCInfo(lcCheckIn) << "check-in sent";
    m_requests.alert(QString::fromLatin1(alertTitle), sentMessage);
    resetForm();
}

void CheckInViewController::resetForm() {
    closeInputKeypad();
    // The view is notified only when clear() reports that some text was actually emptied.
    if (m_fields.clear())
        emit fieldsChanged();
    m_validator.clear();
    // Guest and request row counts are left as they are.
    setSegmentSmoke(0);
    // The next guest must not see this guest's card.
    if (m_photo)
        setPhoto(std::nullopt);
}

void CheckInViewController::closeInputKeypad() {
    emit endEditingRequested();
}

void CheckInViewController::btnHomePressed() {
    closeInputKeypad();
    // Hides the front desk screen by its name.
    m_context.navigator.hideScreen(FeatureScreen::Names::checkInOut);
}

} // namespace hallwise
