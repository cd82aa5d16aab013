#pragma once

#include "foundation/Value.h"

#include <string>
#include <string_view>

namespace hallwise::services {

/// Why a page refuses a request. Each has its HTTP error status, which the kiosk takes as a failed exchange.
enum class Refusal {
    BadInput,      // 400: a field missing, malformed or too long
    UnknownRecord, // 404: no record (or no site) of that identity
    Conflict,      // 409: the record's state does not take the change (or the store failed to write it)
    TooLarge,      // 413: a part or the form above its limit
    OverQuota,     // 507: past the storage quota
    StoreFailed,   // 500: the store could not keep it
};

/// What a page handler returns: the status, the Content-Type and the body.
struct PageAnswer {
    int status = 200;
    std::string contentType;
    std::string body;

    /// A plain text answer such as "1" or a JSON array.
    static PageAnswer text(std::string body, std::string contentType = "text/html; charset=UTF-8");
    static PageAnswer html(std::string body);
    /// A dictionary or an array as compact JSON.
    static PageAnswer json(const Value& value);
    /// Bytes of a picture, announced by their magic bytes (PNG, JPEG, GIF, else octet-stream).
    static PageAnswer picture(std::string bytes);
    /// The error pages a web server shows.
    static PageAnswer notFound(const std::string& path);
    static PageAnswer badRequest();
    /// The answer to a refused request: the status of `why` with the body the page's caller expects ("0"
    /// for most pages), and one log line with the reason (a fixed text, never a value of the request).
    static PageAnswer refused(Refusal why, std::string_view reason, std::string body = "0");
    static int statusOf(Refusal why);
};

} // namespace hallwise::services
