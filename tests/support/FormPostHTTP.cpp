/*
 * Gives the form builders their static names by forwarding each call unchanged to MultipartFormat.
 * The caller joins the returned pieces into one body, fields first and the closing delimiter last,
 * all with the same boundary.
 */
#include "FormPostHTTP.h"

namespace hallwise {

// Returns a fresh copy of the fixed boundary.
std::string FormPostHTTP::returnBoundary() {
    return std::string(MultipartFormat::fixedBoundary);
}

// The value comes before the name, in the same order as MultipartFormat::textField.
std::string FormPostHTTP::buildParameterPost(std::string_view value, std::string_view name,
                                             std::string_view boundary) {
    return MultipartFormat::textField(value, name, boundary);
}

std::string FormPostHTTP::buildDataPostData(std::string_view bytes, std::string_view fileName,
                                            std::string_view name, std::string_view boundary) {
    return MultipartFormat::fileField(bytes, fileName, name, boundary);
}

std::string FormPostHTTP::buildFilePostData(const std::string& path, std::string_view fileName,
                                            std::string_view name, std::string_view boundary) {
    // The whole file is read before the field is built, so the field carries the file's content as
    // it was at the time of the call.
    return MultipartFormat::fileField(MultipartFormat::readFileContent(path), fileName, name, boundary);
}

// This delimiter ends the body and must use the boundary the fields used.
std::string FormPostHTTP::buildClosingBoundary(std::string_view boundary) {
    return MultipartFormat::closingDelimiter(boundary);
}

} // namespace hallwise
