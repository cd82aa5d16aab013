/*
 * Drives the key card panel. createRoomKey and eraseCard both go through start, which refuses
 * while an operation is out, clears the last status and posts the whatToDo command to the key
 * encoder page. When the answer arrives, blanks are removed, the reply is logged,
 * checkResponseMRW207 maps it to one of the fixed texts, and waiting is cleared. m_waiting is the
 * only guard against overlapping operations.
 */
#include "checkin/CheckInMakeRoomKey.h"

#include "net/Endpoints.h"
#include "net/KeyEncoderReplies.h"
#include "net/TransportFailure.h"

#include <QLoggingCategory>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcRoomKey, "hallwise.checkin.roomkey")

const QString writeSucceeded = QStringLiteral("SUCCESSFULLY CREATED ROOM KEY CARD");
const QString writeRefused = QStringLiteral("ERROR CREATING ROOM KEY CARD");
const QString writeFailed = QStringLiteral("FAILED TO CREATE ROOM KEY CARD");
const QString eraseSucceeded = QStringLiteral("SUCCESSFULLY ERASED CARD");
const QString eraseFailed = QStringLiteral("FAILED TO ERASE CARD");
const QString noEncoder = QStringLiteral("COULD NOT CONNECT TO ENCODER");
const QString unknownOperation = QStringLiteral("UNKNOWN ERROR");

// The encoder reply constants are read as Latin-1 text.
QString textOf(std::string_view reply) {
    return QString::fromLatin1(reply.data(), qsizetype(reply.size()));
}

// Whether the answer is one of the encoder's fixed replies, which say nothing about a guest and may be
// logged as they are.
bool isKnownReply(const QString& answer) {
    // The refused reply is compared with its blanks removed, because answers are judged that way.
    // Any other answer is logged only by its length.
    return answer == textOf(KeyEncoderReplies::writeAcknowledgement) ||
           answer == CheckInMakeRoomKey::withoutBlanks(textOf(KeyEncoderReplies::connectionRefused));
}

} // namespace

CheckInMakeRoomKey::CheckInMakeRoomKey(ScreenContext& context, QObject* parent)
    : QObject(parent)
    , m_requests(context) {}

CheckInMakeRoomKey::~CheckInMakeRoomKey() = default;

void CheckInMakeRoomKey::createRoomKey() {
    start("write", writeOperation);
}

void CheckInMakeRoomKey::eraseCard() {
    start("erase", eraseOperation);
}

void CheckInMakeRoomKey::goBack() {
    emit closeRequested();
}

void CheckInMakeRoomKey::start(const char* command, const char* operation) {
    // A second touch while an operation is out is ignored rather than queued.
    if (m_waiting)
        return;
    setWaiting(true);
    // The last result goes while the card is written, so that it is never taken for this card's.
    if (!m_lblStatus.isEmpty()) {
        m_lblStatus.clear();
        emit lblStatusChanged();
    }
    // The request runs on a background thread of its own; the result comes back on the main thread, and
    // not at all once the panel is gone.
    m_requests.postInBackground(
        {Endpoints::keyEncoder, {FormField::text("whatToDo", command)}},
        [this, operation = QString::fromLatin1(operation)](const NetResult<std::string>& answer) {
            std::optional<QString> reply;
            if (answer) {
                // Blanks are removed before both logging and judging, so both see the same text.
                reply = withoutBlanks(QString::fromStdString(answer.value()));
                if (isKnownReply(*reply))
                    qCInfo(lcRoomKey).noquote() << operation << "response :" << *reply;
                else
                    qCInfo(lcRoomKey).noquote()
                        << operation << "response of" << reply->size() << "characters";
            } else {
                // A failed exchange logs only the transport error's kind name, never a reply.
                qCWarning(lcRoomKey).noquote()
                    << operation << "failed:" << textOf(transportErrorKindName(answer.failure().kind));
            }
            // After a failure the reply stays empty, so checkResponseMRW207 returns the failure
            // text for the operation.
            m_lblStatus = checkResponseMRW207(reply, operation);
            emit lblStatusChanged();
            // Waiting is cleared only after the new status is in place.
            setWaiting(false);
        });
}

QString CheckInMakeRoomKey::withoutBlanks(const QString& answer) {
    QString stripped = answer;
    // Only space characters are removed; tabs and line breaks stay.
    stripped.remove(QLatin1Char(' '));
    return stripped;
}

QString CheckInMakeRoomKey::checkResponseMRW207(const std::optional<QString>& answer,
                                                const QString& operation) {
    // The refused reply is checked first for both operations and always gives the no-encoder text.
    if (answer && *answer == withoutBlanks(textOf(KeyEncoderReplies::connectionRefused)))
        return noEncoder;
    if (operation == QLatin1String(writeOperation)) {
        // A failed exchange, or an answer shorter than 29 characters, counts as a failed write.
        if (!answer || answer->size() < shortestWriteAnswer)
            return writeFailed;
        // A write succeeds only when the answer starts with the acknowledgement; any other answer
        // is a refusal.
        return answer->startsWith(textOf(KeyEncoderReplies::writeAcknowledgement)) ? writeSucceeded
                                                                                   : writeRefused;
    }
    if (operation == QLatin1String(eraseOperation)) {
        const QString acknowledgement = textOf(KeyEncoderReplies::eraseAcknowledgement);
        // The two characters from index 4 must equal the erase acknowledgement. An answer shorter
        // than 6 characters yields fewer characters, and a failed exchange gives the failure text.
        return answer && answer->mid(4, 2) == acknowledgement ? eraseSucceeded : eraseFailed;
    }
    // Any operation other than WRITE or ERASE gives the unknown error text.
    return unknownOperation;
}

void CheckInMakeRoomKey::setWaiting(bool waiting) {
    // The signal is emitted only on a real change.
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged();
}

} // namespace hallwise
