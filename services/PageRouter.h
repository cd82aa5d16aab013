#pragma once

#include "PageAnswer.h"
#include "PageRequest.h"
#include "net/Endpoint.h"
#include "net/HostRole.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise::services {

using PageHandler = std::function<PageAnswer(const PageRequest&)>;

/// Maps a host role, a method and a path to the page that answers it. A route's pattern is a path in
/// which "{}" stands for one non-empty segment (no '/') and a final "{*}" for the non-empty rest; what
/// they match becomes the request's captures. A pattern may end in a query ("?ID={}&EMAIL={}"): the path
/// alone is matched, and the decoded value of each named query value (empty when the request has none)
/// follows the path's captures. Routes are added before the servers start and only read afterwards, so
/// lookups need no lock.
class PageRouter {
public:
    void add(HostRole role, std::string method, const std::string& pathPattern, PageHandler handler);
    /// The page of an exchange of the kiosk's endpoint table: its role, method and path pattern.
    void add(const Endpoint& endpoint, PageHandler handler);
    /// The answer of the matching page, or a 404 page when no route matches.
    PageAnswer answer(PageRequest& request) const;

private:
    struct Route {
        HostRole role;
        std::string method;
        std::string pattern;
        std::vector<std::string> queryNames;
        PageHandler handler;
    };
    static std::vector<std::string> queryNamesOf(std::string_view query);
    static std::optional<std::vector<std::string>> match(std::string_view pattern, std::string_view path);

    std::vector<Route> m_routes;
};

} // namespace hallwise::services
