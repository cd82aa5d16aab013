#pragma once

#include "net/Transport.h"

namespace hallwise {

/// A transport for a program with a window: a request made on the main thread runs on a worker thread
/// while the main thread keeps painting (animations and spinners go on), and user input, timers and queued
/// calls wait until the answer is in. Requests from other threads go straight to the inner transport.
class ResponsiveTransport : public Transport {
public:
    /// The inner transport must be safe to call from several threads and outlive this one.
    explicit ResponsiveTransport(Transport& inner);

    TransportResult send(const TransportRequest& request) override;

private:
    TransportResult sendWhilePainting(const TransportRequest& request);

    Transport& m_inner;
};

} // namespace hallwise
