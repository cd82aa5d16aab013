#pragma once

#include "forms/MultipartFormat.h"

#include <string>
#include <string_view>

namespace hallwise {

/// Builds the pieces of the multipart form bodies that every screen posts. Stateless; each call returns a
/// fresh byte buffer. The boundary argument exists for the safe form (a content that holds the fixed
/// boundary); every other caller leaves it at the fixed one.
class FormPostHTTP {
public:
    static std::string returnBoundary();
    static std::string buildParameterPost(std::string_view value, std::string_view name,
                                          std::string_view boundary = MultipartFormat::fixedBoundary);
    static std::string buildDataPostData(std::string_view bytes, std::string_view fileName,
                                         std::string_view name,
                                         std::string_view boundary = MultipartFormat::fixedBoundary);
    /// A file field with the whole content of the file at path; a file that cannot be read gives no bytes.
    static std::string buildFilePostData(const std::string& path, std::string_view fileName,
                                         std::string_view name,
                                         std::string_view boundary = MultipartFormat::fixedBoundary);
    static std::string buildClosingBoundary(std::string_view boundary = MultipartFormat::fixedBoundary);
};

} // namespace hallwise
