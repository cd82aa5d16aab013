/*
 * Turns the command line into ServicesOptions, or into a message for the first bad argument, and
 * supplies the usage text, the default data folder and a loopback test for a listen address.
 * parse() walks the arguments once: three flags stand alone, every other option takes the next
 * argument as its value, and a repeated option keeps its last value. Numbers pass through
 * wholeNumber(), which applies each option's range.
 */
#include "ServicesOptions.h"

#include "StaffPasswordSource.h"

#include <arpa/inet.h>

#include <cstdlib>

namespace hallwise::services {

namespace {

// Only plain decimal digits pass, so a sign, a space or a suffix refuses the text; at most 12
// digits keeps std::stoll in range, since 999,999,999,999 fits a long long. Example: "0080" gives
// 80, while "-1" and "8e3" give nothing.
std::optional<long long> wholeNumber(const std::string& text, long long lowest, long long highest) {
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const long long value = std::stoll(text);
    return value >= lowest && value <= highest ? std::optional(value) : std::nullopt;
}

} // namespace

std::variant<ServicesOptions, std::string> ServicesOptions::parse(const std::vector<std::string>& arguments) {
    ServicesOptions options;
    // Set before the loop so a later --data replaces it.
    options.dataDir = defaultDataDir();
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& option = arguments[index];
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option == "--print-site") {
            options.printSite = true;
            continue;
        }
        if (option == "--staff-password") {
            // Refused whatever follows it, so an old command line fails at once instead of reading
            // the password as the next option.
            return "--staff-password is gone, since every user can read a command line: use "
                   "--staff-password-file PATH or " +
                   std::string(StaffPasswordSource::environmentVariable);
        }
        // Any option but the three flags that comes last has no value, so it is refused here
        // before its name is checked.
        if (index + 1 >= arguments.size()) {
            return "unknown option or missing value: " + option;
        }
        const std::string& value = arguments[++index];
        if (option == "--base-port") {
            // Role i listens on N+i for seven roles, so the highest base is 65535 - 6: base 65529
            // puts the last role on 65535.
            const auto port = wholeNumber(value, 1, 65535 - 6);
            if (!port) {
                return "--base-port needs a port from 1 to 65529";
            }
            options.basePort = static_cast<int>(*port);
        } else if (option == "--data") {
            options.dataDir = value;
        } else if (option == "--listen") {
            options.listenAddress = value;
        } else if (option == "--picture-latency-ms" || option == "--bridge-latency-ms" ||
                   option == "--encoder-latency-ms") {
            const auto latency = wholeNumber(value, 0, 600000);
            if (!latency) {
                return option + " needs milliseconds from 0 to 600000";
            }
            (option == "--picture-latency-ms"  ? options.pictureLatency
             : option == "--bridge-latency-ms" ? options.bridgeLatency
                                               : options.encoderLatency) =
                std::chrono::milliseconds(*latency);
        } else if (option == "--encoder-mode") {
            const auto mode = KeyEncoderPages::modeNamed(value);
            if (!mode) {
                return "--encoder-mode needs one of: " + KeyEncoderPages::modeNames();
            }
            options.encoderMode = *mode;
        } else if (option == "--staff-password-file") {
            if (value.empty()) {
                return "--staff-password-file needs a path";
            }
            options.staffPasswordFile = value;
        } else if (option == "--upload-limit-mb" || option == "--upload-quota-mb") {
            // From 1 to 1048576 MiB, scaled by mebibyte into the chosen field.
            const auto megabytes = wholeNumber(value, 1, 1024 * 1024);
            if (!megabytes) {
                return option + " needs MiB from 1 to 1048576";
            }
            (option == "--upload-limit-mb" ? options.uploadLimit : options.uploadQuota) =
                *megabytes * mebibyte;
        } else if (option == "--bench-pictures") {
            const auto count = wholeNumber(value, 0, 100000);
            if (!count) {
                return "--bench-pictures needs a count from 0 to 100000";
            }
            options.benchPictures = static_cast<int>(*count);
        } else {
            return "unknown option: " + option;
        }
    }
    return options;
}

std::string ServicesOptions::usage() {
    // Built on each call because the data folder default depends on the current environment.
    return "Usage: hallwise-services [options]\n"
           "Simulates the hotel web services for the Hallwise kiosk, one HTTP server per host role.\n"
           "\n"
           "  --base-port N           role i listens on port N+i (default: ports chosen by the system)\n"
           "  --data DIR              database folder (default: " +
           defaultDataDir().string() +
           ")\n"
           "  --listen ADDRESS        address to listen on (default: 127.0.0.1); any address beyond this\n"
           "                          machine lets anyone who reaches it post to every page\n"
           "  --upload-limit-mb N     largest print upload kept (default: 32)\n"
           "  --upload-quota-mb N     most MiB all print uploads together may hold, and all check-in\n"
           "                          photos apart (default: 512)\n"
           "  --print-site            print the site configuration as one line of JSON on stdout\n"
           "  --picture-latency-ms N  wait N ms before answering each picture download\n"
           "  --bridge-latency-ms N   wait N ms before answering each page of the service-order bridge\n"
           "  --bench-pictures N      also serve the site \"Bench-Site\" whose menu names N pictures\n"
           "  --encoder-mode MODE     how the key card encoder answers: " +
           KeyEncoderPages::modeNames() +
           "\n"
           "                          (default: ok)\n"
           "  --encoder-latency-ms N  how long the slow encoder takes (default: 8000)\n"
           "  --staff-password-file PATH\n"
           "                          the check-out gate's staff password: the file's one line (default:\n"
           "                          the environment's " +
           std::string(StaffPasswordSource::environmentVariable) + ", else " +
           std::string(StaffPasswordSource::demoPassword) +
           "); --staff-password is gone,\n"
           "                          since every user of the machine can read a command line\n"
           "  --help                  show this text\n"
           "\n"
           "Roles in port order: ServiceHost, CheckInHost, CheckOutHost, IPAddress, BridgeHost,\n"
           "PrintServiceHost, EncoderBridge. Stops cleanly on SIGTERM or SIGINT.\n";
}

std::filesystem::path ServicesOptions::defaultDataDir() {
    // XDG_DATA_HOME when set and non-empty, then HOME's .local/share, and last a folder relative
    // to the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "hallwise-services";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "hallwise-services";
    }
    return "services-data";
}

bool ServicesOptions::isLoopbackAddress(const std::string& address) {
    // The literal name localhost counts as loopback without any lookup.
    if (address == "localhost") {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    // For IPv6 only ::1 passes the standard macro; text that parses as neither family is not
    // loopback.
    return inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

} // namespace hallwise::services
