/*
 * Checks a path segment character by character against a fixed ASCII set. Empty, "." and ".." fail
 * before the scan.
 */
#include "net/PathSegment.h"

#include <algorithm>

namespace hallwise {

namespace {

bool isPlainCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

} // namespace

bool PathSegment::isPlain(std::string_view segment) {
    return !segment.empty() && segment != "." && segment != ".." &&
           std::all_of(segment.begin(), segment.end(), isPlainCharacter);
}

} // namespace hallwise
