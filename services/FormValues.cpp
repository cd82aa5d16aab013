/*
 * Checks single form fields before a page uses them: each method reads the field from the request
 * and returns it only when it passes a length, digit or picture-signature test. Otherwise it
 * returns nothing, so a caller can refuse the whole form as soon as one value is missing.
 */
#include "FormValues.h"

#include <algorithm>

namespace hallwise::services {

std::optional<std::string> FormValues::text(const PageRequest& request, std::string_view name) {
    auto value = request.utf8Text(name);
    return value && value->size() <= longestText ? value : std::nullopt;
}

std::optional<std::string> FormValues::optionalText(const PageRequest& request, std::string_view name) {
    // A present field that fails text's test still gives nothing; only an absent field becomes "".
    return request.field(name) ? text(request, name) : std::optional<std::string>("");
}

std::optional<std::string> FormValues::roomNumber(const PageRequest& request, std::string_view name) {
    auto value = request.text(name);
    const bool digits =
        value && !value->empty() && value->size() <= longestRoomNumber &&
        std::all_of(value->begin(), value->end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? value : std::nullopt;
}

std::optional<std::string> FormValues::picture(const PageRequest& request, std::string_view name) {
    const FormPart* part = request.field(name);
    if (!part || !part->isFile()) {
        return std::nullopt;
    }
    const std::string_view bytes = part->content;
    // A shorter content gives a shorter substr, so an empty or two-byte file fails both tests
    // without reading past its end.
    const bool jpeg = bytes.substr(0, 3) == "\xff\xd8\xff";
    const bool png = bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
    return jpeg || png ? std::optional(part->content) : std::nullopt;
}

} // namespace hallwise::services
