/*
 * Resolves host roles to URLs. baseUrl reads the role's settings key through the lookup and trims
 * it. urlFor turns a missing or blank value into a BadUrl failure naming the key. joinUrl then
 * puts the base and the path together with a single slash between them.
 */
#include "HostDirectory.h"

namespace hallwise {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    // At least one non-space character exists here, so find_last_not_of finds it. For "  a " first
    // and last are both 2, which gives length 1 and "a".
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

HostDirectory::HostDirectory(Lookup lookup)
    : m_lookup(std::move(lookup)) {}

std::optional<std::string> HostDirectory::baseUrl(HostRole role) const {
    // Without a lookup, every role counts as unconfigured.
    if (!m_lookup)
        return std::nullopt;
    const std::optional<std::string> stored = m_lookup(hostRoleSettingsKey(role));
    if (!stored || trimmed(*stored).empty())
        return std::nullopt;
    return std::string(trimmed(*stored));
}

NetResult<std::string> HostDirectory::urlFor(HostRole role, std::string_view path) const {
    const std::optional<std::string> base = baseUrl(role);
    if (!base)
        return TransportFailure{TransportErrorKind::BadUrl,
                                "no base URL configured for " + std::string(hostRoleSettingsKey(role))};
    return joinUrl(*base, path);
}

std::string HostDirectory::joinUrl(std::string_view base, std::string_view path) {
    if (path.empty())
        return std::string(base);
    while (!base.empty() && base.back() == '/')
        base.remove_suffix(1);
    std::string url(base);
    if (path.front() != '/')
        url.push_back('/');
    return url.append(path);
}

} // namespace hallwise
