#pragma once

#include "net/Transport.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace hallwise::test {

/// A Transport that records every request and answers from a queue of canned results, in order. With
/// the queue empty it answers with a NoConnection failure whose message says so; an answer larger than
/// the request's limit becomes a TooLarge failure. A form whose device field disagrees with its endpoint's
/// fails the test (`DeviceFieldCheck`). Thread-safe.
class RecordingTransport : public Transport {
public:
    TransportResult send(const TransportRequest& request) override;

    /// Queues an HTTP answer with the given status and body.
    void queueAnswer(int status, std::string body, HttpHeaders headers = {});
    void queueFailure(TransportErrorKind kind, std::string message = "canned failure");
    void queueResult(TransportResult result);
    /// Whether each form is held to its endpoint's device field (on unless turned off): tests of the
    /// connection itself post hand-made forms.
    void setDeviceFieldsChecked(bool checked);

    std::vector<TransportRequest> requests() const;
    std::size_t requestCount() const;
    /// The most recent request; fails the test when there is none.
    TransportRequest lastRequest() const;
    std::size_t pendingAnswers() const;

private:
    mutable std::mutex m_mutex;
    std::vector<TransportRequest> m_requests;
    std::deque<TransportResult> m_answers;
    bool m_deviceFieldsChecked = true;
};

} // namespace hallwise::test
