/*
 * Writes the raw pieces of a multipart body. Each field part begins with a "--boundary" CRLF line
 * and a Content-Disposition header, and ends with CRLF after its content. Parts can therefore be
 * concatenated directly and followed by the closing delimiter.
 */
#include "MultipartFormat.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace hallwise {

namespace {

constexpr std::string_view crlf = "\r\n";

// The header line is left unterminated so that fileField can add the filename attribute on the
// same line; each caller writes the CRLF itself.
void appendPartHead(std::string& out, std::string_view boundary, std::string_view name) {
    out.append("--").append(boundary).append(crlf);
    out.append("Content-Disposition: form-data; name=\"").append(name).append("\"");
}

} // namespace

std::string MultipartFormat::textField(std::string_view value, std::string_view name,
                                       std::string_view boundary) {
    std::string out;
    // The extra 64 bytes cover the fixed header text and line breaks, so appending normally needs
    // no reallocation.
    out.reserve(boundary.size() + name.size() + value.size() + 64);
    appendPartHead(out, boundary, name);
    // Two CRLFs end the header and leave the blank line that separates it from the value.
    out.append(crlf).append(crlf).append(value).append(crlf);
    return out;
}

std::string MultipartFormat::fileField(std::string_view bytes, std::string_view fileName,
                                       std::string_view name, std::string_view boundary) {
    std::string out;
    out.reserve(boundary.size() + name.size() + fileName.size() + bytes.size() + 112);
    appendPartHead(out, boundary, name);
    out.append("; filename=\"").append(fileName).append("\"").append(crlf);
    out.append("Content-Type: application/octet-stream").append(crlf).append(crlf);
    out.append(bytes).append(crlf);
    return out;
}

std::string MultipartFormat::openingDelimiter(std::string_view boundary) {
    return std::string("--").append(boundary).append(crlf);
}

std::string MultipartFormat::closingDelimiter(std::string_view boundary) {
    // No CRLF follows the closing delimiter.
    return std::string("--").append(boundary).append("--");
}

std::string MultipartFormat::readFileContent(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw, so a missing path, a folder or a stat error all
    // return empty.
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    // Inserting from rdbuf fails when no characters are read, which covers a file that failed to
    // open and an empty file; both give an empty string.
    if (!(content << file.rdbuf()))
        return {};
    return std::move(content).str();
}

} // namespace hallwise
