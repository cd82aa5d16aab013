/*
 * Checks a posted multipart form against the endpoint table. It finds the rows whose method
 * matches and whose path pattern the request's path ends in, collects the device field name each
 * row gives, and compares them with the device-identifier names the form actually carries. Paths
 * are split into non-empty segments, so doubled or trailing slashes do not matter. Field names are
 * read from the body by searching for each part's opening text, built from the boundary in the
 * Content-Type header. The result is a readable message, empty when the form agrees.
 */
#include "DeviceFieldCheck.h"

#include "net/Endpoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace hallwise::test {

namespace {

// Only these names count as device fields; a form field of any other name is ignored by the check.
constexpr std::string_view deviceNames[] = {"A888", "UDID", "UID"};

std::vector<std::string_view> segmentsOf(std::string_view path) {
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        if (!segment.empty())
            segments.push_back(segment);
        // Example: "/a//b/" gives "a" and "b"; when no slash remains, the rest is the last
        // segment.
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return segments;
}

// The path of an address, without its scheme, host, query and fragment.
std::string_view pathOf(std::string_view url) {
    if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        url.remove_prefix(scheme + 3);
        const std::size_t slash = url.find('/');
        url.remove_prefix(slash == std::string_view::npos ? url.size() : slash);
    }
    return url.substr(0, url.find_first_of("?#"));
}

// Whether the path ends in the endpoint's pattern, each "{}" standing for one segment.
bool endsWithPattern(const std::vector<std::string_view>& path, std::string_view pattern) {
    // The pattern is compared with the last segments of the path, so "x/{}/y" matches any path
    // ending in "x", any one segment, then "y". A pattern longer than the path never matches.
    const std::vector<std::string_view> wanted = segmentsOf(pattern);
    if (wanted.size() > path.size())
        return false;
    return std::equal(
        wanted.begin(), wanted.end(), path.end() - std::ptrdiff_t(wanted.size()),
        [](std::string_view want, std::string_view segment) { return want == "{}" || want == segment; });
}

// The device field names of the table's POST pages whose pattern the request's path ends in ("" for a
// page without one); nothing when no page matches.
std::set<std::string_view> expectedNames(const TransportRequest& request) {
    const std::vector<std::string_view> path = segmentsOf(pathOf(request.url));
    std::set<std::string_view> names;
    for (const Endpoint& endpoint : Endpoints::all) {
        // Several rows can match, for instance the same path on different hosts, so the set can
        // hold more than one name.
        if (endpoint.method == request.method && endsWithPattern(path, endpoint.path))
            names.insert(endpoint.deviceIdFieldName());
    }
    return names;
}

std::optional<std::string> boundaryOf(const HttpHeaders& headers) {
    constexpr std::string_view marker = "boundary=";
    for (const auto& [name, value] : headers) {
        const std::size_t at = value.find(marker);
        // The header name must be exactly "Content-Type". The boundary runs to the next ';', or to
        // the end of the value when there is none, because the wrapped length from npos makes
        // substr take the rest.
        if (name == "Content-Type" && at != std::string::npos)
            return value.substr(at + marker.size(), value.find(';', at) - at - marker.size());
    }
    return std::nullopt;
}

// The names of the form's fields, in order; the boundary never occurs inside a part.
std::vector<std::string> fieldNames(const TransportRequest& request) {
    const std::optional<std::string> boundary = boundaryOf(request.headers);
    if (!boundary || !request.body)
        return {};
    // A part is recognised only when this exact Content-Disposition text follows the boundary
    // line.
    const std::string partStart = "--" + *boundary + "\r\nContent-Disposition: form-data; name=\"";
    std::vector<std::string> names;
    const std::string& body = *request.body;
    // Each search resumes after the previous part's opening text, and the name runs to the next
    // double quote.
    for (std::size_t at = body.find(partStart); at != std::string::npos; at = body.find(partStart, at)) {
        at += partStart.size();
        names.push_back(body.substr(at, body.find('"', at) - at));
    }
    return names;
}

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return "[" + text + "]";
}

} // namespace

std::string deviceFieldDisagreement(const TransportRequest& request) {
    const std::set<std::string_view> expected = expectedNames(request);
    if (expected.empty())
        return {};
    std::vector<std::string> carried;
    for (const std::string& name : fieldNames(request)) {
        // A field with an empty name counts as carried too; on its own, it agrees only with a page
        // whose row gives no name.
        if (name.empty() ||
            std::find(std::begin(deviceNames), std::end(deviceNames), name) != std::end(deviceNames))
            carried.push_back(name);
    }
    // Example: expected {"UDID"} agrees with carried ["UDID"], but not with [] or ["UDID", "UID"];
    // expected {""} agrees only when no device field is carried.
    const bool agrees =
        carried.empty() ? expected.contains("") : carried.size() == 1 && expected.contains(carried.front());
    if (agrees)
        return {};
    std::string wanted;
    // The expected names come in the set's sorted order, joined by " or ", with the empty name
    // shown as "none".
    for (std::string_view name : expected)
        wanted += (wanted.empty() ? "" : " or ") + (name.empty() ? std::string("none") : std::string(name));
    return request.method + " " + request.url + ": the form's device fields " + listed(carried) +
           ", its endpoint names " + wanted;
}

void expectDeviceFieldAgrees(const TransportRequest& request) {
    const std::string disagreement = deviceFieldDisagreement(request);
    // The failure is non-fatal, so the test goes on and the message is printed with it.
    EXPECT_TRUE(disagreement.empty()) << disagreement;
}

} // namespace hallwise::test
