/*
 * Parses a multipart body into ordered (name, value) pairs. A cursor walks from one delimiter to
 * the next, and any departure from the fixed layout rejects the whole body.
 */
#include "SentForm.h"

#include <string_view>

namespace hallwise::test {

std::optional<std::vector<std::pair<std::string, std::string>>> sentForm(const std::string& body) {
    const std::string delimiter = "--0xSbGiHwHaDfJwS";
    const std::string closing = delimiter + "--";
    const std::string namePrefix = "Content-Disposition: form-data; name=\"";
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t at = 0;
    // Each pass needs the delimiter and CRLF, then the name header ending in quote and two CRLFs,
    // then a value up to CRLF and the delimiter.
    while (body.compare(at, closing.size(), closing) != 0) {
        if (body.compare(at, delimiter.size() + 2, delimiter + "\r\n") != 0)
            return std::nullopt;
        at += delimiter.size() + 2;
        if (body.compare(at, namePrefix.size(), namePrefix) != 0)
            return std::nullopt;
        at += namePrefix.size();
        const std::size_t nameEnd = body.find("\"\r\n\r\n", at);
        if (nameEnd == std::string::npos)
            return std::nullopt;
        std::string name = body.substr(at, nameEnd - at);
        // 5 skips the closing quote and both CRLFs.
        at = nameEnd + 5;
        const std::size_t valueEnd = body.find("\r\n" + delimiter, at);
        if (valueEnd == std::string::npos)
            return std::nullopt;
        fields.emplace_back(std::move(name), body.substr(at, valueEnd - at));
        // Skipping only the CRLF leaves the cursor on the next delimiter or on the closing one.
        at = valueEnd + 2;
    }
    // Anything after the closing delimiter, even a trailing CRLF, rejects the body.
    return at + closing.size() == body.size() ? std::optional(fields) : std::nullopt;
}

} // namespace hallwise::test
