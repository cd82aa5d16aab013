/*
 * The detail pop-over of one group check-in. setReceipt stores the record and drops the previous
 * one's pending work. reload derives the label, status, editability and names, marks a new
 * check-in and fetches the photos for status "2" or "3". The card and document photos sit in two
 * ShownPicture slots, filled by the camera or by a fetch, and a fetched photo never replaces one
 * already shown. update and complete both go through sendChange, which is gated by beginChange and
 * reports through changeAnswered.
 */
#include "checkin/GroupCheckInDetailViewController.h"

#include "checkin/CheckInDetailViewController.h"
#include "foundation/TextConversion.h"
#include "net/Endpoints.h"
#include "runtime/Camera.h"
#include "screens/ScreenContext.h"

#include <utility>

namespace hallwise {

namespace {

// Statuses arrive as text: "0" means new and "2" means done.
const QString statusNew = QStringLiteral("0");
const QString statusDone = QStringLiteral("2");
// The host holds the photos and the check-in is open.
const QString statusPhotosHeld = QStringLiteral("3");

} // namespace

GroupCheckInDetailViewController::GroupCheckInDetailViewController(ScreenContext& context,
                                                                   PlaceholderPhoto placeholder,
                                                                   std::shared_ptr<RequestLane> lane,
                                                                   QObject* parent)
    : BoardDetail(context.scheduler, parent)
    , m_context(context)
    , m_placeholder(std::move(placeholder))
    , m_requests(context, std::move(lane))
    , m_card(context.pictures)
    , m_document(context.pictures) {}

GroupCheckInDetailViewController::~GroupCheckInDetailViewController() = default;

void GroupCheckInDetailViewController::setTxtFirstName(const QString& text) {
    if (text == m_txtFirstName)
        return;
    m_txtFirstName = text;
    emit txtFirstNameChanged();
}

void GroupCheckInDetailViewController::setTxtLastName(const QString& text) {
    if (text == m_txtLastName)
        return;
    m_txtLastName = text;
    emit txtLastNameChanged();
}

bool GroupCheckInDetailViewController::cameraShown() const {
    return editable() && m_context.camera.isAvailable();
}

void GroupCheckInDetailViewController::setReceipt(const Value& record) {
    // The id stays empty until reload() sets it from the record.
    dropPending();
    m_requests.setId(QString());
    m_dictReceipt = record;
    setWaiting(false);
}

void GroupCheckInDetailViewController::reload() {
    const Value& record = m_dictReceipt;
    setWaiting(false);
    m_gImagePicker = 0;
    clearPictures();
    // The record's "Date_Time" text serves as the check-in's id for every request.
    m_requests.setId(TextConversion::displayText(record, "Date_Time"));
    m_lblDateTime = CheckInDetailViewController::returnDateString(m_requests.id());
    m_status = TextConversion::displayText(record, "status");
    // Only status "2" locks the detail; every other status, unknown ones included, stays editable.
    setEditable(m_status != statusDone);
    setTxtFirstName(TextConversion::displayText(record, "firstname"));
    setTxtLastName(TextConversion::displayText(record, "lastname"));
    m_txtRoomNumber = TextConversion::displayText(record, "roomNumber");
    emit receiptChanged();
    // Only status "0" is marked in progress on opening.
    if (m_status == statusNew)
        mark();
    if (m_status == statusDone || m_status == statusPhotosHeld) {
        fetchPhoto("cc", m_card);
        fetchPhoto("id", m_document);
    }
}

void GroupCheckInDetailViewController::mark() {
    m_requests.mark(Endpoints::groupCheckInInProgress);
}

void GroupCheckInDetailViewController::withdrawMark() {
    m_requests.withdrawMark(Endpoints::groupCheckInCancelEdit);
}

void GroupCheckInDetailViewController::showCamera(int tag) {
    ShownPicture* picture = pictureOf(tag);
    // Nothing happens for an unknown tag, a locked check-in, a missing camera or while waiting.
    if (!picture || !cameraShown() || waiting())
        return;
    m_gImagePicker = tag;
    // Only 330 and 331 get past pictureOf(), so anything other than the card tag is the document
    // tag.
    const QRectF anchor = tag == cardCameraTag ? cardCameraAnchor : documentCameraAnchor;
    m_context.camera.takePhoto(anchor, guard([this, picture](std::optional<QByteArray> jpeg) {
                                   // A cancelled viewfinder leaves the shown picture as it was.
                                   if (!jpeg)
                                       return;
                                   picture->show(std::move(*jpeg));
                                   emit picturesChanged();
                               }));
}

void GroupCheckInDetailViewController::update() {
    sendChange(Endpoints::groupCheckInModify);
}

void GroupCheckInDetailViewController::complete() {
    sendChange(Endpoints::groupCheckInUpdate);
}

bool GroupCheckInDetailViewController::withdrawsOnCancel() const {
    // Status "3" keeps its in-progress mark when the detail is closed.
    return m_status != statusPhotosHeld;
}

void GroupCheckInDetailViewController::release() {
    m_requests.close();
    clearPictures();
}

ShownPicture* GroupCheckInDetailViewController::pictureOf(int tag) {
    switch (tag) {
    case cardCameraTag:
        return &m_card;
    case documentCameraTag:
        return &m_document;
    default:
        return nullptr;
    }
}

void GroupCheckInDetailViewController::fetchPhoto(const char* type, ShownPicture& picture) {
    // The slot is captured by reference; both slots are members, so they live as long as this
    // controller.
    m_requests.fetchPicture(Endpoints::groupCheckInImage, {FormField::text("type", type)},
                            [this, &picture](QByteArray bytes) {
                                // A photo taken meanwhile stays; bytes that are no picture leave the
                                // placeholder.
                                if (!picture.address().isEmpty())
                                    return;
                                picture.show(std::move(bytes));
                                emit picturesChanged();
                            });
}

// The photo shown, or the placeholder while none is.
FormField GroupCheckInDetailViewController::photoField(const char* name, const char* fileName,
                                                       const ShownPicture& picture) const {
    // The placeholder function is called only when no photo is shown; an empty function gives
    // empty bytes.
    const QByteArray bytes = picture.bytes().value_or(m_placeholder ? m_placeholder() : QByteArray());
    return FormField::file(name, fileName, bytes.toStdString());
}

void GroupCheckInDetailViewController::sendChange(const Endpoint& page) {
    // When beginChange() refuses, nothing is sent.
    if (!beginChange())
        return;
    m_requests.sendChange(page,
                          {FormField::text("firstname", m_txtFirstName.toStdString()),
                           FormField::text("lastname", m_txtLastName.toStdString()),
                           photoField("theFileCC", "cc.jpg", m_card),
                           photoField("theFileID", "id.jpg", m_document)},
                          CheckInDetailRequests::Acceptance::ExactlyOne,
                          [this](bool taken) { changeAnswered(taken, CheckInDetailRequests::closeDelay); });
}

void GroupCheckInDetailViewController::clearPictures() {
    m_card.clear();
    m_document.clear();
    emit picturesChanged();
}

} // namespace hallwise
