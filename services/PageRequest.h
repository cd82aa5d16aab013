#pragma once

#include "FormParser.h"
#include "net/HostRole.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallwise::services {

/// One decoded name and value of a request's query.
struct QueryValue {
    std::string name;
    std::string value;
};

/// What a page handler gets: the host role that received the request, the decoded path with the parts
/// captured by the route's pattern (path segments, then the values of the pattern's query names), the
/// decoded query and the form fields of a POST.
struct PageRequest {
    HostRole role = HostRole::ServiceHost;
    std::string method;
    std::string path;
    std::vector<std::string> captures;
    std::vector<FormPart> fields;
    std::vector<QueryValue> query;

    /// The first field of that name (text or file).
    const FormPart* field(std::string_view name) const;
    /// The content of the first field of that name.
    std::optional<std::string> text(std::string_view name) const;
    /// The same as valid UTF-8 (each invalid sequence becomes U+FFFD), for texts that answers carry as JSON.
    std::optional<std::string> utf8Text(std::string_view name) const;
    /// The value of the first query value of that name.
    std::optional<std::string> queryValue(std::string_view name) const;

    /// The number a text holds when it is a whole number of decimal digits only (0 or more) that fits.
    static std::optional<std::int64_t> wholeNumber(std::string_view text);
};

} // namespace hallwise::services
