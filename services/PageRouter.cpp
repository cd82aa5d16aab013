#include "PageRouter.h"

#include <utility>

namespace hallwise::services {

void PageRouter::add(HostRole role, std::string method, const std::string& pathPattern, PageHandler handler) {
    m_routes.push_back(Route{role, std::move(method), pathPattern, std::move(handler)});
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
            if (end == 0 || path.empty()) {
                return std::nullopt;
            }
            captures.emplace_back(path.substr(0, end));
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
    return path.empty() ? std::optional(std::move(captures)) : std::nullopt;
}

} // namespace hallwise::services
