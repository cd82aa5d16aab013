/*
 * Builds the answers that page handlers return. text and html share one path with an HTML default
 * type. json falls back to an empty array or object when the value cannot be written. picture
 * takes its type from the leading bytes. The error and refusal helpers set a non-200 status on an
 * otherwise ordinary answer.
 */
#include "PageAnswer.h"
#include "HtmlText.h"
#include "ServicesLog.h"
#include "json/JsonConvenience.h"

#include <string_view>
#include <utility>

namespace hallwise::services {

namespace {

std::string pictureType(std::string_view bytes) {
    // Only the leading bytes are compared; an input shorter than a signature gives a shorter
    // substr, which does not match.
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
        return "image/png";
    }
    if (bytes.substr(0, 3) == "\xff\xd8\xff") {
        return "image/jpeg";
    }
    if (bytes.substr(0, 4) == "GIF8") {
        return "image/gif";
    }
    return "application/octet-stream";
}

// title.substr(4) drops the status code and its space, so "404 Not Found" heads the page as "Not
// Found"; the title needs at least four characters.
PageAnswer errorPage(int status, const std::string& title, const std::string& message) {
    PageAnswer answer =
        PageAnswer::html("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<html><head>\n<title>" +
                         title + "</title>\n</head><body>\n<h1>" + title.substr(4) + "</h1>\n<p>" + message +
                         "</p>\n<hr>\n<address>Hallwise Services</address>\n</body></html>\n");
    answer.status = status;
    return answer;
}

} // namespace

PageAnswer PageAnswer::text(std::string body, std::string contentType) {
    return PageAnswer{200, std::move(contentType), std::move(body)};
}

PageAnswer PageAnswer::html(std::string body) {
    return text(std::move(body));
}

PageAnswer PageAnswer::json(const Value& value) {
    return text(JSONRepresentation(value).value_or(value.isArray() ? "[]" : "{}"),
                "application/json; charset=UTF-8");
}

PageAnswer PageAnswer::picture(std::string bytes) {
    std::string type = pictureType(bytes);
    return PageAnswer{200, std::move(type), std::move(bytes)};
}

PageAnswer PageAnswer::notFound(const std::string& path) {
    // The path is escaped before it goes into the page's HTML.
    return errorPage(404, "404 Not Found",
                     "The requested URL " + escapedHtml(path) + " was not found on this server.");
}

PageAnswer PageAnswer::badRequest() {
    return errorPage(400, "400 Bad Request",
                     "Your browser sent a request that this server could not understand.");
}

PageAnswer PageAnswer::refused(Refusal why, std::string_view reason, std::string body) {
    PageAnswer answer = text(std::move(body));
    answer.status = statusOf(why);
    // The reason is printed with an explicit length because a string_view need not end in a zero
    // byte.
    qCInfo(lcServicesPages, "refused (%d): %.*s", answer.status, static_cast<int>(reason.size()),
           reason.data());
    return answer;
}

int PageAnswer::statusOf(Refusal why) {
    switch (why) {
    case Refusal::BadInput:
        return 400;
    case Refusal::UnknownRecord:
        return 404;
    case Refusal::Conflict:
        return 409;
    case Refusal::TooLarge:
        return 413;
    case Refusal::OverQuota:
        return 507;
    case Refusal::StoreFailed:
        return 500;
    }
    // Reached only for a value outside the listed refusals, which is answered as bad input.
    return 400;
}

} // namespace hallwise::services
