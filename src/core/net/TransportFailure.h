#pragma once

#include <string>
#include <string_view>

namespace hallwise {

/// Why a request got no HTTP answer at all.
enum class TransportErrorKind {
    NoConnection, ///< host not found, connection refused or dropped
    TimedOut,
    TlsFailure, ///< certificate not trusted, handshake failed
    TooLarge,   ///< the answer exceeded the request's size limit
    BadUrl,     ///< malformed, not http/https, or a host role without a configured URL
    Failed,     ///< any other failure of the exchange
    HttpError,  ///< the server answered with an error status (4xx, 5xx): the exchange did not happen
};

/// A request that ended without a usable answer; the message is for the log, never for the guest.
struct TransportFailure {
    TransportErrorKind kind = TransportErrorKind::Failed;
    std::string message;

    bool operator==(const TransportFailure& other) const = default;
};

std::string_view transportErrorKindName(TransportErrorKind kind);

} // namespace hallwise
