/*
 * Looks up parsed form fields and query values by name and reads whole numbers from text; each
 * lookup takes the first match, so a repeated name gives its first value.
 */
#include "PageRequest.h"

#include "foundation/Utf8.h"

#include <algorithm>
#include <charconv>

namespace hallwise::services {

const FormPart* PageRequest::field(std::string_view name) const {
    const auto found =
        std::find_if(fields.begin(), fields.end(), [&](const FormPart& part) { return part.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

std::optional<std::string> PageRequest::text(std::string_view name) const {
    const FormPart* part = field(name);
    return part ? std::optional<std::string>(part->content) : std::nullopt;
}

std::optional<std::string> PageRequest::utf8Text(std::string_view name) const {
    const FormPart* part = field(name);
    // Same lookup as text, but the content goes through Utf8::repaired first.
    return part ? std::optional(Utf8::repaired(part->content)) : std::nullopt;
}

std::optional<std::string> PageRequest::queryValue(std::string_view name) const {
    const auto found =
        std::find_if(query.begin(), query.end(), [&](const QueryValue& value) { return value.name == name; });
    return found == query.end() ? std::nullopt : std::optional(found->value);
}

std::optional<std::int64_t> PageRequest::wholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    // from_chars would accept a leading minus, so this check refuses it; an empty text never
    // reaches from_chars.
    if (text.empty() || text.front() == '-') {
        return std::nullopt;
    }
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Example: "12a" stops before 'a' and "99999999999999999999" is out of range, so both give
    // nothing; "042" gives 42.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace hallwise::services
