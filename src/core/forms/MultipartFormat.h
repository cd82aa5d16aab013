#pragma once

#include <string>
#include <string_view>

namespace hallwise {

/// The bytes of the pieces of a multipart/form-data body. Both form builders share these, so a text field
/// or a closing delimiter is written in exactly one place. Nothing is escaped: names and values go out as
/// they are, which is the format the hotel servers expect.
class MultipartFormat {
public:
    /// The boundary every form uses unless its content contains this text.
    static constexpr std::string_view fixedBoundary = "0xSbGiHwHaDfJwS";

    static std::string textField(std::string_view value, std::string_view name, std::string_view boundary);
    static std::string fileField(std::string_view bytes, std::string_view fileName, std::string_view name,
                                 std::string_view boundary);
    static std::string openingDelimiter(std::string_view boundary);
    static std::string closingDelimiter(std::string_view boundary);

    /// The whole content of a local file; empty when it cannot be read.
    static std::string readFileContent(const std::string& path);
};

} // namespace hallwise
