/*
 * Carries a check-in detail's exchanges through one ScreenRequests bound to the given lane. Each
 * call first resolves the site directory segment. Each form starts with the device identity field
 * and the id set by setId, followed by the caller's fields. Marks are posted and only a failure is
 * logged. Picture bytes go to a callback. A change is judged by its Acceptance, its outcome is
 * shown as an alert, and then the callback is told whether it was taken.
 */
#include "checkin/CheckInDetailRequests.h"

#include "net/Endpoint.h"
#include "net/IdentityFields.h"
#include "net/SiteDirectory.h"
#include "screens/ScreenContext.h"
#include "settings/ApplicationIdentity.h"

#include <QLoggingCategory>

#include <utility>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcCheckInDetail, "hallwise.checkin.detail")

bool isTaken(const std::string& answer, CheckInDetailRequests::Acceptance acceptance) {
    // The two rules differ on answers other than "0" and "1": "2" is taken under AnythingButZero
    // but not under ExactlyOne.
    if (acceptance == CheckInDetailRequests::Acceptance::ExactlyOne)
        return answer == "1";
    return answer != "0";
}

} // namespace

CheckInDetailRequests::CheckInDetailRequests(ScreenContext& context, std::shared_ptr<RequestLane> lane)
    : m_context(context)
    , m_requests(context, std::move(lane)) {}

void CheckInDetailRequests::setId(const QString& id) {
    // Closing before switching ids is what drops answers still to come about the earlier check-in.
    m_requests.close();
    m_id = id;
}

void CheckInDetailRequests::mark(const Endpoint& page) {
    postMark(page, false);
}

void CheckInDetailRequests::withdrawMark(const Endpoint& page) {
    postMark(page, true);
}

// withdrawMark passes true so its post still goes out after close(); mark passes false.
void CheckInDetailRequests::postMark(const Endpoint& page, bool sentAfterClose) {
    const NetResult<std::string> directory = SiteDirectory::pathSegment(m_context.settings);
    // Without a directory segment the mark is silently not sent.
    if (!directory)
        return;
    // No busy view (the std::nullopt slot) is shown, because marks run unseen in the background.
    m_requests.postInBackground(
        {page, fields(page, {}), directory.value(), std::nullopt, FormStyle::Standard, sentAfterClose},
        [&page](const NetResult<std::string>& answer) {
            if (!answer)
                qCInfo(lcCheckInDetail).noquote() << "mark not taken:" << page.path.data();
        });
}

void CheckInDetailRequests::fetchPicture(const Endpoint& page, std::vector<FormField> extraFields,
                                         std::function<void(QByteArray bytes)> onFetched) {
    const NetResult<std::string> directory = SiteDirectory::pathSegment(m_context.settings);
    // Without a directory segment no picture is fetched and onFetched is never called.
    if (!directory)
        return;
    // A picture a closed detail would never show is not asked for.
    m_requests.fetchInBackground({page, fields(page, std::move(extraFields)), directory.value(), std::nullopt,
                                  FormStyle::Standard, false},
                                 [onFetched = std::move(onFetched)](const NetResult<Bytes>& answer) {
                                     // A failed fetch never reaches onFetched, so the shown
                                     // picture stays as it was.
                                     if (answer)
                                         onFetched(QByteArray::fromStdString(answer.value().data));
                                 });
}

void CheckInDetailRequests::sendChange(const Endpoint& page, std::vector<FormField> extraFields,
                                       Acceptance acceptance, std::function<void(bool taken)> onAnswered) {
    // The same handler serves a failed directory lookup, so that case also shows the network error
    // alert and reports false.
    auto answered = [this, acceptance,
                     onAnswered = std::move(onAnswered)](const NetResult<std::string>& answer) {
        // Taken needs both a successful exchange and an answer that passes the Acceptance rule.
        const bool taken = answer && isTaken(answer.value(), acceptance);
        qCInfo(lcCheckInDetail) << "change of check-in" << m_id << (taken ? "taken" : "not taken");
        // A failed exchange gives networkError, a refused answer gives recordingError, and an
        // accepted one gives received.
        m_requests.alert(alertTitle, !answer ? networkError : taken ? received : recordingError);
        onAnswered(taken);
    };
    const NetResult<std::string> directory = SiteDirectory::pathSegment(m_context.settings);
    if (!directory) {
        // The directory failure is fed through the answer path, so onAnswered is still called
        // exactly once.
        answered(directory.failure());
        return;
    }
    // Unlike marks, a change is sent behind the busy view with the "Sending the update...." text.
    m_requests.postInBackground({page, fields(page, std::move(extraFields)), directory.value(),
                                 ScreenRequests::Busy{QStringLiteral("Sending the update....")}},
                                answered);
}

void CheckInDetailRequests::close() {
    m_requests.close();
}

std::vector<FormField> CheckInDetailRequests::fields(const Endpoint& page,
                                                     std::vector<FormField> extraFields) const {
    // The order is fixed: the device field under the page's own name for it, then the id, then the
    // extras in the caller's order.
    std::vector<FormField> fields{IdentityFields::device(page, m_context.identity.getDeviceID()),
                                  FormField::text("id", m_id.toStdString())};
    for (FormField& field : extraFields)
        fields.push_back(std::move(field));
    return fields;
}

} // namespace hallwise
