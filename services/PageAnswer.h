#pragma once

#include "foundation/Value.h"

#include <string>

namespace hallwise::services {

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
};

} // namespace hallwise::services
