#pragma once

#include "AnswerLimits.h"
#include "HostRole.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace hallwise {

/// Under which name a form carries the device identifier, if at all.
enum class DeviceIdField { None, A888, UDID, UID };

/// One exchange with a hotel server: the host role, the method, the path and how large its answer may
/// be. Each "{}" in the path stands for one path segment (a site directory, a site, a picture's name) or one
/// query value that the caller fills in; the simulator's router reads the same pattern, so the kiosk and the
/// simulator cannot disagree on a path.
struct Endpoint {
    HostRole role;
    std::string_view method; // "POST" or "GET"
    std::string_view path;
    DeviceIdField deviceId = DeviceIdField::None;
    std::size_t answerLimit = AnswerLimits::statusAnswer;

    /// The path with its "{}"s replaced, in order, by the segments; a "{}" left without a segment is
    /// replaced by nothing (a path without "{}" is returned as it is).
    template <class... Segments> std::string pathWith(const Segments&... segments) const {
        const std::array<std::string_view, sizeof...(Segments)> parts{std::string_view(segments)...};
        return pathWithSegments(parts);
    }
    /// The same with the segments in a list.
    std::string pathWithSegments(std::span<const std::string_view> segments) const;
    /// The form field name of the device identifier; empty for DeviceIdField::None.
    std::string_view deviceIdFieldName() const;
};

} // namespace hallwise
