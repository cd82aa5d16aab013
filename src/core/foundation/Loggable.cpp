/*
 * text() copies bytes one by one and replaces control characters and backslashes with escapes.
 * address() cuts the query and fragment, drops any user info before '@' in the authority, then
 * escapes the result with text().
 */
#include "foundation/Loggable.h"

#include <cctype>
#include <cstdio>

namespace hallwise {

namespace {

void appendEscape(std::string& out, const char* format, unsigned code) {
    char escape[8];
    std::snprintf(escape, sizeof escape, format, code);
    out += escape;
}

// Length of a leading "scheme:" followed by '/', else 0: "u:p@host" has no scheme, its "u:" is a user.
std::size_t schemeLength(std::string_view url) {
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url.front())))
        return 0;
    std::size_t i = 1;
    while (i < url.size() && (std::isalnum(static_cast<unsigned char>(url[i])) || url[i] == '+' ||
                              url[i] == '-' || url[i] == '.'))
        ++i;
    return i + 1 < url.size() && url[i] == ':' && url[i + 1] == '/' ? i + 1 : 0;
}

} // namespace

std::string Loggable::text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) { // a C1 control character in UTF-8
            appendEscape(out, "\\u%04x", next);
            ++i;
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7f) {
            appendEscape(out, "\\x%02x", byte);
        } else {
            out += char(byte);
        }
    }
    return out;
}

std::string Loggable::address(std::string_view url) {
    // Everything from the first '?' or '#' is dropped, so query values and fragments never reach
    // the log.
    std::string_view rest = url.substr(0, url.find_first_of("?#"));
    std::size_t authority = schemeLength(rest);
    while (authority < rest.size() && rest[authority] == '/')
        ++authority;
    const std::size_t pathStart = rest.find('/', authority);
    const std::size_t at = rest.substr(0, pathStart).rfind('@');
    std::string kept(rest.substr(0, authority));
    kept += rest.substr(at != std::string_view::npos ? at + 1 : authority);
    return text(kept);
}

} // namespace hallwise
