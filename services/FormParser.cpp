/*
 * Parses multipart/form-data bodies. `boundaryOf` takes the boundary from a Content-Type value,
 * `parse` walks the body from delimiter to delimiter, reads each part's headers through
 * `parsePartHeaders` and copies its content, and `hasMorePartsThan` counts part ends without
 * building any parts. Any break in the structure gives nothing at all, never the parts read so
 * far.
 */
#include "FormParser.h"

#include <algorithm>
#include <cctype>

namespace hallwise::services {

namespace {

constexpr std::string_view crlf = "\r\n";

// ASCII case folding; each char is cast to unsigned char because `std::tolower` is undefined for
// negative values other than EOF.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Only spaces and tabs are trimmed; a value made only of them becomes empty.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // Example: "  a b\t" gives first 2 and last non-blank 4, so a length of 3 and the text "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The value of a parameter such as name="..." in a Content-Disposition line. Names are written unescaped,
// so a quoted value ends at the quote that is followed by ';' or the end of the line.
std::optional<std::string> dispositionParameter(std::string_view line, std::string_view parameter) {
    // Requiring "; " before the parameter keeps `name` from matching inside `filename`, since ";
    // filename=\"" does not contain "; name=\"".
    const std::string key = "; " + std::string(parameter) + "=\"";
    const auto start = line.find(key);
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const auto valueStart = start + key.size();
    // Example: in `name="a"b"` the quote after `a` is followed by `b` and is skipped; the last
    // quote ends the line, so the value is `a"b`.
    for (auto quote = line.find('"', valueStart); quote != std::string_view::npos;
         quote = line.find('"', quote + 1)) {
        const auto rest = line.substr(quote + 1);
        if (rest.empty() || rest.front() == ';') {
            return std::string(line.substr(valueStart, quote - valueStart));
        }
    }
    return std::nullopt;
}

} // namespace

// The media type is the text before the first ';' and must be multipart/form-data in any case;
// with no parameters at all there is no boundary.
std::optional<std::string> FormParser::boundaryOf(std::string_view contentType) {
    const auto semicolon = contentType.find(';');
    if (semicolon == std::string_view::npos ||
        !equalsIgnoringCase(trimmed(contentType.substr(0, semicolon)), "multipart/form-data")) {
        return std::nullopt;
    }
    constexpr std::string_view key = "boundary=";
    auto rest = contentType.substr(semicolon + 1);
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const auto parameter = trimmed(rest.substr(0, end));
        // The size test skips a bare "boundary=" and goes on to later parameters; a quoted value
        // loses its quotes, and `""` leaves it empty, which gives nothing.
        if (parameter.size() > key.size() && equalsIgnoringCase(parameter.substr(0, key.size()), key)) {
            auto value = parameter.substr(key.size());
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value.empty() ? std::nullopt : std::optional<std::string>(value);
        }
        // Moves to the next semicolon-separated parameter, or stops after the last one.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return std::nullopt;
}

std::optional<std::vector<FormPart>> FormParser::parse(std::string_view body, std::string_view boundary) {
    if (boundary.empty()) {
        return std::nullopt;
    }
    // Every part ends at CRLF plus the delimiter, so the CRLF before a delimiter is never part of
    // the content.
    const std::string delimiter = "--" + std::string(boundary);
    const std::string partEnd = std::string(crlf) + delimiter;
    // The body must begin with the delimiter; no preamble is accepted.
    if (body.substr(0, delimiter.size()) != delimiter) {
        return std::nullopt;
    }
    std::vector<FormPart> parts;
    std::size_t position = delimiter.size();
    while (true) {
        const auto afterDelimiter = body.substr(position);
        if (afterDelimiter.substr(0, 2) == "--") {
            // The closing delimiter; whatever follows it is an epilogue and is ignored.
            return parts;
        }
        // Anything else after a delimiter, trailing spaces included, rejects the whole body.
        if (afterDelimiter.substr(0, 2) != crlf) {
            return std::nullopt;
        }
        const auto headersStart = position + crlf.size();
        const auto headersEnd = body.find("\r\n\r\n", headersStart);
        if (headersEnd == std::string_view::npos) {
            return std::nullopt;
        }
        // A part without a Content-Disposition header, or with one that fails its checks, rejects
        // the whole body.
        auto part = parsePartHeaders(body.substr(headersStart, headersEnd - headersStart));
        if (!part) {
            return std::nullopt;
        }
        const auto contentStart = headersEnd + 4;
        // Example: boundary "b" and the body `--b\r\nContent-Disposition: form-data;
        // name="x"\r\n\r\nhi\r\n--b--` give one part named x with the content "hi".
        const auto contentEnd = body.find(partEnd, contentStart);
        if (contentEnd == std::string_view::npos) {
            return std::nullopt;
        }
        part->content = std::string(body.substr(contentStart, contentEnd - contentStart));
        parts.push_back(std::move(*part));
        // The position lands just after the delimiter, where the next pass expects "--" or CRLF.
        position = contentEnd + partEnd.size();
    }
}

// The opening delimiter has no CRLF before it and is not counted, while each part is followed by
// exactly one CRLF-prefixed delimiter (the next one or the closing one), so a well-formed body of
// n parts counts n. The search resumes after each match and stops as soon as the count passes
// `most`.
bool FormParser::hasMorePartsThan(std::string_view body, std::string_view boundary, std::size_t most) {
    const std::string partEnd = std::string(crlf) + "--" + std::string(boundary);
    std::size_t count = 0;
    for (auto found = body.find(partEnd); found != std::string_view::npos;
         found = body.find(partEnd, found + partEnd.size())) {
        if (++count > most) {
            return true;
        }
    }
    return false;
}

// Each header line needs a colon; headers other than Content-Disposition are skipped, and a later
// Content-Disposition line replaces an earlier one.
std::optional<FormPart> FormParser::parsePartHeaders(std::string_view headers) {
    std::optional<FormPart> part;
    while (!headers.empty()) {
        const auto end = headers.find(crlf);
        const auto line = headers.substr(0, end);
        headers = end == std::string_view::npos ? std::string_view{} : headers.substr(end + crlf.size());
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        if (!equalsIgnoringCase(trimmed(line.substr(0, colon)), "Content-Disposition")) {
            continue;
        }
        const auto value = trimmed(line.substr(colon + 1));
        constexpr std::string_view formData = "form-data";
        auto name = dispositionParameter(value, "name");
        // The value must start with form-data and carry a name; the filename is optional and stays
        // empty when absent.
        if (!equalsIgnoringCase(value.substr(0, formData.size()), formData) || !name) {
            return std::nullopt;
        }
        part = FormPart{std::move(*name), dispositionParameter(value, "filename"), {}};
    }
    return part;
}

} // namespace hallwise::services
