/*
 * Records each request under one mutex and answers it with the front of a queue of canned results.
 * send first checks the form's device field when that check is on. It then records the request
 * before it looks at the queue, and pops one result, so requests and answers pair up strictly in
 * order. Tests queue their results first and read the requests afterwards.
 */
#include "RecordingTransport.h"

#include "DeviceFieldCheck.h"

#include <gtest/gtest.h>

namespace hallwise::test {

TransportResult RecordingTransport::send(const TransportRequest& request) {
    std::lock_guard lock(m_mutex);
    if (m_deviceFieldsChecked)
        expectDeviceFieldAgrees(request);
    m_requests.push_back(request);
    // The request is already recorded here, so requestCount also counts sends that found no answer
    // left.
    if (m_answers.empty())
        return TransportFailure{TransportErrorKind::NoConnection,
                                "RecordingTransport: no canned answer left"};
    TransportResult result = std::move(m_answers.front());
    // The answer is used up even when it then turns into a TooLarge failure.
    m_answers.pop_front();
    // As a real transport does, an answer past the request's limit is cut off.
    if (result && result.value().body.size() > request.answerLimit)
        return TransportFailure{TransportErrorKind::TooLarge, "RecordingTransport: answer over the limit"};
    return result;
}

void RecordingTransport::queueAnswer(int status, std::string body, HttpHeaders headers) {
    queueResult(HttpAnswer{status, std::move(headers), std::move(body)});
}

void RecordingTransport::queueFailure(TransportErrorKind kind, std::string message) {
    queueResult(TransportFailure{kind, std::move(message)});
}

void RecordingTransport::queueResult(TransportResult result) {
    std::lock_guard lock(m_mutex);
    m_answers.push_back(std::move(result));
}

void RecordingTransport::setDeviceFieldsChecked(bool checked) {
    std::lock_guard lock(m_mutex);
    m_deviceFieldsChecked = checked;
}

std::vector<TransportRequest> RecordingTransport::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t RecordingTransport::requestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

TransportRequest RecordingTransport::lastRequest() const {
    std::lock_guard lock(m_mutex);
    if (m_requests.empty()) {
        // ADD_FAILURE is non-fatal, so the test carries on with an empty request.
        ADD_FAILURE() << "RecordingTransport: no request was sent";
        return {};
    }
    return m_requests.back();
}

std::size_t RecordingTransport::pendingAnswers() const {
    std::lock_guard lock(m_mutex);
    return m_answers.size();
}

} // namespace hallwise::test
