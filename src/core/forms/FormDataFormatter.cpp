/*
 * Static wrappers that give the service-order bridge its form pieces through MultipartFormat,
 * using the fixed boundary unless another is passed. Each field piece starts with its own
 * "--boundary" line and ends with CRLF, so pieces can be concatenated. The ender closes the body
 * without a trailing CRLF.
 */
#include "FormDataFormatter.h"

namespace hallwise {

std::string FormDataFormatter::boundaryString() {
    return std::string(MultipartFormat::fixedBoundary);
}

std::string FormDataFormatter::prepareCharset(std::string_view encodingName, std::string_view boundary) {
    // For example, "utf-8" and boundary "X" give "multipart/form-data; charset=utf-8; boundary=X".
    return std::string("multipart/form-data; charset=")
        .append(encodingName)
        .append("; boundary=")
        .append(boundary);
}

std::string FormDataFormatter::prepareBoundaryBeginner(std::string_view boundary) {
    return MultipartFormat::openingDelimiter(boundary);
}

std::string FormDataFormatter::preparePostString(std::string_view value, std::string_view key,
                                                 std::string_view boundary) {
    return MultipartFormat::textField(value, key, boundary);
}

std::string FormDataFormatter::preparePostData(std::string_view bytes, std::string_view fileName,
                                               std::string_view key, std::string_view boundary) {
    return MultipartFormat::fileField(bytes, fileName, key, boundary);
}

std::string FormDataFormatter::preparePostFile(const std::string& path, std::string_view fileName,
                                               std::string_view key, std::string_view boundary) {
    // A file that cannot be read still yields a part, with an empty body.
    return MultipartFormat::fileField(MultipartFormat::readFileContent(path), fileName, key, boundary);
}

std::string FormDataFormatter::prepareBoundaryEnder(std::string_view boundary) {
    return MultipartFormat::closingDelimiter(boundary);
}

} // namespace hallwise
