/*
 * Writes the text's HTML-special characters as entities in one pass; every other byte, UTF-8
 * included, is copied unchanged.
 */
#include "HtmlText.h"

namespace hallwise::services {

std::string escapedHtml(std::string_view text) {
    std::string escaped;
    // The result is never shorter than the input.
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace hallwise::services
