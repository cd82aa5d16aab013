#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise::services {

/// One part of a multipart form: a text field, or a file field when it carries a file name.
struct FormPart {
    std::string name;
    std::optional<std::string> fileName;
    std::string content;

    bool isFile() const { return fileName.has_value(); }
    bool operator==(const FormPart& other) const = default;
};

/// Reads a multipart/form-data body as the kiosk sends it. The closing delimiter may stand at the very end
/// (the kiosk's form has no CR LF after it) or be followed by CR LF and an epilogue; a form with no fields
/// is the closing delimiter alone. Any malformed or truncated body gives nothing, never a partial form.
class FormParser {
public:
    /// The most parts a form may have; far above any of the kiosk's forms.
    static constexpr std::size_t mostParts = 200;

    /// The boundary parameter of a "multipart/form-data; boundary=..." header value (quoted or not).
    static std::optional<std::string> boundaryOf(std::string_view contentType);
    static std::optional<std::vector<FormPart>> parse(std::string_view body, std::string_view boundary);
    /// Whether the body holds more than `most` parts, told by counting the delimiters that end parts,
    /// without reading any part (so that a form of a million empty parts costs one scan).
    static bool hasMorePartsThan(std::string_view body, std::string_view boundary, std::size_t most);

private:
    static std::optional<FormPart> parsePartHeaders(std::string_view headers);
};

} // namespace hallwise::services
