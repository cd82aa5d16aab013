#pragma once

#include <string_view>

namespace hallwise {

/// The rule for a value that becomes one segment of a request path as it is (the site directory of the
/// service and check-in pages, a downloaded setting): letters, digits, '-', '_' and '.', but not "." or
/// "..". Nothing else can stand there unencoded: '/' would add segments, '?' and '#' start a query or a
/// fragment, and '%' lets a server decode "%2e%2e" into "..".
class PathSegment {
public:
    static bool isPlain(std::string_view segment);
};

} // namespace hallwise
