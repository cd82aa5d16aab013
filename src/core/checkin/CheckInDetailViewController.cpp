/*
 * Backs the pop-over of one check-in. setReceipt stores the record and clears the id; reload then
 * derives every label from that record, takes the id from Date_Time, locks a done check-in and
 * fetches the card photo. The mark, withdraw, update and complete actions go through
 * CheckInDetailRequests, and release drops pending answers and the shown photo. reload has to
 * follow setReceipt for a new record to show.
 */
#include "checkin/CheckInDetailViewController.h"

#include "foundation/TextConversion.h"
#include "net/Endpoints.h"
#include "screens/ScreenContext.h"

#include <QDateTime>
#include <QLocale>

namespace hallwise {

namespace {

// The status text of a done check-in; reload locks editing when it matches.
const QString statusDone = QStringLiteral("2");

} // namespace

CheckInDetailViewController::CheckInDetailViewController(ScreenContext& context,
                                                         std::shared_ptr<RequestLane> lane, QObject* parent)
    : RoomNoteDetail(context.scheduler, parent)
    , m_context(context)
    , m_requests(context, std::move(lane))
    , m_card(context.pictures) {}

CheckInDetailViewController::~CheckInDetailViewController() = default;

// The conversion uses local time and the C locale, so AM/PM stays in English. For example, in a
// UTC time zone "3600" gives "01-01-1970 01:00:00 AM".
QString CheckInDetailViewController::returnDateString(const QString& seconds) {
    if (seconds.isEmpty())
        return {};
    const QDateTime date =
        QDateTime::fromSecsSinceEpoch(TextConversion::longLongValue(seconds.toStdString()));
    return QLocale::c().toString(date, QStringLiteral("MM-dd-yyyy hh:mm:ss AP"));
}

// Further names of 2 characters or fewer are skipped. For example, "Ann", "Bo" and "Cy Lee" give
// "Ann ; Cy Lee".
QString CheckInDetailViewController::guestLine(const Value& record) {
    QString line = TextConversion::displayText(record, "Guest_Name");
    for (const std::string_view key : {"Guest_Name2", "Guest_Name3"}) {
        const QString other = TextConversion::displayText(record, key);
        if (other.size() > 2)
            line += QStringLiteral(" ; ") + other;
    }
    return line;
}

void CheckInDetailViewController::setReceipt(const Value& record) {
    dropPending();
    // An empty id closes the requests, so answers about the previous record are dropped until
    // reload sets the new id.
    m_requests.setId(QString());
    m_dictReceipt = record;
    setWaiting(false);
}

void CheckInDetailViewController::reload() {
    const Value& record = m_dictReceipt;
    // Date_Time is both the id sent with every page and the source of the date label.
    m_requests.setId(TextConversion::displayText(record, "Date_Time"));
    m_lblDateTime = returnDateString(m_requests.id());
    m_lblGuestName = guestLine(record);
    // The separators are always added, so empty parts still leave their commas and spaces.
    m_lblAddress = TextConversion::displayText(record, "address") + QStringLiteral("  ,  ") +
                   TextConversion::displayText(record, "city") + QStringLiteral(" ,  ") +
                   TextConversion::displayText(record, "state") + QStringLiteral("   ") +
                   TextConversion::displayText(record, "zipcode");
    m_lblPhone = TextConversion::displayText(record, "phone");
    m_lblEmail = TextConversion::displayText(record, "email");
    m_lblSpecial[0] = TextConversion::displayText(record, "special1");
    m_lblSpecial[1] = TextConversion::displayText(record, "special2");
    m_lblSpecial[2] = TextConversion::displayText(record, "special3");
    m_lblNights = TextConversion::displayText(record, "nights");
    // Only the exact text "1" reads as smoking; any other text shows "Non Smoking".
    m_lblSmoking = TextConversion::displayText(record, "smoking") == QStringLiteral("1")
                       ? QStringLiteral("Smoking")
                       : QStringLiteral("Non Smoking");
    // Editing stays open unless the status is exactly "2".
    setEditable(TextConversion::displayText(record, "status") != statusDone);
    setTxtRoomNumber(TextConversion::displayText(record, "roomNumber"));
    setTxtStatusComment(TextConversion::displayText(record, "status_comment"));
    // The labels are announced before the photo fetch, so the text shows while the photo is still
    // on its way.
    emit receiptChanged();
    // The callback hands the bytes to the card and tells the view that its address changed.
    m_requests.fetchPicture(Endpoints::checkInImage, {}, [this](QByteArray bytes) {
        m_card.show(std::move(bytes));
        emit imgCCChanged();
    });
}

void CheckInDetailViewController::mark() {
    m_requests.mark(Endpoints::checkInInProgress);
}

void CheckInDetailViewController::withdrawMark() {
    m_requests.withdrawMark(Endpoints::checkInCancelEdit);
}

void CheckInDetailViewController::update() {
    sendChange(Endpoints::checkInModify);
}

void CheckInDetailViewController::complete() {
    sendChange(Endpoints::checkInUpdate);
}

void CheckInDetailViewController::sendChange(const Endpoint& page) {
    // When the base class refuses to begin a change, nothing is sent.
    if (!beginChange())
        return;
    // Both updates send the same two fields; only the page differs. The answer is judged with
    // AnythingButZero, and the outcome reaches changeAnswered with the 500 ms closeDelay.
    m_requests.sendChange(page,
                          {FormField::text("roomNumber", txtRoomNumber().toStdString()),
                           FormField::text("notes", txtStatusComment().toStdString())},
                          CheckInDetailRequests::Acceptance::AnythingButZero,
                          [this](bool taken) { changeAnswered(taken, CheckInDetailRequests::closeDelay); });
}

// Clearing the card and notifying the view makes it drop the photo address.
void CheckInDetailViewController::release() {
    m_requests.close();
    m_card.clear();
    emit imgCCChanged();
}

} // namespace hallwise
