#pragma once

#include "HostRole.h"
#include "NetResult.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise {

/// Finds the base URL of each host role through a lookup by settings key (normally the settings store).
/// The lookup may be called from any thread that sends a request.
class HostDirectory {
public:
    using Lookup = std::function<std::optional<std::string>(std::string_view settingsKey)>;

    explicit HostDirectory(Lookup lookup);

    /// The configured base URL without surrounding white space; nothing when absent or blank.
    std::optional<std::string> baseUrl(HostRole role) const;
    /// The role's base URL joined with the path; a BadUrl failure when the role has no URL.
    NetResult<std::string> urlFor(HostRole role, std::string_view path) const;

    /// Appends the path to the base with exactly one '/' between them: "https://h/site/" + "/a.php" and
    /// "https://h/site" + "a.php" both give "https://h/site/a.php". An empty path leaves the base as it is.
    static std::string joinUrl(std::string_view base, std::string_view path);

private:
    Lookup m_lookup;
};

} // namespace hallwise
