#pragma once

#include "net/Transport.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace hallwise::test {

/// A Transport that holds the first exchange sent to it until release(), as a slow server would, and
/// answers every exchange 200 "1". It records each exchange as the server takes it in, after its hold, so
/// `arrived()` is the order the server saw. Thread-safe. Release before the threads that send are waited
/// for.
class HoldingTransport : public Transport {
public:
    TransportResult send(const TransportRequest& request) override;

    /// Lets the held exchange (and every later one) through.
    void release();
    /// The first exchange is being held.
    bool holding() const;
    /// The pages (last path segment) in the order the server took them in.
    std::vector<std::string> arrived() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_holding = false;
    bool m_open = false;
    bool m_firstSeen = false;
    std::vector<std::string> m_arrived;
};

} // namespace hallwise::test
