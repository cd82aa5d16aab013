/*
 * Gives each transport error kind a short readable name for log lines.
 */
#include "TransportFailure.h"

namespace hallwise {

std::string_view transportErrorKindName(TransportErrorKind kind) {
    switch (kind) {
    case TransportErrorKind::NoConnection:
        return "no connection";
    case TransportErrorKind::TimedOut:
        return "timed out";
    case TransportErrorKind::TlsFailure:
        return "TLS failure";
    case TransportErrorKind::TooLarge:
        return "answer too large";
    case TransportErrorKind::BadUrl:
        return "bad URL";
    case TransportErrorKind::Failed:
        return "failed";
    case TransportErrorKind::HttpError:
        return "HTTP error status";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer;
    // it reads as the generic failure.
    return "failed";
}

} // namespace hallwise
