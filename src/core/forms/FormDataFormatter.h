#pragma once

#include "MultipartFormat.h"

#include <string>
#include <string_view>

namespace hallwise {

/// The form builder of the service-order bridge: the standard form pieces plus an opening delimiter
/// and a Content-Type value that names the character set. Stateless.
class FormDataFormatter {
public:
    static std::string boundaryString();
    /// "multipart/form-data; charset=<encodingName>; boundary=<boundary>", e.g. encodingName "utf-8".
    static std::string prepareCharset(std::string_view encodingName,
                                      std::string_view boundary = MultipartFormat::fixedBoundary);
    static std::string prepareBoundaryBeginner(std::string_view boundary = MultipartFormat::fixedBoundary);
    static std::string preparePostString(std::string_view value, std::string_view key,
                                         std::string_view boundary = MultipartFormat::fixedBoundary);
    static std::string preparePostData(std::string_view bytes, std::string_view fileName,
                                       std::string_view key,
                                       std::string_view boundary = MultipartFormat::fixedBoundary);
    static std::string preparePostFile(const std::string& path, std::string_view fileName,
                                       std::string_view key,
                                       std::string_view boundary = MultipartFormat::fixedBoundary);
    static std::string prepareBoundaryEnder(std::string_view boundary = MultipartFormat::fixedBoundary);
};

} // namespace hallwise
