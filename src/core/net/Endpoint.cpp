/*
 * Fills an endpoint's "{}" placeholders with the caller's segments, and maps the endpoint's
 * DeviceIdField value to the form field name it stands for.
 */
#include "Endpoint.h"

namespace hallwise {

std::string Endpoint::pathWithSegments(std::span<const std::string_view> segments) const {
    constexpr std::string_view placeholder = "{}";
    std::string filled;
    filled.reserve(path.size());
    auto segment = segments.begin();
    std::string_view rest = path;
    // Each pass copies the text before the next "{}" and then one segment. Segments beyond the
    // placeholders go unused. Example: "/menu/images/{}/{}" with "site" and "a.jpg" gives
    // "/menu/images/site/a.jpg".
    for (auto at = rest.find(placeholder); at != std::string_view::npos; at = rest.find(placeholder)) {
        filled.append(rest.substr(0, at));
        if (segment != segments.end())
            filled.append(*segment++);
        rest.remove_prefix(at + placeholder.size());
    }
    filled.append(rest);
    return filled;
}

std::string_view Endpoint::deviceIdFieldName() const {
    switch (deviceId) {
    case DeviceIdField::None:
        return {};
    case DeviceIdField::A888:
        return "A888";
    case DeviceIdField::UDID:
        return "UDID";
    case DeviceIdField::UID:
        return "UID";
    }
    return {};
}

} // namespace hallwise
