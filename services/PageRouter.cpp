/*
 * Holds routes in the order add receives them and answers a request with the first route whose
 * role, method and path pattern fit. add cuts a pattern at '?' into the path that match checks and
 * the names that queryNamesOf finds. answer appends the request's values for those names to the
 * path captures and stores them in the request before the handler runs.
 */
#include "PageRouter.h"

#include <utility>

namespace hallwise::services {

void PageRouter::add(HostRole role, std::string method, const std::string& pathPattern, PageHandler handler) {
    // A pattern without '?' keeps its whole text as the path, since substr(0, npos) takes
    // everything, and it has no query names.
    const auto queryStart = pathPattern.find('?');
    const std::string_view query = queryStart == std::string::npos
                                       ? std::string_view{}
                                       : std::string_view(pathPattern).substr(queryStart + 1);
    m_routes.push_back(Route{role, std::move(method), pathPattern.substr(0, queryStart), queryNamesOf(query),
                             std::move(handler)});
}

// The names of a pattern's query: "ID={}&EMAIL={}" gives ID and EMAIL.
std::vector<std::string> PageRouter::queryNamesOf(std::string_view query) {
    std::vector<std::string> names;
    while (!query.empty()) {
        const auto end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        // A pair without '=' gives its whole text as the name.
        names.emplace_back(pair.substr(0, pair.find('=')));
        query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    }
    return names;
}

void PageRouter::add(const Endpoint& endpoint, PageHandler handler) {
    add(endpoint.role, std::string(endpoint.method), std::string(endpoint.path), std::move(handler));
}

PageAnswer PageRouter::answer(PageRequest& request) const {
    for (const Route& route : m_routes) {
        if (route.role != request.role || route.method != request.method) {
            continue;
        }
        if (auto captures = match(route.pattern, request.path)) {
            for (const std::string& name : route.queryNames) {
                // A name the request lacks still adds an empty capture, so the handler always sees
                // one capture for each query name of the pattern.
                captures->push_back(request.queryValue(name).value_or(""));
            }
            request.captures = std::move(*captures);
            return route.handler(request);
        }
    }
    return PageAnswer::notFound(request.path);
}

std::optional<std::vector<std::string>> PageRouter::match(std::string_view pattern, std::string_view path) {
    constexpr std::string_view segment = "{}";
    constexpr std::string_view rest = "{*}";
    std::vector<std::string> captures;
    while (!pattern.empty()) {
        if (pattern == rest) {
            if (path.empty()) {
                return std::nullopt;
            }
            captures.emplace_back(path);
            return captures;
        }
        if (pattern.substr(0, segment.size()) == segment) {
            const auto end = path.find('/');
            // end 0 means the rest of the path starts with '/', so the segment would be empty, and
            // "{}" refuses that.
            if (end == 0 || path.empty()) {
                return std::nullopt;
            }
            captures.emplace_back(path.substr(0, end));
            // The '/' stays on the path for the literal that follows. Example: "/jobs/{}/print" on
            // "/jobs/42/print" captures "42" and leaves "/print".
            path = end == std::string_view::npos ? std::string_view{} : path.substr(end);
            pattern.remove_prefix(segment.size());
            continue;
        }
        const auto literalEnd = pattern.find('{');
        const auto literal = pattern.substr(0, literalEnd);
        if (path.substr(0, literal.size()) != literal) {
            return std::nullopt;
        }
        path.remove_prefix(literal.size());
        pattern.remove_prefix(literal.size());
    }
    // A path longer than the pattern does not match.
    return path.empty() ? std::optional(std::move(captures)) : std::nullopt;
}

} // namespace hallwise::services
