#pragma once

#include "KeyEncoderPages.h"

#include <chrono>
#include <cstdint>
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
    /// Waits before answering, as a distant server would: each picture download, each bridge page.
    std::chrono::milliseconds pictureLatency{0};
    std::chrono::milliseconds bridgeLatency{0};
    int benchPictures = 0;
    /// The largest file one print upload may carry, and the most bytes all kept uploads may hold.
    std::int64_t uploadLimit = 32 * mebibyte;
    std::int64_t uploadQuota = 512 * mebibyte;
    /// How the key card encoder answers, and how long a slow one takes.
    EncoderMode encoderMode = EncoderMode::Acknowledge;
    std::chrono::milliseconds encoderLatency{8000};
    /// The file holding the check-out gate's staff password; empty: none named (see StaffPasswordSource).
    std::filesystem::path staffPasswordFile;
    bool help = false;

    static constexpr std::int64_t mebibyte = 1024 * 1024;

    /// The options, or the text of the first error.
    static std::variant<ServicesOptions, std::string> parse(const std::vector<std::string>& arguments);
    static std::string usage();
    /// A folder in the user's data location, or ./services-data when there is none.
    static std::filesystem::path defaultDataDir();
    /// True when the address can only be reached from this machine (127.0.0.0/8, ::1, "localhost").
    static bool isLoopbackAddress(const std::string& address);
};

} // namespace hallwise::services
