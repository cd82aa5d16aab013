#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hallwise::services {

/// The command line of hallwise-services.
struct ServicesOptions {
    std::optional<int> basePort;
    std::filesystem::path dataDir;
    std::string listenAddress = "127.0.0.1";
    bool printSite = false;
    std::chrono::milliseconds pictureLatency{0};
    int benchPictures = 0;
    bool help = false;

    /// The options, or the text of the first error.
    static std::variant<ServicesOptions, std::string> parse(const std::vector<std::string>& arguments);
    static std::string usage();
    /// A folder in the user's data location, or ./services-data when there is none.
    static std::filesystem::path defaultDataDir();
};

} // namespace hallwise::services
