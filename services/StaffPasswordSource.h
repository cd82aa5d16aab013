#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise::services {

/// Where the check-out gate's staff password comes from at each start: the file the options name, else
/// the environment, else the demo's password. Never the command line, which every user of the machine
/// can read in the process list.
class StaffPasswordSource {
public:
    static constexpr const char* environmentVariable = "HALLWISE_STAFF_PASSWORD";
    static constexpr std::string_view demoPassword = "desk2468";
    static constexpr std::size_t maxLength = 255;

    /// The password, or nothing with the reason. An empty `file` means none was named.
    static std::optional<std::string> read(const std::filesystem::path& file, std::string* error);

private:
    static std::optional<std::string> fromFile(const std::filesystem::path& file, std::string* error);
    static std::optional<std::string> checked(std::string password, const std::string& origin,
                                              std::string* error);
};

} // namespace hallwise::services
