/*
 * Picks the staff password from a named file, else from the environment variable, else the demo
 * password. File and environment values are checked to be one line of 1 to maxLength bytes. A file
 * is read only up to a bounded buffer, and its final line break is removed before the check.
 */
#include "StaffPasswordSource.h"

#include <cstdlib>
#include <fstream>

namespace hallwise::services {

namespace {

// A file ends its one line with a line break, which is not part of the password.
std::string withoutLineEnd(std::string text) {
    // One "\n" and then one "\r" are removed, so "pw\r\n" and "pw\n" both give "pw", while
    // "pw\n\n" keeps a line break and checked refuses it.
    if (text.ends_with('\n')) {
        text.pop_back();
    }
    if (text.ends_with('\r')) {
        text.pop_back();
    }
    return text;
}

} // namespace

std::optional<std::string> StaffPasswordSource::read(const std::filesystem::path& file, std::string* error) {
    if (!file.empty()) {
        return fromFile(file, error);
    }
    if (const char* fromEnvironment = std::getenv(environmentVariable)) {
        return checked(fromEnvironment, environmentVariable, error);
    }
    // Used only when no file is named and the variable is unset; this value is not checked.
    return std::string(demoPassword);
}

std::optional<std::string> StaffPasswordSource::fromFile(const std::filesystem::path& file,
                                                         std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = "cannot read the staff password file " + file.string();
        return std::nullopt;
    }
    // A line ending and one byte more tell a password that is too long.
    std::string text(maxLength + 3, '\0');
    // The buffer holds 258 bytes: a 255-byte password with "\r\n" fits, while a 256-byte one is
    // still 256 after its line end goes and is refused.
    in.read(text.data(), std::streamsize(text.size()));
    // Keeps only the bytes actually read, so a short file is not padded with zeros.
    text.resize(std::size_t(in.gcount()));
    return checked(withoutLineEnd(std::move(text)), file.string(), error);
}

std::optional<std::string> StaffPasswordSource::checked(std::string password, const std::string& origin,
                                                        std::string* error) {
    // A zero byte, carriage return or line feed anywhere refuses the password, so a file of two
    // lines fails.
    if (password.empty() || password.size() > maxLength ||
        password.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos) {
        *error = "the staff password in " + origin + " needs one line of 1 to " + std::to_string(maxLength) +
                 " bytes";
        return std::nullopt;
    }
    return password;
}

} // namespace hallwise::services
